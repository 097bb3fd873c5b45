/*
 * Tests the value checks made before a write, through three routes: a page's own set button, Set
 * all with a red control, and the wizard's finish. CheckRig fills the store as a complete read
 * would leave it, opens the port and builds pages on first request. Each FieldCheck case types one
 * text into one box, takes its route and runs the clock for 20 s. It then expects either exactly
 * one message and no frame, or a frame carrying the given value bytes. Further tests cover a store
 * emptied from one read index on, hidden rows that show stored values once revealed, box
 * validators, and the invalid-address sign.
 */
#include "MainRig.h"
#include "core/StoreSlots.h"
#include "main/MainTexts.h"
#include "main/SetAll.h"
#include "main/WizardFlow.h"
#include "main/WizardModePage.h"
#include "main/WizardServerPage.h"
#include "pages/AddressModePage.h"
#include "pages/BasicAppPage.h"
#include "pages/GprsChannelPage.h"
#include "pages/InvalidAddressMark.h"
#include "pages/SerialChannelPage.h"
#include "pages/SmsChannelPage.h"
#include "protocol/ParamTable.h"
#include "protocol/ParamText.h"
#include "support/SentFrames.h"
#include "support/WidgetLookup.h"
#include "support/WriteListing.h"

#include <QLabel>
#include <QLineEdit>
#include <QValidator>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace mv47::test {
namespace {

using namespace Qt::StringLiterals;

// A store as a complete read of a module with its own server, fixed mode and passive line leaves
// it: every field of every page shows a value the module takes.
const std::pair<int, const char16_t*> ReadStore[] = {
    {Slot::SmsSecurity, u"开启"},
    {Slot::SmsIdStart, u"3"},
    {Slot::SmsIdLength, u"2"},
    {Slot::SmsIdContent, u"4F600000"},
    {Slot::NetworkMode, u"UDP"},
    {Slot::MainServerIp, u"10.0.0.1"},
    {Slot::MainServerPort, u"5000"},
    {Slot::MainDomain, u"a.cn"},
    {Slot::ChannelMode, u"主备通道"},
    {Slot::BackupServerIp, u"10.0.0.2"},
    {Slot::BackupServerPort, u"6000"},
    {Slot::BackupDomain, u"b.cn"},
    {Slot::RegisterFailures, u"5"},
    {Slot::IntervalTime, u"40"},
    {Slot::FailureCount, u"6"},
    {Slot::HeartbeatTime, u"90"},
    {Slot::ServerType, u"自建"},
    {Slot::IdentityAddress, u"300"},
    {Slot::InternalCode, u"1"},
    {Slot::GroupNumber, u"0000012C"},
    {Slot::SerialSetting, u"009600N,8,1"},
    {Slot::PassiveMode, u"开启"},
    {Slot::PassiveAddress, u"7"},
    {Slot::ApplicationMode, u"GPRS透明固定"},
    {Slot::TargetAddress, u"1000"},
    {Slot::StartPosition, u"2"},
    {Slot::AddressLength, u"3"},
    {Slot::GroupMaximum, u"10"},
    {Slot::AddressType, u"BCD"},
    {Slot::DefaultPhone, u"13800001111"},
    {Slot::BalanceEnquiry, u"开启"},
    {Slot::RemoteSmsChange, u"开启"},
    {Slot::RemoteGprsChange, u"关闭"},
    {Slot::LoopbackTest, u"开启"},
};

// The five settings pages, Set all and the wizard on one set of services, the port open.
struct CheckRig : ServicesRig {
    // Owned here and built lazily by Page. Pages from Page are unfilled; FilledPage fills them
    // from the store.
    std::map<QString, std::unique_ptr<SettingsPage>> pages;
    // Only the page source is set; the save source keeps its default.
    SetAll setAll{services, PageSources()};
    // The wizard on the same services and store, with empty sources.
    WizardFlow wizard{services, {}};

    CheckRig() {
        // Loads ReadStore before opening the port, so each page filled later shows the values the
        // module takes.
        state.LinkTask = TaskCode::Connected;
        for (const auto& [slot, text] : ReadStore)
            ReadParamText(state.Params, slot, QString::fromUtf16(text));
        EXPECT_TRUE(OpenPort());
    }
    SetAllSources PageSources() {
        SetAllSources sources;
        sources.page = [this](const QString& name) { return Page(name); };
        return sources;
    }
    // Any name other than Form8 to Form11, Form12 included, builds the SMS page.
    SettingsPage* Page(const QString& name) {
        std::unique_ptr<SettingsPage>& page = pages[name];
        if (!page) {
            if (name == QLatin1String("Form8"))
                page = std::make_unique<AddressModePage>(services);
            else if (name == QLatin1String("Form9"))
                page = std::make_unique<BasicAppPage>(services);
            else if (name == QLatin1String("Form10"))
                page = std::make_unique<SerialChannelPage>(services);
            else if (name == QLatin1String("Form11"))
                page = std::make_unique<GprsChannelPage>(services);
            else
                page = std::make_unique<SmsChannelPage>(services);
        }
        return page.get();
    }
    // The page as its activation shows it: filled from the store.
    SettingsPage* FilledPage(const char* name) {
        SettingsPage* page = Page(QLatin1String(name));
        page->UpdataChange();
        return page;
    }
    // Advances the clock by ms and returns the frames the port wrote meanwhile.
    std::vector<SentFrame> Run(qint64 ms) { return RunLogged(clock, port, ms); }
};

// Where the text is typed and what carries it to the module.
enum class Path { PageSet, SetAll, Wizard };

struct CheckCase {
    const char* name;
    Path path;
    const char* window; // the page, or "Form6"/"Form7" of the wizard
    const char* box;
    const char* text;
    // An empty text means the case expects no message and a frame with id and valueBytes.
    const char16_t* message; // empty: no message, and the frame below is sent
    const char* id = "";
    const char* valueBytes = "";
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class FieldCheck : public ::testing::TestWithParam<CheckCase> {};

// Each case types one text into one box, takes its route, runs the clock and checks the single
// message or the sent value bytes.
TEST_P(FieldCheck, RefusesWithOneMessageOrSendsTheValue) {
    const CheckCase& c = GetParam();
    CheckRig rig;
    QWidget* window = nullptr;
    if (c.path == Path::Wizard) {
        // Both wizard windows are filled before typing, so the window not typed into keeps store
        // values for the finish.
        rig.wizard.Form6()->ShowData();
        rig.wizard.Form7()->ShowData();
        window = QLatin1String(c.window) == QLatin1String("Form6")
                     ? static_cast<QWidget*>(rig.wizard.Form6())
                     : static_cast<QWidget*>(rig.wizard.Form7());
    } else {
        window = rig.FilledPage(c.window);
    }
    QLineEdit* box = Edit(window, c.box);
    ASSERT_NE(box, nullptr) << c.box;
    // Typed after the fill, so the typed text replaces the stored one and, on the pages, turns the
    // box red.
    box->setText(QString::fromUtf8(c.text));

    switch (c.path) {
    case Path::PageSet:
        Click(window, "Command3");
        break;
    case Path::SetAll:
        rig.setAll.Run();
        break;
    case Path::Wizard:
        rig.wizard.Finish();
        break;
    }
    // 20 s of clock covers a whole Set all run as well as a single page write.
    const auto log = rig.Run(20000);

    const QString message = QString::fromUtf16(c.message);
    // A refusal must come as exactly one message with nothing sent.
    if (!message.isEmpty()) {
        EXPECT_EQ(rig.prompts.Messages(), QStringList{message});
        EXPECT_TRUE(log.empty()) << "nothing is sent";
        return;
    }
    // Every frame with this identifier must carry the value bytes, and at least one such frame
    // must go out.
    bool found = false;
    for (const SentFrame& sent : log) {
        if (sent.id == QLatin1String(c.id)) {
            found = true;
            EXPECT_EQ(ValueBytesOf(sent.frame), QLatin1String(c.valueBytes));
        }
    }
    EXPECT_TRUE(found) << c.id << " is sent";
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldCheck,
    ::testing::Values(
        CheckCase{"HeartbeatAbove255", Path::PageSet, "Form11", "Text4", "600",
                  u"心跳时间应在0到255之间！"},
        CheckCase{"HeartbeatEmpty", Path::PageSet, "Form11", "Text4", "",
                  u"心跳时间应在0到255之间！"},
        CheckCase{"HeartbeatHighest", Path::PageSet, "Form11", "Text4", "255", u"", "00080E", "FF"},
        CheckCase{"MainPortAboveAWord", Path::PageSet, "Form11", "Text6", "65536",
                  u"主端口应在0到65535之间！"},
        CheckCase{"MainAddressNotDotted", Path::PageSet, "Form11", "Text7", "10.0.0",
                  u"主服务IP应为形如192.168.1.1的IP地址！"},
        CheckCase{"MainAddressPartAbove255", Path::PageSet, "Form11", "Text7", "192.168.1.256",
                  u"主服务IP应为形如192.168.1.1的IP地址！"},
        CheckCase{"MainAddressWithLeadingZeros", Path::PageSet, "Form11", "Text7",
                  "192.168.001.010", u"", "000802", "C0 A8 01 0A"},
        CheckCase{"IdentityNotANumber", Path::PageSet, "Form11", "Text1", "12a",
                  u"身份地址应在0到65535之间！"},
        CheckCase{"GroupNumberEmpty", Path::PageSet, "Form11", "Text3", "",
                  u"组号应在0到4294967295之间！"},
        CheckCase{"SmsLengthZeroLeavesNoContent", Path::PageSet, "Form12", "Text1", "0",
                  u"识别长度应在1到4之间！\n识别内容应为十六进制数字！"},
        CheckCase{"SmsContentOddDigits", Path::PageSet, "Form12", "Text2", "4F6",
                  u"识别内容应为偶数个十六进制数字（每两位一个字节）！"},
        CheckCase{"ChineseDomain", Path::PageSet, "Form11", "Text10", "中文.cn",
                  u"主域名只能包含英文字母、数字和符号，模块无法保存中文等其他字符！"},
        CheckCase{"SetAllRedChineseDomain", Path::SetAll, "Form11", "Text11", "备份.cn",
                  u"备域名只能包含英文字母、数字和符号，模块无法保存中文等其他字符！"},
        CheckCase{"WizardChineseDomain", Path::Wizard, "Form7", "Text4", "模块.cn",
                  u"主域名只能包含英文字母、数字和符号，模块无法保存中文等其他字符！"},
        CheckCase{"SmsStartEmpty", Path::PageSet, "Form12", "Text6", "",
                  u"开始位置应在0到255之间！"},
        CheckCase{"PassiveAddressAboveAWord", Path::PageSet, "Form10", "Text1", "70000",
                  u"被动地址应在0到65535之间！"},
        CheckCase{"TargetAddressNotANumber", Path::PageSet, "Form8", "Text4", "x",
                  u"目标地址应在0到65535之间！"},
        CheckCase{"TargetAddressHighest", Path::PageSet, "Form8", "Text4", "65535", u"", "000F03",
                  "FF FF"},
        CheckCase{"SetAllRedHeartbeatAbove255", Path::SetAll, "Form11", "Text4", "600",
                  u"心跳时间应在0到255之间！"},
        CheckCase{"SetAllRedHeartbeat", Path::SetAll, "Form11", "Text4", "200", u"", "00080E",
                  "C8"},
        CheckCase{"SetAllRedPortEmpty", Path::SetAll, "Form11", "Text8", "",
                  u"备端口应在0到65535之间！"},
        CheckCase{"WizardIdentityAboveAWord", Path::Wizard, "Form7", "Text1", "70000",
                  u"所填写的身份地址应在0到65535之间！"},
        CheckCase{"WizardBadAddress", Path::Wizard, "Form7", "Text2", "10.0.0.300",
                  u"警告，输入的IP地址非法，退出设置地址！"},
        CheckCase{"WizardTargetEmptiedAfterItsWindow", Path::Wizard, "Form6", "Text4", "",
                  u"所填写数据出错了！"},
        CheckCase{"WizardIdentity", Path::Wizard, "Form7", "Text1", "4660", u"", "000D01",
                  "12 34"}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// A read that ended at the identity address (start-up read index 20) leaves it and everything
// read after it empty.
void LoseTheReadFromTheIdentityOn(SharedState& state) {
    // Empties the store text of each parameter whose start-up read index is 20 or more, except the
    // main domain.
    for (const ParamSpec& param : ParamTable()) {
        if (param.startupRead >= 20 && param.slot != Slot::MainDomain)
            ReadParamText(state.Params, param.slot, {});
    }
}

TEST(IncompleteRead, PageSetSendsNothingAndNamesTheUnreadFields) {
    CheckRig rig;
    // The store is emptied from the identity address on before any page is filled.
    LoseTheReadFromTheIdentityOn(rig.state);
    SettingsPage* gprs = rig.FilledPage("Form11");
    Click(gprs, "Command3");
    EXPECT_TRUE(rig.Run(5000).empty());
    // The GPRS page names only its identity address, the first unread field it checks.
    EXPECT_EQ(rig.prompts.Messages(), QStringList{u"身份地址应在0到65535之间！"_s});

    SettingsPage* mode = rig.FilledPage("Form8");
    // Clears the earlier message so the address mode page's message is checked alone.
    rig.prompts.Clear();
    Click(mode, "Command3");
    EXPECT_TRUE(rig.Run(5000).empty());
    EXPECT_EQ(rig.prompts.Messages(), QStringList{u"目标地址应在0到65535之间！"_s});
}

TEST(IncompleteRead, SetAllSendsNothingAndNamesEveryUnreadParameter) {
    CheckRig rig;
    LoseTheReadFromTheIdentityOn(rig.state);
    // A snapshot of the store, to show that a refused Set all changes nothing.
    const TextTable before = ParamTexts(rig.state.Params);
    rig.setAll.Run();
    EXPECT_TRUE(rig.Run(20000).empty());
    // One message lists every unread parameter, in list order.
    EXPECT_EQ(rig.prompts.Messages(),
              QStringList{MainTexts::SetAllUnwritable(
                  {u"身份地址"_s, u"组号"_s, u"波特率"_s, u"被动模式"_s, u"被动地址"_s,
                   u"串口地址模式"_s, u"目标地址"_s, u"开始位置"_s, u"地址长度"_s, u"组内最大数"_s,
                   u"地址类型"_s, u"默认手机号"_s, u"话费查询"_s, u"远程参数短信修改"_s,
                   u"远程参数GPRS修改"_s, u"回测测试"_s})});
    EXPECT_EQ(ParamTexts(rig.state.Params), before);
    // The task code never switches to the Set-all write.
    EXPECT_NE(rig.state.LinkTask, TaskCode::SetAllWrite);
}

TEST(HiddenRows, ShowTheStoredValuesOnceTheirChoiceShowsThem) {
    CheckRig rig;
    // These stored choices hide the rows that depend on them when the pages are filled.
    ReadParamText(rig.state.Params, Slot::PassiveMode, OffText);
    ReadParamText(rig.state.Params, Slot::SmsSecurity, OffText);
    ReadParamText(rig.state.Params, Slot::ServerType, QStringLiteral(u"岚蔚"));

    SettingsPage* serial = rig.FilledPage("Form10");
    // Text1 is hidden while the passive choice is off.
    EXPECT_FALSE(Shown(serial, "Text1"));
    Click(serial, "Option2"); // 被动模式
    EXPECT_TRUE(Shown(serial, "Text1"));
    // Once shown, the row holds the stored 7.
    EXPECT_EQ(Edit(serial, "Text1")->text(), QStringLiteral("7"));

    SettingsPage* sms = rig.FilledPage("Form12");
    Click(sms, "Check1"); // 安全策略使能
    EXPECT_EQ(Edit(sms, "Text6")->text(), QStringLiteral("3"));
    EXPECT_EQ(Edit(sms, "Text1")->text(), QStringLiteral("2"));
    // The stored "4F600000" is shown cut to the stored length of 2 bytes.
    EXPECT_EQ(Edit(sms, "Text2")->text(), QStringLiteral("4F60"));
    EXPECT_EQ(Find<QLabel>(sms, "Label5")->text(), QStringLiteral(u"将发送：4F60"));

    SettingsPage* gprs = rig.FilledPage("Form11");
    // Choosing the own server shows the server rows with the stored main IP and backup domain.
    Click(gprs, "Option1"); // 自建服务器
    EXPECT_EQ(Edit(gprs, "Text7")->text(), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(Edit(gprs, "Text11")->text(), QStringLiteral("b.cn"));
}

TEST(Typing, BoxesAcceptOnlyWhatTheirParameterHolds) {
    CheckRig rig;
    // Intermediate and Acceptable both count as accepted; only Invalid refuses a keystroke.
    const auto accepts = [](QLineEdit* box, const char* text) {
        QString typed = QString::fromUtf8(text);
        int position = 0;
        return box->validator()->validate(typed, position) != QValidator::Invalid;
    };
    SettingsPage* gprs = rig.Page(QStringLiteral("Form11"));
    EXPECT_TRUE(accepts(Edit(gprs, "Text4"), "255"));
    EXPECT_FALSE(accepts(Edit(gprs, "Text4"), "2555")) << "three digits at most";
    // Digits only, so a letter is refused.
    EXPECT_FALSE(accepts(Edit(gprs, "Text4"), "1a"));
    EXPECT_TRUE(accepts(Edit(gprs, "Text6"), "65535"));
    // A partial address such as "192.168." is Intermediate and accepted while typing.
    EXPECT_TRUE(accepts(Edit(gprs, "Text7"), "192.168."));
    EXPECT_TRUE(accepts(Edit(gprs, "Text7"), "192.168.1.254"));
    // What was typed stays as typed; the check before a write refuses what is no address.
    EXPECT_TRUE(accepts(Edit(gprs, "Text7"), "192.168.1.256"));
    EXPECT_TRUE(accepts(Edit(gprs, "Text7"), "192.168.001.010"));
    // A fifth part or letters are refused outright.
    EXPECT_FALSE(accepts(Edit(gprs, "Text7"), "1.2.3.4.5"));
    EXPECT_FALSE(accepts(Edit(gprs, "Text7"), "a.b"));
    SettingsPage* sms = rig.Page(QStringLiteral("Form12"));
    // Hex digits are accepted in either case.
    EXPECT_TRUE(accepts(Edit(sms, "Text2"), "4f60597D"));
    EXPECT_FALSE(accepts(Edit(sms, "Text2"), "4G"));
    SettingsPage* mode = rig.Page(QStringLiteral("Form8"));
    EXPECT_FALSE(accepts(Edit(mode, "Text5"), "138000011112")) << "eleven digits at most";
    // The wizard's address box takes a full address as well.
    EXPECT_TRUE(accepts(Edit(rig.wizard.Form7(), "Text2"), "10.0.0.1"));
}

// A typed text that is no address keeps its text and shows the sign in its box, in the pages and
// the wizard alike; the sign goes when the text becomes an address, and an empty box has none.
TEST(Typing, AnAddressBoxShowsWhenItsTextIsNoAddress) {
    // One address box from the GPRS page and one from the wizard, run through the same texts.
    CheckRig rig;
    QLineEdit* boxes[] = {Edit(rig.Page(QStringLiteral("Form11")), "Text7"),
                          Edit(rig.wizard.Form7(), "Text2")};
    // Each text is paired with whether the box must show the invalid-address sign. A partial or
    // out-of-range address shows it, while an empty box or one with leading zeros does not.
    const std::pair<const char*, bool> texts[] = {
        {"192.168.1.256", true},    {"192.168.", true}, {"192.168.1.10", false}, {"", false},
        {"192.168.001.010", false}, {"1.2.3", true},
    };
    for (QLineEdit* box : boxes) {
        for (const auto& [text, invalid] : texts) {
            box->setText(QLatin1String(text));
            // The box keeps the text exactly as typed, even when it is no address.
            EXPECT_EQ(box->text(), QLatin1String(text));
            EXPECT_EQ(ShowsInvalidAddress(box), invalid) << text;
        }
    }
}

} // namespace
} // namespace mv47::test
