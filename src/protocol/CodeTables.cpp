#include "protocol/CodeTables.h"

#include "core/SharedState.h"

namespace mv47 {

std::optional<QString> CodeTable::TextOf(int code) const {
    for (const CodeEntry& entry : entries_) {
        if (entry.code == code)
            return entry.text.toString();
    }
    return std::nullopt;
}

QString CodeTable::AnswerText(quint8 code) const {
    return TextOf(code).value_or(otherCodesText_.toString());
}

std::optional<quint8> CodeTable::CodeOf(QStringView text) const {
    for (const CodeEntry& entry : entries_) {
        if (entry.text == text)
            return entry.code;
    }
    return std::nullopt;
}

namespace {

constexpr CodeEntry ApplicationModes[] = {
    {0, u"GPRS透明回传"},  {1, u"GPRS透明智能"}, {2, u"GPRS格式传输"}, {3, u"GPRS大包传输"},
    {4, u"短信透明传输"},  {5, u"短信格式传输"}, {6, u"并存透明传输"}, {7, u"并存格式传输"},
    {8, u"GPRS透明智能2"}, {9, u"GPRS透明固定"},
};
constexpr CodeEntry AddressTypes[] = {{0, u"ASC"}, {1, u"HEX"}, {2, u"BCD"}};
constexpr CodeEntry NetworkModes[] = {{1, u"UDP"}, {0, u"TCP"}};
constexpr CodeEntry ChannelModes[] = {{0, u"单通道"}, {1, u"主备通道"}};
// The third server type, the maker's public server 1, is never sent: it is written as 0 and
// recognised from the main domain when that is decoded.
constexpr CodeEntry ServerTypes[] = {{1, u"岚蔚"}, {0, u"自建"}};
constexpr CodeEntry FrameFormats[] = {{0, u"N,8,1"}, {1, u"O,8,1"}, {2, u"E,8,1"},
                                      {5, u"N,8,2"}, {6, u"O,8,2"}, {7, u"E,8,2"}};
constexpr CodeEntry BaudRates[] = {{3, u"001200"}, {4, u"002400"},  {5, u"004800"},
                                   {6, u"009600"}, {7, u"014400"},  {8, u"019200"},
                                   {9, u"038400"}, {10, u"057600"}, {11, u"115200"}};

} // namespace

const CodeTable& OnOffCodes() {
    // Built on first use, after the shared on/off texts exist.
    static const CodeEntry entries[] = {{1, OnText}, {0, OffText}};
    static const CodeTable table(entries, OnText);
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

} // namespace mv47
