/*
 * Maps the module's one-byte enumerations to and from their texts. A CodeTable scans its span of
 * entries in order. The entries are static arrays whose texts are marked for translation but hold
 * the Chinese source. Each table is reached through a function returning a function-local static.
 * Lookups compare held texts; ShownCodeText turns a held text into the displayed language.
 */
#include "protocol/CodeTables.h"

#include "core/SharedState.h"

#include <QCoreApplication>

namespace mv47 {

// A linear scan where the first match wins; an int outside the byte range matches no entry.
std::optional<QString> CodeTable::TextOf(int code) const {
    for (const CodeEntry& entry : entries_) {
        if (entry.code == code)
            return QString::fromUtf8(entry.text);
    }
    return std::nullopt;
}

// With OnOffCodes, code 7 gives the on text because that is its text for other codes; a table
// built with the default gives an empty string for an unknown code.
QString CodeTable::AnswerText(quint8 code) const {
    return TextOf(code).value_or(QString::fromUtf8(otherCodesText_));
}

// An exact, case-sensitive match against the held UTF-8 text, so a translated display text finds
// no code.
std::optional<quint8> CodeTable::CodeOf(QStringView text) const {
    for (const CodeEntry& entry : entries_) {
        if (text == QString::fromUtf8(entry.text))
            return entry.code;
    }
    return std::nullopt;
}

namespace {

// QT_TRANSLATE_NOOP only registers the text for translation; the array keeps the source text.
constexpr CodeEntry ApplicationModes[] = {
    {0, QT_TRANSLATE_NOOP("CodeTables", "GPRS透明回传")},
    {1, QT_TRANSLATE_NOOP("CodeTables", "GPRS透明智能")},
    {2, QT_TRANSLATE_NOOP("CodeTables", "GPRS格式传输")},
    {3, QT_TRANSLATE_NOOP("CodeTables", "GPRS大包传输")},
    {4, QT_TRANSLATE_NOOP("CodeTables", "短信透明传输")},
    {5, QT_TRANSLATE_NOOP("CodeTables", "短信格式传输")},
    {6, QT_TRANSLATE_NOOP("CodeTables", "并存透明传输")},
    {7, QT_TRANSLATE_NOOP("CodeTables", "并存格式传输")},
    {8, QT_TRANSLATE_NOOP("CodeTables", "GPRS透明智能2")},
    {9, QT_TRANSLATE_NOOP("CodeTables", "GPRS透明固定")},
};
constexpr CodeEntry AddressTypes[] = {{0, "ASC"}, {1, "HEX"}, {2, "BCD"}};
// Entries are in display order, so UDP is listed first.
constexpr CodeEntry NetworkModes[] = {{1, "UDP"}, {0, "TCP"}};
constexpr CodeEntry ChannelModes[] = {{0, QT_TRANSLATE_NOOP("CodeTables", "单通道")},
                                      {1, QT_TRANSLATE_NOOP("CodeTables", "主备通道")}};
// The third server type, the maker's public server 1, is never sent: it is written as 0 and
// recognised from the main domain when that is decoded.
constexpr CodeEntry ServerTypes[] = {{1, QT_TRANSLATE_NOOP("CodeTables", "岚蔚")},
                                     {0, QT_TRANSLATE_NOOP("CodeTables", "自建")}};
constexpr CodeEntry FrameFormats[] = {{0, "N,8,1"}, {1, "O,8,1"}, {2, "E,8,1"},
                                      {5, "N,8,2"}, {6, "O,8,2"}, {7, "E,8,2"}};
constexpr CodeEntry BaudRates[] = {{3, "001200"}, {4, "002400"},  {5, "004800"},
                                   {6, "009600"}, {7, "014400"},  {8, "019200"},
                                   {9, "038400"}, {10, "057600"}, {11, "115200"}};

} // namespace

// The byte arrays are static so their data pointers stay valid for as long as the table, which
// keeps only the pointers, lives.
const CodeTable& OnOffCodes() {
    // Built on first use, after the shared on/off texts exist.
    static const QByteArray on = OnText.toUtf8();
    static const QByteArray off = OffText.toUtf8();
    static const CodeEntry entries[] = {{1, on.constData()}, {0, off.constData()}};
    static const CodeTable table(entries, on.constData());
    return table;
}

const CodeTable& ApplicationModeCodes() {
    static constexpr CodeTable table(ApplicationModes);
    return table;
}

const CodeTable& AddressTypeCodes() {
    static constexpr CodeTable table(AddressTypes);
    return table;
}

const CodeTable& NetworkModeCodes() {
    // Passing UDP's text as the text for other codes makes every code except 0 and 1 show as UDP.
    static constexpr CodeTable table(NetworkModes, NetworkModes[0].text);
    return table;
}

const CodeTable& ChannelModeCodes() {
    static constexpr CodeTable table(ChannelModes);
    return table;
}

const CodeTable& ServerTypeCodes() {
    static constexpr CodeTable table(ServerTypes);
    return table;
}

const CodeTable& FrameFormatCodes() {
    static constexpr CodeTable table(FrameFormats);
    return table;
}

const CodeTable& BaudRateCodes() {
    static constexpr CodeTable table(BaudRates);
    return table;
}

// The context matches the one used in QT_TRANSLATE_NOOP. A text with no translation comes back
// unchanged.
QString ShownCodeText(const QString& held) {
    return QCoreApplication::translate("CodeTables", held.toUtf8().constData());
}

} // namespace mv47
