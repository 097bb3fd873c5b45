#pragma once

#include "files/FileReplace.h"
#include "files/IniDocument.h"

#include <QString>
#include <functional>

namespace mv47 {

struct IniReadResult {
    IniDocument document; // empty when the file does not exist or cannot be read
    bool ok = true;       // false when the file exists but cannot be read
    QString error;        // the reason when not ok
};

// Reads an INI file. A file that does not exist reads as an empty document.
IniReadResult ReadIniFile(const QString& path);

// Reads the file, lets `edit` change the document and replaces the file with the whole new content
// (see ReplaceFile): a failure at any point leaves the old file as it was.
// Returns the reason of a failure, or an empty text on success.
QString UpdateIniFile(const QString& path, const std::function<void(IniDocument&)>& edit,
                      FileReplaceSteps& steps = FileReplaceSteps::System());

} // namespace mv47
