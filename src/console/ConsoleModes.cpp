#include "console/ConsoleModes.h"

#include "console/ConsoleTexts.h"
#include "core/StoreSlots.h"

namespace mv47 {

DataMode DataModeOf(QStringView modeName) {
    using namespace ConsoleTexts;
    for (const QString* transparent :
         {&GprsTransparentReturn, &GprsTransparentFixed, &GprsTransparentSmart,
          &GprsTransparentSmart2, &SmsTransparent}) {
        if (modeName == *transparent)
            return DataMode::Transparent;
    }
    if (modeName == GprsFormatMode)
        return DataMode::GprsFormat;
    if (modeName == GprsLargePacketMode)
        return DataMode::GprsLargePacket;
    if (modeName == SmsFormatMode)
        return DataMode::SmsFormat;
    if (modeName == CoexistTransparentMode)
        return DataMode::CoexistTransparent;
    if (modeName == CoexistFormatMode)
        return DataMode::CoexistFormat;
    return DataMode::Other;
}

ModuleFraming FramingOf(const TextTable& store) {
    return {store[Slot::PassiveMode] == OnText, DataModeOf(store[Slot::ApplicationMode])};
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

std::optional<MessageKind> KindOf(QStringView text) {
    for (MessageKind kind : {MessageKind::GprsTransparent, MessageKind::GprsFormat,
                             MessageKind::Sms7Bit, MessageKind::Sms8Bit}) {
        if (text == KindText(kind))
            return kind;
    }
    return std::nullopt;
}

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
