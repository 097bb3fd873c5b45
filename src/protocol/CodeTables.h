#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <span>

namespace mv47 {

// One code of a one-byte enumeration and the text it stands for, as the model and parameter files
// hold it (UTF-8, Chinese in every language; the windows show it as ShownCodeText).
struct CodeEntry {
    quint8 code;
    const char* text;
};

// A one-byte enumeration of the module: the codes it knows, in display order, and the text an
// answer shows for a code outside them (empty for most tables).
class CodeTable {
public:
    constexpr CodeTable(std::span<const CodeEntry> entries, const char* otherCodesText = "")
        : entries_(entries), otherCodesText_(otherCodesText) {}

    std::span<const CodeEntry> Entries() const { return entries_; }
    // The text of a known code; nullopt for a code outside the table.
    std::optional<QString> TextOf(int code) const;
    // What an answer carrying `code` shows: its text, or the text for other codes.
    QString AnswerText(quint8 code) const;
    // The code of a display text (exact match); nullopt for any other text.
    std::optional<quint8> CodeOf(QStringView text) const;

private:
    std::span<const CodeEntry> entries_;
    const char* otherCodesText_;
};

// A held text as the windows show it: a code table's text in the chosen language, any other text
// as it is.
QString ShownCodeText(const QString& held);

const CodeTable& OnOffCodes();           // 1 "开启", 0 "关闭"; any non-zero code is on
const CodeTable& ApplicationModeCodes(); // 000F02, codes 0..9
const CodeTable& AddressTypeCodes();     // 000F07: ASC, HEX, BCD
const CodeTable& NetworkModeCodes();     // 000801: 1 UDP, 0 TCP; any non-zero code is UDP
const CodeTable& ChannelModeCodes();     // 000805: single or main/backup channel
const CodeTable& ServerTypeCodes();      // 000813: 1 the maker's server, 0 own server
const CodeTable& FrameFormatCodes();     // first byte of 000E00: "N,8,1" ...
const CodeTable& BaudRateCodes();        // second byte of 000E00: six baud digits, "009600" ...

} // namespace mv47
