#include "protocol/ParamTable.h"

#include "core/StoreSlots.h"

#include <algorithm>

namespace mv47 {

namespace {

using K = ValueKind;

// Every parameter the module answers for. Group 08 items 10..12 have no identifier: nothing asks
// for them, but an answer that names them is still taken into the store.
constexpr ParamSpec Params[] = {
    {u"000000", 0x00, 0x00, Slot::ModuleVersion, K::Version},
    {u"000450", 0x04, 0x50, Slot::SmsFlag50, K::Code, &OnOffCodes},
    {u"000451", 0x04, 0x51, Slot::SmsSecurity, K::Code, &OnOffCodes},
    {u"000452", 0x04, 0x52, Slot::SmsIdStart, K::Byte},
    {u"000453", 0x04, 0x53, Slot::SmsIdLength, K::Byte},
    {u"000454", 0x04, 0x54, Slot::SmsIdContent, K::HexBytes},
    {u"000801", 0x08, 0x01, Slot::NetworkMode, K::Code, &NetworkModeCodes},
    {u"000802", 0x08, 0x02, Slot::MainServerIp, K::DottedAddress},
    {u"000803", 0x08, 0x03, Slot::MainServerPort, K::Word},
    {u"000804", 0x08, 0x04, Slot::MainDomain, K::Text},
    {u"000805", 0x08, 0x05, Slot::ChannelMode, K::Code, &ChannelModeCodes},
    {u"000806", 0x08, 0x06, Slot::BackupServerIp, K::DottedAddress},
    {u"000807", 0x08, 0x07, Slot::BackupServerPort, K::Word},
    {u"000808", 0x08, 0x08, Slot::BackupDomain, K::Text},
    {u"00080A", 0x08, 0x0A, Slot::GprsFlag0A, K::Code, &OnOffCodes},
    {u"00080B", 0x08, 0x0B, Slot::RegisterFailures, K::Byte},
    {u"00080C", 0x08, 0x0C, Slot::IntervalTime, K::Byte},
    {u"00080D", 0x08, 0x0D, Slot::FailureCount, K::Byte},
    {u"00080E", 0x08, 0x0E, Slot::HeartbeatTime, K::Byte},
    {{}, 0x08, 0x10, Slot::PowerSaving, K::Code, &OnOffCodes},
    {{}, 0x08, 0x11, Slot::ReceiveDelay, K::Tenths},
    {{}, 0x08, 0x12, Slot::WakeUpDelay, K::Tenths},
    {u"000813", 0x08, 0x13, Slot::ServerType, K::Code, &ServerTypeCodes},
    {u"000D01", 0x0D, 0x01, Slot::IdentityAddress, K::Word},
    {u"000D02", 0x0D, 0x02, Slot::InternalCode, K::Word},
    {u"000D03", 0x0D, 0x03, Slot::GroupNumber, K::HexBytes},
    {u"000E00", 0x0E, 0x00, Slot::SerialSetting, K::SerialSetting},
    {u"000E01", 0x0E, 0x01, Slot::PassiveMode, K::Code, &OnOffCodes},
    {u"000E02", 0x0E, 0x02, Slot::PassiveAddress, K::Word},
    {u"000F02", 0x0F, 0x02, Slot::ApplicationMode, K::Code, &ApplicationModeCodes},
    {u"000F03", 0x0F, 0x03, Slot::TargetAddress, K::Word},
    {u"000F04", 0x0F, 0x04, Slot::StartPosition, K::Byte},
    {u"000F05", 0x0F, 0x05, Slot::AddressLength, K::Byte},
    {u"000F06", 0x0F, 0x06, Slot::GroupMaximum, K::Byte},
    {u"000F07", 0x0F, 0x07, Slot::AddressType, K::Code, &AddressTypeCodes},
    {u"000F08", 0x0F, 0x08, Slot::DefaultPhone, K::Phone},
    {u"000F09", 0x0F, 0x09, Slot::BalanceEnquiry, K::Code, &OnOffCodes},
    {u"000F0A", 0x0F, 0x0A, Slot::RemoteSmsChange, K::Code, &OnOffCodes},
    {u"000F0B", 0x0F, 0x0B, Slot::RemoteGprsChange, K::Code, &OnOffCodes},
    {u"000F0C", 0x0F, 0x0C, Slot::LoopbackTest, K::Code, &OnOffCodes},
};

} // namespace

std::span<const ParamSpec> ParamTable() {
    return Params;
}

const ParamSpec* FindParamById(QStringView id) {
    if (id.isEmpty())
        return nullptr;
    const auto it = std::find_if(std::begin(Params), std::end(Params),
                                 [id](const ParamSpec& p) { return p.id == id; });
    return it == std::end(Params) ? nullptr : &*it;
}

const ParamSpec* FindParamByAnswer(quint8 group, quint8 item) {
    const auto it =
        std::find_if(std::begin(Params), std::end(Params), [group, item](const ParamSpec& p) {
            return p.group == group && p.item == item;
        });
    return it == std::end(Params) ? nullptr : &*it;
}

} // namespace mv47
