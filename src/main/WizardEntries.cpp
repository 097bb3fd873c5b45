#include "main/WizardEntries.h"

#include "core/StoreSlots.h"
#include "main/WizardTexts.h"
#include "protocol/CodeTables.h"
#include "protocol/NumberText.h"
#include "protocol/ValueCodec.h"

namespace mv47 {

namespace {

constexpr int PhoneLength = 11;
constexpr quint32 WordMaximum = 0xFFFF;
constexpr quint32 ByteMaximum = 0xFF;
constexpr quint32 LowestServerPort = 1000;

// A decimal number from `minimum` to `maximum`; a text that is no number is out of range.
bool InRange(const QString& text, quint32 minimum, quint32 maximum) {
    const std::optional<quint32> value = ParseDecimal(text, maximum);
    return value && *value >= minimum;
}

// An item whose value text is also the display text its slot takes.
WriteItem Item(const char* id, const QString& text, int slot) {
    return {QLatin1String(id), text, slot, text};
}

// A server-type item: the code as value text, the code's text into slot 28.
WriteItem ServerTypeItem(quint8 code) {
    return {QStringLiteral("000813"), QString::number(code), Slot::ServerType,
            ServerTypeCodes().TextOf(code).value_or(QString())};
}

} // namespace

QStringList WizardModeNames() {
    return ModeListEntries({0, 9, 1, 8, 2, 3, 4, 5, 6, 7});
}

std::optional<QString> CheckModeEntries(const ModeEntries& entries) {
    if (!ApplicationModeCodes().CodeOf(entries.mode))
        return WizardTexts::NoModeChosen;
    switch (FieldsOfMode(entries.mode)) {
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
        {QStringLiteral("000F02"), QString::number(*code), Slot::ApplicationMode, entries.mode}};
    switch (FieldsOfMode(entries.mode)) {
    case ModeFields::TargetAddress:
        items << Item("000F03", entries.targetAddress, Slot::TargetAddress);
        break;
    case ModeFields::SmartAddress:
        items << Item("000F07", entries.addressType, Slot::AddressType)
              << Item("000F05", entries.addressLength, Slot::AddressLength)
              << Item("000F04", entries.startPosition, Slot::StartPosition)
              << Item("000F06", entries.groupMaximum, Slot::GroupMaximum);
        break;
    case ModeFields::DefaultPhone:
        items << Item("000F08", entries.defaultPhone, Slot::DefaultPhone);
        break;
    case ModeFields::None:
        break;
    }
    return items;
}

std::optional<QString> CheckServerEntries(const ServerEntries& entries) {
    if (!InRange(entries.identityAddress, 0, WordMaximum))
        return WizardTexts::IdentityRange;
    if (entries.server != ServerKind::OwnServer)
        return std::nullopt;
    if (entries.mainIp.isEmpty())
        return WizardTexts::MainIpEmpty;
    if (!InRange(entries.mainPort, LowestServerPort, WordMaximum))
        return WizardTexts::MainPortRange;
    if (entries.mainDomain.isEmpty() && entries.mainIp == NoServerAddress)
        return WizardTexts::MainDomainEmpty;
    return std::nullopt;
}

QList<WriteItem> ServerWriteItems(const ServerEntries& entries) {
    QList<WriteItem> items{Item("000D01", entries.identityAddress, Slot::IdentityAddress)};
    switch (entries.server) {
    case ServerKind::OwnServer:
        items << ServerTypeItem(OwnServerCode) << Item("000802", entries.mainIp, Slot::MainServerIp)
              << Item("000803", entries.mainPort, Slot::MainServerPort)
              << Item("000804", entries.mainDomain, Slot::MainDomain);
        break;
    case ServerKind::MakerServer:
        items << ServerTypeItem(MakerServerCode);
        break;
    case ServerKind::None:
        break;
    }
    return items;
}

} // namespace mv47
