#include "main/SetAllRows.h"

#include "core/StoreSlots.h"
#include "main/ChildWindows.h"
#include "pages/ChangeMark.h"
#include "pages/GprsServerChoice.h"
#include "pages/GroupNumberBox.h"
#include "pages/SmsChannelPage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <initializer_list>

namespace mv47 {

namespace {

using Taker = std::function<std::optional<QString>(const SetAllSource&)>;

// The serial setting's text: the baud rate as six digits, directly followed by the format.
constexpr int BaudDigits = 6;

template <class Control> Control* Find(const SetAllSource& source, const char* name) {
    return source.page.findChild<Control*>(QLatin1String(name));
}

// The control `name` when it is marked red, else null.
template <class Control> Control* Marked(const SetAllSource& source, const char* name) {
    Control* control = Find<Control>(source, name);
    return control != nullptr && IsMarked(control) ? control : nullptr;
}

bool AnyMarked(const SetAllSource& source, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (Marked<QWidget>(source, name) != nullptr)
            return true;
    }
    return false;
}

QString OnOff(bool on) {
    return on ? OnText : OffText;
}

// A text box's text.
Taker Text(const char* name) {
    return [name](const SetAllSource& source) -> std::optional<QString> {
        if (const auto* box = Marked<QLineEdit>(source, name))
            return box->text();
        return std::nullopt;
    };
}

// A drop-down list's selected text.
Taker ListText(const char* name) {
    return [name](const SetAllSource& source) -> std::optional<QString> {
        if (const auto* list = Marked<QComboBox>(source, name))
            return list->currentText();
        return std::nullopt;
    };
}

// A check box: "开启" when ticked, else "关闭".
Taker Switch(const char* name) {
    return [name](const SetAllSource& source) -> std::optional<QString> {
        if (const auto* box = Marked<QAbstractButton>(source, name))
            return OnOff(box->isChecked());
        return std::nullopt;
    };
}

// The SMS identification content: as many digit pairs as the identification length (slot 6,
// already taken by the row before) says.
std::optional<QString> IdentificationContentOf(const SetAllSource& source) {
    if (const auto* box = Marked<QLineEdit>(source, "Text2"))
        return IdentificationContent(box->text(), source.store[Slot::SmsIdLength]);
    return std::nullopt;
}

// The GPRS page's server option: the server type of the selected one.
std::optional<QString> ServerTypeOfOptions(const SetAllSource& source) {
    if (!AnyMarked(source, {"Option1", "Option3", "Option2"}))
        return std::nullopt;
    const std::pair<const char*, ServerChoice> options[] = {
        {"Option1", ServerChoice::OwnServer},
        {"Option3", ServerChoice::PublicServer1},
        {"Option2", ServerChoice::PublicServer2},
    };
    for (const auto& [name, choice] : options) {
        const auto* option = Find<QAbstractButton>(source, name);
        if (option != nullptr && option->isChecked())
            return ServerTypeOf(choice);
    }
    return std::nullopt; // none selected: nothing to take
}

// The group number box as eight hex digits (out of range: the message, the box and 0).
std::optional<QString> GroupNumberOf(const SetAllSource& source) {
    if (auto* box = Marked<QLineEdit>(source, "Text3"))
        return TakeGroupNumberBox(*box, source.prompts);
    return std::nullopt;
}

// The serial channel page's baud rate and format, taken like every other row only when one of
// the two lists is red: an unopened page holds its initial 9600 and N,8,1, which must not
// overwrite a setting nobody changed.
std::optional<QString> SerialSettingOf(const SetAllSource& source) {
    if (!AnyMarked(source, {"Combo2", "Combo3"}))
        return std::nullopt;
    const auto* baud = Find<QComboBox>(source, "Combo2");
    const auto* format = Find<QComboBox>(source, "Combo3");
    if (baud == nullptr || format == nullptr || baud->currentIndex() < 0 ||
        format->currentIndex() < 0)
        return std::nullopt; // no complete choice: the store keeps its setting
    return baud->currentText().rightJustified(BaudDigits, QLatin1Char('0')) + format->currentText();
}

// The serial channel page's mode: "开启" for passive.
std::optional<QString> PassiveModeOf(const SetAllSource& source) {
    if (!AnyMarked(source, {"Option1", "Option2"}))
        return std::nullopt;
    const auto* passive = Find<QAbstractButton>(source, "Option2");
    return OnOff(passive != nullptr && passive->isChecked());
}

std::vector<SetAllRow> BuildRows() {
    const QString& sms = ChildName::SmsChannel;
    const QString& gprs = ChildName::GprsChannel;
    const QString& serial = ChildName::SerialChannel;
    const QString& mode = ChildName::AddressMode;
    const QString& basic = ChildName::BasicApplication;
    return {
        {QStringLiteral("000451"), Slot::SmsSecurity, sms, Switch("Check1")},
        {QStringLiteral("000452"), Slot::SmsIdStart, sms, Text("Text6")},
        {QStringLiteral("000453"), Slot::SmsIdLength, sms, Text("Text1")},
        {QStringLiteral("000454"), Slot::SmsIdContent, sms, IdentificationContentOf},
        {QStringLiteral("000801"), Slot::NetworkMode, gprs, ListText("Combo1")},
        {QStringLiteral("000802"), Slot::MainServerIp, gprs, Text("Text7")},
        {QStringLiteral("000803"), Slot::MainServerPort, gprs, Text("Text6")},
        {QStringLiteral("000804"), Slot::MainDomain, gprs, Text("Text10")},
        {QStringLiteral("000805"), Slot::ChannelMode, gprs, ListText("Combo2")},
        {QStringLiteral("000806"), Slot::BackupServerIp, gprs, Text("Text9")},
        {QStringLiteral("000807"), Slot::BackupServerPort, gprs, Text("Text8")},
        {QStringLiteral("000808"), Slot::BackupDomain, gprs, Text("Text11")},
        {QStringLiteral("00080B"), Slot::RegisterFailures, gprs, Text("Text13")},
        {QStringLiteral("00080C"), Slot::IntervalTime, gprs, Text("Text12")},
        {QStringLiteral("00080D"), Slot::FailureCount, gprs, Text("Text5")},
        {QStringLiteral("00080E"), Slot::HeartbeatTime, gprs, Text("Text4")},
        {QStringLiteral("000813"), Slot::ServerType, gprs, ServerTypeOfOptions},
        {QStringLiteral("000D01"), Slot::IdentityAddress, gprs, Text("Text1")},
        {QStringLiteral("000D03"), Slot::GroupNumber, gprs, GroupNumberOf},
        {QStringLiteral("000E00"), Slot::SerialSetting, serial, SerialSettingOf},
        {QStringLiteral("000E01"), Slot::PassiveMode, serial, PassiveModeOf},
        {QStringLiteral("000E02"), Slot::PassiveAddress, serial, Text("Text1")},
        {QStringLiteral("000F02"), Slot::ApplicationMode, mode, ListText("Combo1")},
        {QStringLiteral("000F03"), Slot::TargetAddress, mode, Text("Text4")},
        {QStringLiteral("000F04"), Slot::StartPosition, mode, Text("Text2")},
        {QStringLiteral("000F05"), Slot::AddressLength, mode, Text("Text1")},
        {QStringLiteral("000F06"), Slot::GroupMaximum, mode, Text("Text3")},
        {QStringLiteral("000F07"), Slot::AddressType, mode, ListText("Combo2")},
        {QStringLiteral("000F08"), Slot::DefaultPhone, mode, Text("Text5")},
        {QStringLiteral("000F09"), Slot::BalanceEnquiry, basic, Switch("Check1")},
        {QStringLiteral("000F0A"), Slot::RemoteSmsChange, basic, Switch("Check3")},
        {QStringLiteral("000F0B"), Slot::RemoteGprsChange, basic, Switch("Check4")},
        {QStringLiteral("000F0C"), Slot::LoopbackTest, basic, Switch("Check2")},
    };
}

} // namespace

const std::vector<SetAllRow>& SetAllRows() {
    static const std::vector<SetAllRow> rows = BuildRows();
    return rows;
}

} // namespace mv47
