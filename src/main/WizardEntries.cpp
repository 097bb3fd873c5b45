#include "main/WizardEntries.h"

#include "core/StoreSlots.h"
#include "main/WizardTexts.h"
#include "pages/ParamBinding.h"
#include "protocol/CodeTables.h"
#include "protocol/NumberText.h"
#include "protocol/ServerType.h"
#include "protocol/ValueCheck.h"
#include "protocol/ValueCodec.h"

namespace mv47 {

namespace {

constexpr int PhoneLength = 11;
constexpr quint32 WordMaximum = 0xFFFF;
constexpr quint32 ByteMaximum = 0xFF;
constexpr quint32 LowestServerPort = 1000;

// A decimal number from `minimum` to `maximum`; a text that is no number is out of range.
bool InRange(const QString& text, quint32 minimum, quint32 maximum) {
    return mv47::InRange(text, ValueRange{minimum, maximum});
}

// An item whose value text is also the display text its slot takes.
WriteItem Item(int slot, const QString& text) {
    return ItemForSlot(slot, text, text);
}

// A server-type item: the code as value text, the type's text into slot 28.
WriteItem ServerTypeItem(ServerType type) {
    return ItemForSlot(Slot::ServerType, QString::number(ServerTypeCode(type)),
                       ServerTypeText(type));
}

} // namespace

QStringList WizardModeNames() {
    return ModeListEntries({0, 9, 1, 8, 2, 3, 4, 5, 6, 7});
}

std::optional<QString> CheckModeEntries(const ModeEntries& entries) {
    if (!ApplicationModeCodes().CodeOf(entries.mode))
        return WizardTexts::NoModeChosen;
    switch (FieldsOfMode(ApplicationModeCodes().CodeOf(entries.mode))) {
    case ModeFields::TargetAddress:
        if (!InRange(entries.targetAddress, 0, WordMaximum))
            return WizardTexts::TargetAddressRange;
        break;
    case ModeFields::SmartAddress:
        if (!AddressTypeCodes().CodeOf(entries.addressType))
            return WizardTexts::NoAddressType;
        if (!InRange(entries.addressLength, 1, ByteMaximum))
            return WizardTexts::AddressLengthRange;
        if (!InRange(entries.startPosition, 1, ByteMaximum))
            return WizardTexts::StartPositionRange;
        if (!InRange(entries.groupMaximum, 1, ByteMaximum))
            return WizardTexts::GroupMaximumRange;
        break;
    case ModeFields::DefaultPhone:
        if (entries.defaultPhone.size() != PhoneLength ||
            !entries.defaultPhone.startsWith(QLatin1Char('1')))
            return WizardTexts::InvalidPhone;
        break;
    case ModeFields::None:
        break;
    }
    return std::nullopt;
}

QList<WriteItem> ModeWriteItems(const ModeEntries& entries) {
    const std::optional<quint8> code = ApplicationModeCodes().CodeOf(entries.mode);
    if (!code)
        return {};
    QList<WriteItem> items{
        ItemForSlot(Slot::ApplicationMode, QString::number(*code), entries.mode)};
    switch (FieldsOfMode(*code)) {
    case ModeFields::TargetAddress:
        items << Item(Slot::TargetAddress, entries.targetAddress);
        break;
    case ModeFields::SmartAddress:
        items << Item(Slot::AddressType, entries.addressType)
              << Item(Slot::AddressLength, entries.addressLength)
              << Item(Slot::StartPosition, entries.startPosition)
              << Item(Slot::GroupMaximum, entries.groupMaximum);
        break;
    case ModeFields::DefaultPhone:
        items << Item(Slot::DefaultPhone, entries.defaultPhone);
        break;
    case ModeFields::None:
        break;
    }
    return items;
}

std::optional<QString> CheckServerEntries(const ServerEntries& entries) {
    if (!InRange(entries.identityAddress, 0, WordMaximum))
        return WizardTexts::IdentityRange;
    if (entries.server != ServerType::OwnServer)
        return std::nullopt;
    if (entries.mainIp.isEmpty())
        return WizardTexts::MainIpEmpty;
    if (!InRange(entries.mainPort, LowestServerPort, WordMaximum))
        return WizardTexts::MainPortRange;
    if (entries.mainDomain.isEmpty() && entries.mainIp == NoServerAddress)
        return WizardTexts::MainDomainEmpty;
    // Checked with the others, before anything is taken or sent: a bad address must not leave
    // the module half set up.
    if (!ParseDottedIp(entries.mainIp))
        return WizardTexts::InvalidIpAddress;
    return std::nullopt;
}

QList<WriteItem> ServerWriteItems(const ServerEntries& entries) {
    QList<WriteItem> items{Item(Slot::IdentityAddress, entries.identityAddress)};
    if (entries.server == ServerType::OwnServer) {
        items << ServerTypeItem(ServerType::OwnServer) << Item(Slot::MainServerIp, entries.mainIp)
              << Item(Slot::MainServerPort, entries.mainPort)
              << Item(Slot::MainDomain, entries.mainDomain);
    } else if (entries.server) {
        items << ServerTypeItem(*entries.server); // the module keeps its address, port, domain
    }
    return items;
}

} // namespace mv47
