/*
 * Maps the application-mode code held in the parameter model to a framing, and from that to the
 * console's layout: which message kinds both lists offer and whether the phone and identity rows
 * show. Message kinds are matched to list entries by their translated text, so KindOf finds a kind
 * only through KindText's wording.
 */
#include "console/ConsoleModes.h"

#include "console/ConsoleTexts.h"
#include "core/StoreSlots.h"

namespace mv47 {

DataMode DataModeOf(std::optional<quint32> modeCode) {
    // Codes of the application mode (000F02).
    constexpr quint32 NoMode = 0x100;
    switch (modeCode.value_or(NoMode)) {
    case 0: // GPRS transparent return
    case 1: // GPRS transparent smart
    case 4: // SMS transparent
    case 8: // GPRS transparent smart 2
    case 9: // GPRS transparent fixed
        return DataMode::Transparent;
    case 2:
        return DataMode::GprsFormat;
    case 3:
        return DataMode::GprsLargePacket;
    case 5:
        return DataMode::SmsFormat;
    case 6:
        return DataMode::CoexistTransparent;
    case 7:
        return DataMode::CoexistFormat;
    default:
        return DataMode::Other;
    }
}

ModuleFraming FramingOf(const ParameterModel& params) {
    // An empty passive slot counts as off.
    return {params.Number(Slot::PassiveMode).value_or(0) != 0,
            DataModeOf(params.Number(Slot::ApplicationMode))};
}

QString KindText(MessageKind kind) {
    switch (kind) {
    case MessageKind::GprsTransparent:
        return ConsoleTexts::GprsTransparentKind;
    case MessageKind::GprsFormat:
        return ConsoleTexts::GprsFormatKind;
    case MessageKind::Sms7Bit:
        return ConsoleTexts::Sms7BitKind;
    case MessageKind::Sms8Bit:
        return ConsoleTexts::Sms8BitKind;
    }
    return {};
}

// Only an exact match with the current wording counts; empty text or text in another language
// gives nullopt.
std::optional<MessageKind> KindOf(QStringView text) {
    for (MessageKind kind : {MessageKind::GprsTransparent, MessageKind::GprsFormat,
                             MessageKind::Sms7Bit, MessageKind::Sms8Bit}) {
        if (text == KindText(kind))
            return kind;
    }
    return std::nullopt;
}

// GPRS transparent calls for neither row, and the SMS kinds call for only the phone row.
KindRows RowsFor(MessageKind kind) {
    switch (kind) {
    case MessageKind::GprsTransparent:
        return {false, false};
    case MessageKind::GprsFormat:
        return {false, true};
    case MessageKind::Sms7Bit:
    case MessageKind::Sms8Bit:
        return {true, false};
    }
    return {};
}

// Other returns the default layout, which is unarranged and leaves the console as designed.
// Transparent is arranged with an empty kind list, so both lists and both row groups are hidden.
ModeLayout LayoutFor(DataMode mode) {
    using namespace ConsoleTexts;
    switch (mode) {
    case DataMode::Transparent:
        return {true, {}, false, false};
    case DataMode::GprsFormat:
    case DataMode::GprsLargePacket:
        return {true, {}, false, true};
    case DataMode::SmsFormat:
        return {true, {Sms7BitKind, Sms8BitKind}, true, false};
    case DataMode::CoexistTransparent:
        return {true, {GprsTransparentKind, Sms7BitKind, Sms8BitKind}, false, false};
    case DataMode::CoexistFormat:
        return {true, {GprsFormatKind, Sms7BitKind, Sms8BitKind}, false, true};
    case DataMode::Other:
        break;
    }
    return {};
}

QStringList DesignedKinds() {
    using namespace ConsoleTexts;
    return {GprsFormatKind, Sms7BitKind, Sms8BitKind};
}

} // namespace mv47
