/*
 * Checks the setup wizard's two sets of entries and turns them into write items, without any
 * window. CheckModeEntries and CheckServerEntries return the first failing message in a fixed
 * order, and ModeWriteItems and ServerWriteItems expect entries that passed those checks. The
 * mode's code decides, through FieldsOfMode, both which entries are checked and which items follow
 * the mode item. Most number checks take their upper bound from the slot's encoding and their
 * lower bound from the caller.
 */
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

// Whether a text is a number the slot's encoding carries, from `minimum` on; a text that is no
// number is out of range.
bool InRange(const QString& text, int slot, quint32 minimum = 0) {
    // The slot must have a parameter entry, because the lookup is dereferenced unchecked. A
    // parameter without an encoding range falls back to a default ValueRange. Only the encoding's
    // maximum is kept, with `minimum` as the lower end: with 1, a count of 0 fails. The call is
    // qualified so that it names the check taking a ValueRange and not this helper.
    const ValueRange encoding = EncodingRange(*FindParamBySlot(slot)).value_or(ValueRange{});
    return mv47::InRange(text, ValueRange{minimum, encoding.maximum});
}

// An item whose value text is also the display text its slot takes.
WriteItem Item(int slot, const QString& text) {
    // Used where the text kept for the slot is the typed text itself, such as a number or a phone.
    return ItemForSlot(slot, text, text);
}

// A server-type item: the code as value text, the type's text into slot 28.
WriteItem ServerTypeItem(ServerType type) {
    return ItemForSlot(Slot::ServerType, QString::number(ServerTypeCode(type)),
                       ServerTypeText(type));
}

} // namespace

QStringList WizardModeNames() {
    // The list order is the argument order, so position 0 holds code 0, position 1 code 9,
    // position 2 code 1 and position 3 code 8.
    return ModeListEntries({0, 9, 1, 8, 2, 3, 4, 5, 6, 7});
}

std::optional<QString> CheckModeEntries(const ModeEntries& entries) {
    // An empty or unknown mode name has no code, so it is refused first; every later check depends
    // on the code.
    if (!ApplicationModeCodes().CodeOf(entries.mode))
        return WizardTexts::NoModeChosen;
    // Only the fields of the mode's group are checked; filled entries of other groups are ignored.
    switch (FieldsOfMode(ApplicationModeCodes().CodeOf(entries.mode))) {
    case ModeFields::TargetAddress:
        if (!InRange(entries.targetAddress, Slot::TargetAddress))
            return WizardTexts::TargetAddressRange;
        break;
    case ModeFields::SmartAddress:
        if (!AddressTypeCodes().CodeOf(entries.addressType))
            return WizardTexts::NoAddressType;
        if (!InRange(entries.addressLength, Slot::AddressLength, 1))
            return WizardTexts::AddressLengthRange;
        if (!InRange(entries.startPosition, Slot::StartPosition, 1))
            return WizardTexts::StartPositionRange;
        if (!InRange(entries.groupMaximum, Slot::GroupMaximum, 1))
            return WizardTexts::GroupMaximumRange;
        break;
    case ModeFields::DefaultPhone:
        // Only the length and the leading 1 are checked here; the other characters are not.
        if (entries.defaultPhone.size() != PhoneDigits ||
            !entries.defaultPhone.startsWith(QLatin1Char('1')))
            return WizardTexts::InvalidPhone;
        break;
    case ModeFields::None:
        break;
    }
    return std::nullopt;
}

QList<WriteItem> ModeWriteItems(const ModeEntries& entries) {
    // Entries whose mode has no code give an empty list, so nothing at all is written for them.
    const std::optional<quint8> code = ApplicationModeCodes().CodeOf(entries.mode);
    if (!code)
        return {};
    // The mode item comes first: its code is the value sent, and the mode name is the text kept
    // for its slot.
    QList<WriteItem> items{
        ItemForSlot(Slot::ApplicationMode, QString::number(*code), entries.mode)};
    switch (FieldsOfMode(*code)) {
    case ModeFields::TargetAddress:
        items << Item(Slot::TargetAddress, entries.targetAddress);
        break;
    case ModeFields::SmartAddress:
        // Type, length, start position and group maximum go out in this order.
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
    if (!InRange(entries.identityAddress, Slot::IdentityAddress))
        return WizardTexts::IdentityRange;
    // Only the own server needs address entries. Any other choice, and no choice at all, passes
    // once the identity is in range.
    if (entries.server != ServerType::OwnServer)
        return std::nullopt;
    if (entries.mainIp.isEmpty())
        return WizardTexts::MainIpEmpty;
    if (!mv47::InRange(entries.mainPort, OwnServerPortRange))
        return WizardTexts::MainPortRange;
    // An empty domain passes unless the address equals NoServerAddress, because then neither of
    // them names the server.
    if (entries.mainDomain.isEmpty() && entries.mainIp == NoServerAddress)
        return WizardTexts::MainDomainEmpty;
    const ParamSpec& domain = *FindParamBySlot(Slot::MainDomain);
    // The domain's own parameter check runs with the parameter's name for its message.
    if (auto problem = ValueProblem(domain, entries.mainDomain, domain.name.toString()))
        return problem;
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
