/*
 * Holds one static table of the module's parameters and answers lookups on it by identifier text,
 * by store slot, or by the group and item bytes of an answer. Each row ties together several
 * things: an identifier, its answer bytes, its slot in the parameter model, its value kind, its
 * code table, whether a write may carry it, its place in the start-up read, and an untranslated
 * name. The write list and the start-up list are both derived from this one table. FillParamIdList
 * copies the start-up order into the shared state. The name helpers translate a row's name only
 * when called, so the table itself keeps just the source text.
 */
#include "protocol/ParamTable.h"

#include "core/StoreSlots.h"
#include "protocol/ParamText.h"

#include <QCoreApplication>
#include <algorithm>

namespace mv47 {

namespace {

using K = ValueKind;
constexpr bool ReadOnly = false;
constexpr bool Settable = true;
// The startupRead value that keeps a row out of StartupReadParams and FillParamIdList; any other
// value is an index into ParamIdList.
constexpr int NotReadAtStart = 0;

// Every parameter the module answers for, with its place in the start-up read. Group 08 items
// 10..12 have no identifier: nothing asks for them, but an answer that names them is still taken
// into the store.
//
// The start-up read sends the version first, because it doubles as the detection probe, and the
// main domain last, because decoding it reads the slots that server type, address and ports
// fill.
// clang-format off
constexpr ParamSpec Params[] = {
    {u"000000", 0x00, 0x00, Slot::ModuleVersion,    K::Version,       nullptr,               ReadOnly, 1,              QT_TRANSLATE_NOOP("ParamTable", "当前模块版本")},
    {u"000450", 0x04, 0x50, Slot::SmsFlag50,        K::Code,          &OnOffCodes,           ReadOnly, 2,              {}},
    {u"000451", 0x04, 0x51, Slot::SmsSecurity,      K::Code,          &OnOffCodes,           Settable, 3,              QT_TRANSLATE_NOOP("ParamTable", "安全策略使能")},
    {u"000452", 0x04, 0x52, Slot::SmsIdStart,       K::Byte,          nullptr,               Settable, 4,              QT_TRANSLATE_NOOP("ParamTable", "识别开始位置")},
    {u"000453", 0x04, 0x53, Slot::SmsIdLength,      K::Byte,          nullptr,               Settable, 5,              QT_TRANSLATE_NOOP("ParamTable", "识别长度")},
    {u"000454", 0x04, 0x54, Slot::SmsIdContent,     K::HexBytes,      nullptr,               Settable, 6,              QT_TRANSLATE_NOOP("ParamTable", "识别内容")},
    {u"000801", 0x08, 0x01, Slot::NetworkMode,      K::Code,          &NetworkModeCodes,     Settable, 8,              QT_TRANSLATE_NOOP("ParamTable", "网络模式")},
    {u"000802", 0x08, 0x02, Slot::MainServerIp,     K::DottedAddress, nullptr,               Settable, 9,              QT_TRANSLATE_NOOP("ParamTable", "主服务IP")},
    {u"000803", 0x08, 0x03, Slot::MainServerPort,   K::Word,          nullptr,               Settable, 10,             QT_TRANSLATE_NOOP("ParamTable", "主端口")},
    {u"000804", 0x08, 0x04, Slot::MainDomain,       K::Text,          nullptr,               Settable, 37,             QT_TRANSLATE_NOOP("ParamTable", "主域名")},
    {u"000805", 0x08, 0x05, Slot::ChannelMode,      K::Code,          &ChannelModeCodes,     Settable, 11,             QT_TRANSLATE_NOOP("ParamTable", "主备通道")},
    {u"000806", 0x08, 0x06, Slot::BackupServerIp,   K::DottedAddress, nullptr,               Settable, 12,             QT_TRANSLATE_NOOP("ParamTable", "备服务IP")},
    {u"000807", 0x08, 0x07, Slot::BackupServerPort, K::Word,          nullptr,               Settable, 13,             QT_TRANSLATE_NOOP("ParamTable", "备端口")},
    {u"000808", 0x08, 0x08, Slot::BackupDomain,     K::Text,          nullptr,               Settable, 14,             QT_TRANSLATE_NOOP("ParamTable", "备域名")},
    {u"00080A", 0x08, 0x0A, Slot::GprsFlag0A,       K::Code,          &OnOffCodes,           ReadOnly, 15,             {}},
    {u"00080B", 0x08, 0x0B, Slot::RegisterFailures, K::Byte,          nullptr,               Settable, 16,             QT_TRANSLATE_NOOP("ParamTable", "注册失败次数")},
    {u"00080C", 0x08, 0x0C, Slot::IntervalTime,     K::Byte,          nullptr,               Settable, 17,             QT_TRANSLATE_NOOP("ParamTable", "间隔时间")},
    {u"00080D", 0x08, 0x0D, Slot::FailureCount,     K::Byte,          nullptr,               Settable, 18,             QT_TRANSLATE_NOOP("ParamTable", "失败次数")},
    {u"00080E", 0x08, 0x0E, Slot::HeartbeatTime,    K::Byte,          nullptr,               Settable, 19,             QT_TRANSLATE_NOOP("ParamTable", "心跳时间")},
    {{},        0x08, 0x10, Slot::PowerSaving,      K::Code,          &OnOffCodes,           ReadOnly, NotReadAtStart, QT_TRANSLATE_NOOP("ParamTable", "省电模式")},
    {{},        0x08, 0x11, Slot::ReceiveDelay,     K::Tenths,        nullptr,               ReadOnly, NotReadAtStart, QT_TRANSLATE_NOOP("ParamTable", "接收延时")},
    {{},        0x08, 0x12, Slot::WakeUpDelay,      K::Tenths,        nullptr,               ReadOnly, NotReadAtStart, QT_TRANSLATE_NOOP("ParamTable", "唤醒延时")},
    {u"000813", 0x08, 0x13, Slot::ServerType,       K::Code,          &ServerTypeCodes,      Settable, 7,              QT_TRANSLATE_NOOP("ParamTable", "中心站方式")},
    {u"000D01", 0x0D, 0x01, Slot::IdentityAddress,  K::Word,          nullptr,               Settable, 20,             QT_TRANSLATE_NOOP("ParamTable", "身份地址")},
    {u"000D02", 0x0D, 0x02, Slot::InternalCode,     K::Word,          nullptr,               ReadOnly, 21,             QT_TRANSLATE_NOOP("ParamTable", "内码")},
    {u"000D03", 0x0D, 0x03, Slot::GroupNumber,      K::HexBytes,      nullptr,               Settable, 22,             QT_TRANSLATE_NOOP("ParamTable", "组号")},
    {u"000E00", 0x0E, 0x00, Slot::SerialSetting,    K::SerialSetting, nullptr,               Settable, 23,             QT_TRANSLATE_NOOP("ParamTable", "波特率及格式")},
    {u"000E01", 0x0E, 0x01, Slot::PassiveMode,      K::Code,          &OnOffCodes,           Settable, 24,             QT_TRANSLATE_NOOP("ParamTable", "被动模式")},
    {u"000E02", 0x0E, 0x02, Slot::PassiveAddress,   K::Word,          nullptr,               Settable, 25,             QT_TRANSLATE_NOOP("ParamTable", "被动地址")},
    {u"000F02", 0x0F, 0x02, Slot::ApplicationMode,  K::Code,          &ApplicationModeCodes, Settable, 26,             QT_TRANSLATE_NOOP("ParamTable", "串口地址模式")},
    {u"000F03", 0x0F, 0x03, Slot::TargetAddress,    K::Word,          nullptr,               Settable, 27,             QT_TRANSLATE_NOOP("ParamTable", "目标地址")},
    {u"000F04", 0x0F, 0x04, Slot::StartPosition,    K::Byte,          nullptr,               Settable, 28,             QT_TRANSLATE_NOOP("ParamTable", "开始位置")},
    {u"000F05", 0x0F, 0x05, Slot::AddressLength,    K::Byte,          nullptr,               Settable, 29,             QT_TRANSLATE_NOOP("ParamTable", "地址长度")},
    {u"000F06", 0x0F, 0x06, Slot::GroupMaximum,     K::Byte,          nullptr,               Settable, 30,             QT_TRANSLATE_NOOP("ParamTable", "组内最大数")},
    {u"000F07", 0x0F, 0x07, Slot::AddressType,      K::Code,          &AddressTypeCodes,     Settable, 31,             QT_TRANSLATE_NOOP("ParamTable", "地址类型")},
    {u"000F08", 0x0F, 0x08, Slot::DefaultPhone,     K::Phone,         nullptr,               Settable, 32,             QT_TRANSLATE_NOOP("ParamTable", "默认手机号")},
    {u"000F09", 0x0F, 0x09, Slot::BalanceEnquiry,   K::Code,          &OnOffCodes,           Settable, 33,             QT_TRANSLATE_NOOP("ParamTable", "话费查询")},
    {u"000F0A", 0x0F, 0x0A, Slot::RemoteSmsChange,  K::Code,          &OnOffCodes,           Settable, 34,             QT_TRANSLATE_NOOP("ParamTable", "远程参数短信修改")},
    {u"000F0B", 0x0F, 0x0B, Slot::RemoteGprsChange, K::Code,          &OnOffCodes,           Settable, 35,             QT_TRANSLATE_NOOP("ParamTable", "远程参数GPRS修改")},
    {u"000F0C", 0x0F, 0x0C, Slot::LoopbackTest,     K::Code,          &OnOffCodes,           Settable, 36,             QT_TRANSLATE_NOOP("ParamTable", "回测测试")},
};
// clang-format on

} // namespace

// The whole table in declaration order. The span views an array with static storage, so pointers
// taken from it stay valid for the life of the program.
std::span<const ParamSpec> ParamTable() {
    return Params;
}

// Linear search with exact comparison. The empty-id test must come first: without it an empty id
// would equal the empty identifier of the first decode-only row (group 0x08, item 0x10) and return
// that row instead of nothing.
const ParamSpec* FindParamById(QStringView id) {
    if (id.isEmpty())
        return nullptr;
    const auto it = std::find_if(std::begin(Params), std::end(Params),
                                 [id](const ParamSpec& p) { return p.id == id; });
    return it == std::end(Params) ? nullptr : &*it;
}

// QT_TRANSLATE_NOOP only marks the table's names for extraction; the lookup happens here, in the
// same "ParamTable" context. The result therefore follows whatever language is installed at the
// time of the call.
QString ShownName(const ParamSpec& param) {
    return param.name ? QCoreApplication::translate("ParamTable", param.name) : QString();
}

// Falls back to the identifier text in two cases: when no row has this identifier, and when the
// row has no name. For example, "000450" comes back as "000450".
QString ParamNameOf(const QString& id) {
    const ParamSpec* param = FindParamById(id);
    return param && param->name ? ShownName(*param) : id;
}

// The same lookup as ParamNameOf, but it returns the untranslated table name. A journal entry
// therefore reads the same whichever language was chosen when it was written.
QString RecordedNameOf(const QString& id) {
    const ParamSpec* param = FindParamById(id);
    return param && param->name ? QString::fromUtf8(param->name) : id;
}

// Translates through the same context. A recorded text that is not a table name, such as an
// identifier from RecordedNameOf's fallback, is returned as its own source text by
// QCoreApplication::translate.
QString ShownRecordedName(const QString& recorded) {
    return QCoreApplication::translate("ParamTable", recorded.toUtf8().constData());
}

// Returns the first row whose slot matches. A null result makes DisplayText fall back to plain
// decimal or hex text.
const ParamSpec* FindParamBySlot(int slot) {
    const auto it = std::find_if(std::begin(Params), std::end(Params),
                                 [slot](const ParamSpec& p) { return p.slot == slot; });
    return it == std::end(Params) ? nullptr : &*it;
}

// Keeps table order, which is the order Set all writes in. A row needs both the settable flag and
// a non-empty identifier, so a decode-only row stays out even if its flag is ever set.
std::vector<const ParamSpec*> SettableParams() {
    std::vector<const ParamSpec*> params;
    for (const ParamSpec& p : Params) {
        if (p.settable && !p.id.isEmpty())
            params.push_back(&p);
    }
    return params;
}

// Sorts by startupRead rather than keeping table order. That is what puts the server type (index
// 7) before the network mode, address and port (8..10), although it sits further down the table.
// The indices must differ from one another, because std::sort leaves equal keys in no fixed order.
std::vector<const ParamSpec*> StartupReadParams() {
    std::vector<const ParamSpec*> params;
    for (const ParamSpec& p : Params) {
        if (p.startupRead != NotReadAtStart)
            params.push_back(&p);
    }
    std::sort(params.begin(), params.end(), [](const ParamSpec* a, const ParamSpec* b) {
        return a->startupRead < b->startupRead;
    });
    return params;
}

// Writes each row's identifier at its startupRead index, so ParamIdList[1] becomes "000000" and
// ParamIdList[37] becomes "000804". Index 0, and any index no row uses, is left untouched. Every
// startupRead must lie within ParamIdList's size.
void FillParamIdList(SharedState& state) {
    for (const ParamSpec& p : Params) {
        if (p.startupRead != NotReadAtStart)
            state.ParamIdList[size_t(p.startupRead)] = p.id.toString();
    }
    // Power saving is not part of the start-up read, so it gets the off text here instead of
    // staying empty. ReadParamText stores it as a read value, parsed like any other text.
    ReadParamText(state.Params, Slot::PowerSaving, OffText);
}

// Searches every row, including those without an identifier, matching both the group byte and the
// item byte.
const ParamSpec* FindParamByAnswer(quint8 group, quint8 item) {
    const auto it =
        std::find_if(std::begin(Params), std::end(Params), [group, item](const ParamSpec& p) {
            return p.group == group && p.item == item;
        });
    return it == std::end(Params) ? nullptr : &*it;
}

} // namespace mv47
