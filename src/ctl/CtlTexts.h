#pragma once

#include <QString>

namespace mv47::ctl {

enum class Language { Chinese, English };

// Every text mv47ctl prints, in one language. The module's own messages (查询失败！ ...) come
// from the jobs and stay as the windows show them.
struct CtlTexts {
    QString usage;
    QString unknownCommand;  // %1 the word
    QString unknownOption;   // %1 the option
    QString missingValue;    // %1 the option
    QString badValue;        // %1 the option, %2 the value
    QString extraArgument;   // %1 the argument
    QString missingFile;     // write without a file
    QString missingData;     // send without data
    QString unknownPort;     // %1 the port
    QString noPorts;         // no port on this machine
    QString mayOpen;         // "ports": this user may open it
    QString mayNotOpen;      // "ports": permission denied, with the dialout hint
    QString networkPort;     // "ports": a network address a module was found on before
    QString notFound;        // detection found nothing
    QString found;           // %1 port, %2 settings
    QString detecting;       // progress: %1 port
    QString reading;         // progress
    QString writing;         // progress
    QString verifying;       // progress
    QString resetting;       // progress
    QString sending;         // progress
    QString itemNotAnswered; // %1 caption of the item
    QString readFailed;      // a read ended at an item that did not answer
    QString writeFailed;     // a write ended at an item that did not answer
    QString confirmedSoFar;  // %1 what the module confirmed before the end
    QString listSeparator;
    QString portLost;       // %1 port, %2 reason
    QString noSection;      // %1 file
    QString fileUnreadable; // %1 file, %2 reason
    QString fileSaveFailed; // %1 file, %2 reason
    QString fileSaved;      // %1 file
    QString noDifferences;
    QString differenceHeader; // caption | module | file | written
    QString rowWritten;
    QString rowNotWritten;
    QString written;      // %1 how many parameters
    QString verifyFailed; // %1 caption, %2 module, %3 file
    QString resetQuestion;
    QString resetCancelled;
    QString resetDone;
    QString resetUnconfirmed;
    QString noAnswer; // send: nothing came back
    QString summaryOk;
    QString summaryFailed;
    QString stopped;           // interrupted
    QString csvOrJson;         // journal --csv --json
    QString journalEmpty;      // journal: no run matched
    QString journalUnreadable; // %1 the file, %2 why
};

const CtlTexts& Texts(Language language);

} // namespace mv47::ctl
