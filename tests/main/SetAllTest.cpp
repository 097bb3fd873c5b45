/*
 * Tests the Set-all job. A rig of services with a scripted clock, port and module builds the five
 * settings pages on first request and shows a real wait box between WriteBegan and WriteEnded.
 * Each test fills the store from Stored, optionally edits controls so they turn red, calls Run()
 * and then advances the scripted clock. It then checks the frames written and their times, the
 * store texts, the prompts and the wait-box counters. Cases cover a full write, a read-back at the
 * fast pace, red controls taken into the store, the closed-port path, retries of an unanswered
 * item, a stop from the wait box, and a value too long for a frame.
 */
#include "main/SetAll.h"
#include "MainProbe.h"
#include "MainRig.h"
#include "core/StoreSlots.h"
#include "main/WaitBox.h"
#include "pages/AddressModePage.h"
#include "pages/BasicAppPage.h"
#include "pages/ChangeMark.h"
#include "pages/GprsChannelPage.h"
#include "pages/PageWidgets.h"
#include "pages/SerialChannelPage.h"
#include "pages/SmsChannelPage.h"
#include "protocol/CommandFrame.h"
#include "protocol/ParamTable.h"
#include "protocol/ParamText.h"
#include "support/SentFrames.h"
#include "support/WriteListing.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace mv47::test {
namespace {

// Prefix of the failure message; the unanswered-item test appends the unanswered and written parts
// to it.
const QString SetFailed = QStringLiteral(u"设置失败！");
// What Set all says with the port closed, the store having gone into the (scripted) file.
const QString OfflineNotice = QStringLiteral(u"未连接模块，参数只保存到参数文件中！");

// One row of the Set-all list as the store holds it before the run, and the value bytes its
// write frame carries.
struct StoredItem {
    // Parameter identifier, compared with the identifier of each logged frame and used to find the
    // list entry.
    const char* id;
    int slot;
    // Store text, loaded through ReadParamText and expected back unchanged after a run.
    const char16_t* text;
    // Compared with ValueBytesOf of the frame. For example, "5000" gives "13 88" because 5000 =
    // 0x1388, and "a.cn" gives a length byte 04 followed by the bytes of 'a', '.', 'c' and 'n'.
    const char* valueBytes; // spaced hex
};

// A store that differs from the module's factory values wherever the codec allows, so every
// write shows. The serial setting stays the line the test port speaks.
const StoredItem Stored[] = {
    {"000451", Slot::SmsSecurity, u"开启", "01"},
    {"000452", Slot::SmsIdStart, u"3", "03"},
    {"000453", Slot::SmsIdLength, u"2", "02"},
    {"000454", Slot::SmsIdContent, u"4F60", "4F 60"},
    {"000801", Slot::NetworkMode, u"UDP", "01"},
    {"000802", Slot::MainServerIp, u"10.0.0.1", "0A 00 00 01"},
    {"000803", Slot::MainServerPort, u"5000", "13 88"},
    {"000804", Slot::MainDomain, u"a.cn", "04 61 2E 63 6E"},
    {"000805", Slot::ChannelMode, u"主备通道", "01"},
    {"000806", Slot::BackupServerIp, u"10.0.0.2", "0A 00 00 02"},
    {"000807", Slot::BackupServerPort, u"6000", "17 70"},
    {"000808", Slot::BackupDomain, u"b.cn", "04 62 2E 63 6E"},
    {"00080B", Slot::RegisterFailures, u"5", "05"},
    {"00080C", Slot::IntervalTime, u"40", "28"},
    {"00080D", Slot::FailureCount, u"6", "06"},
    {"00080E", Slot::HeartbeatTime, u"90", "5A"},
    {"000813", Slot::ServerType, u"岚蔚", "01"},
    {"000D01", Slot::IdentityAddress, u"300", "01 2C"},
    {"000D03", Slot::GroupNumber, u"0000012C", "00 00 01 2C"},
    {"000E00", Slot::SerialSetting, u"009600N,8,1", "00 06"},
    {"000E01", Slot::PassiveMode, u"开启", "01"},
    {"000E02", Slot::PassiveAddress, u"7", "00 07"},
    {"000F02", Slot::ApplicationMode, u"GPRS透明固定", "09"},
    {"000F03", Slot::TargetAddress, u"1000", "03 E8"},
    {"000F04", Slot::StartPosition, u"2", "02"},
    {"000F05", Slot::AddressLength, u"3", "03"},
    {"000F06", Slot::GroupMaximum, u"10", "0A"},
    {"000F07", Slot::AddressType, u"BCD", "02"},
    {"000F08", Slot::DefaultPhone, u"13800001111", "01 38 00 00 11 11"},
    {"000F09", Slot::BalanceEnquiry, u"开启", "01"},
    {"000F0A", Slot::RemoteSmsChange, u"开启", "01"},
    {"000F0B", Slot::RemoteGprsChange, u"关闭", "00"},
    {"000F0C", Slot::LoopbackTest, u"开启", "01"},
};
// Thirty-three rows. The order of Stored is also the expected order of the writes, because
// StoredIds is compared with the logged ids in order.
constexpr int ItemTotal = int(std::size(Stored));

// Set all on the tool's services, with the five settings pages built on first use (as the main
// window builds them, hidden) and a real wait box whose stop reaches Set all.
struct SetAllRig : ServicesRig {
    // Owned here and keyed by form name; Page fills it lazily, so a test only builds pages that it
    // or Set all asks for.
    std::map<QString, std::unique_ptr<SettingsPage>> pages;
    // Counts calls of the save source handed to SetAll; that source always reports success.
    int saves = 0;
    int waitBoxShows = 0;
    int waitBoxHides = 0;
    // A QPointer, so it turns null if the wait box is destroyed elsewhere, as can happen after the
    // stop test closes it.
    QPointer<WaitBox> waitBox;
    // The second argument holds the sources Set all pulls from: a page lookup by form name and a
    // save callback. Both lambdas use members declared above, which are initialised first.
    SetAll setAll{services,
                  {[this](const QString& name) { return Page(name); },
                   [this] {
                       ++saves;
                       return true;
                   }}};

    // Connects the wait-box handlers before any Run, so the first WriteBegan is already counted.
    SetAllRig() {
        QObject::connect(&setAll, &SetAll::WriteBegan, [this] { ShowWaitBox(); });
        // Counts every WriteEnded and hides the box only if it still exists.
        QObject::connect(&setAll, &SetAll::WriteEnded, [this] {
            ++waitBoxHides;
            if (waitBox)
                waitBox->hide();
        });
        // Connected is the state Set all starts from; the closed-port test expects it to stay
        // Connected.
        state.LinkTask = TaskCode::Connected;
        // Loads every Stored row, so each test starts from the same store.
        for (const StoredItem& item : Stored)
            ReadParamText(state.Params, item.slot, QString::fromUtf16(item.text));
    }
    // Deleting a null QPointer does nothing, which covers a box that was never shown or was
    // already destroyed.
    ~SetAllRig() { delete waitBox; }

    // operator[] inserts an empty pointer on the first lookup, so each page is built at most once.
    // A name MakePage refuses stays null and is tried again on the next call.
    SettingsPage* Page(const QString& name) {
        std::unique_ptr<SettingsPage>& page = pages[name];
        if (!page)
            page = MakePage(name);
        return page.get();
    }
    // Maps the five form names to their page types. Any other name records a test failure and
    // yields null.
    std::unique_ptr<SettingsPage> MakePage(const QString& name) {
        if (name == QLatin1String("Form8"))
            return std::make_unique<AddressModePage>(services);
        if (name == QLatin1String("Form9"))
            return std::make_unique<BasicAppPage>(services);
        if (name == QLatin1String("Form10"))
            return std::make_unique<SerialChannelPage>(services);
        if (name == QLatin1String("Form11"))
            return std::make_unique<GprsChannelPage>(services);
        if (name == QLatin1String("Form12"))
            return std::make_unique<SmsChannelPage>(services);
        ADD_FAILURE() << "no page " << name.toStdString();
        return nullptr;
    }
    // The first WriteBegan creates the box and later ones reuse it, so waitBoxShows counts show
    // calls, not boxes.
    void ShowWaitBox() {
        ++waitBoxShows;
        if (!waitBox)
            waitBox = new WaitBox(services);
        waitBox->show();
    }

    // The frames written while the clock runs `ms` forward, with their times.
    using Sent = SentFrame;
    // Advances the rig's clock by ms and returns the frames the rig's port wrote meanwhile, with
    // their times.
    std::vector<Sent> Run(qint64 ms) { return RunLogged(clock, port, ms); }

    // Controls of every built page that are still red.
    QStringList RedControls() const {
        QStringList red;
        for (const auto& [name, page] : pages) {
            for (const QWidget* control : page->findChildren<QWidget*>()) {
                if (IsMarked(control))
                    red << name + QLatin1Char('.') + control->objectName();
            }
        }
        return red;
    }
    // The list entry for an identifier: its value text and its frame's value bytes.
    std::optional<std::pair<QString, QString>> ListEntry(const char* id) const {
        for (const WriteItem& item : MainProbe::WriteItems(setAll)) {
            if (item.id == QLatin1String(id))
                return std::pair{item.value,
                                 ValueBytesOf(MakeWriteCommand(id, item.value).Bytes())};
        }
        return std::nullopt;
    }
};

// The first count identifiers of Stored, in table order.
QStringList StoredIds(int count = ItemTotal) {
    QStringList ids;
    for (int i = 0; i < count; ++i)
        ids << QLatin1String(Stored[i].id);
    return ids;
}

TEST(SetAll, NothingRedWritesAll33ItemsWithTheStoreTextsThenHidesTheWaitBox) {
    SetAllRig rig;
    ASSERT_TRUE(rig.OpenPort());
    rig.setAll.Run();
    // The task code switches as soon as Run returns, before the clock moves.
    EXPECT_EQ(rig.state.LinkTask, TaskCode::SetAllWrite);
    EXPECT_TRUE(rig.session.RepowerPending());
    EXPECT_EQ(rig.waitBoxShows, 1);
    EXPECT_EQ(rig.saves, 1);
    // Set all asked for all five pages even though none had been opened.
    EXPECT_EQ(rig.pages.size(), 5u) << "every page is built to read its controls";
    // The whole list is built up front, before any frame goes out.
    ASSERT_EQ(MainProbe::WriteItems(rig.setAll).size(), ItemTotal);

    // 6000 ms is enough for all 33 items to be written and answered at this pace.
    const auto log = rig.Run(6000);

    ASSERT_EQ(Ids(log), StoredIds());
    // The first frame leaves one sender delay after Run, the clock having started at zero.
    EXPECT_EQ(log.front().at, SetAll::Timing.sender.count());
    for (int i = 0; i < ItemTotal; ++i) {
        SCOPED_TRACE(Stored[i].id);
        // With nothing red, the store keeps its texts and the list carries them unchanged.
        EXPECT_EQ(ParamText(rig.state.Params, Stored[i].slot), QString::fromUtf16(Stored[i].text));
        EXPECT_EQ(MainProbe::WriteItems(rig.setAll)[i].value, QString::fromUtf16(Stored[i].text));
        EXPECT_EQ(quint8(log[i].frame[CommandByte]), WriteCode);
        EXPECT_EQ(ValueBytesOf(log[i].frame), QLatin1String(Stored[i].valueBytes));
    }
    EXPECT_TRUE(rig.prompts.shown.empty()) << "a complete run says nothing";
    EXPECT_EQ(rig.waitBoxHides, 1);
    EXPECT_FALSE(rig.waitBox->isVisible());
    // The probe's AutoWrite equals the number of items once every one has been written.
    EXPECT_EQ(MainProbe::AutoWrite(rig.setAll), ItemTotal);
    EXPECT_FALSE(MainProbe::IsBusy(rig.setAll));
    EXPECT_EQ(rig.state.LinkTask, TaskCode::SetAllWrite) << "the task code stays after the job";
}

// At the fast pace every written value is read back before the wait box hides; a value the
// module holds otherwise is named.
TEST(SetAll, AtTheFastPaceEveryWrittenValueIsReadBackAndAMismatchIsNamed) {
    // Runs once with the module keeping every written value and once with the heartbeat changed
    // before the read-back.
    for (const bool moduleChangesHeartbeat : {false, true}) {
        SCOPED_TRACE(moduleChangesHeartbeat ? "mismatch" : "match");
        SetAllRig rig;
        ASSERT_TRUE(rig.OpenPort());
        // The read-back phase is expected only at the fast pace, so the pace is set before Run.
        rig.link.SetPace(LinkPace::Fast);
        rig.setAll.Run();
        std::vector<SetAllRig::Sent> log;
        // Steps 1 ms at a time until the task code becomes WriteReadBack, stopping at 6000 ms so
        // that a job which never reaches it cannot loop forever.
        while (rig.state.LinkTask != TaskCode::WriteReadBack && rig.clock.Now() < 6000) {
            for (const SetAllRig::Sent& sent : rig.Run(1))
                log.push_back(sent);
        }
        // The wait box is still up when the writes end; it only hides once the read-back is done.
        EXPECT_EQ(rig.waitBoxHides, 0) << "the write ends with its read-back";
        if (moduleChangesHeartbeat) {
            // The heartbeat was written as 90 (0x5A). The module now holds 99, so the read-back
            // should find a difference.
            ASSERT_TRUE(rig.module.SetValue(u"00080E", QByteArray(1, char(99))));
        }
        for (const SetAllRig::Sent& sent : rig.Run(6000))
            log.push_back(sent);

        // 33 write frames followed by 33 read frames.
        ASSERT_EQ(log.size(), 2u * ItemTotal);
        QStringList readBack;
        // The read frames start at index ItemTotal and must follow the same order as the writes.
        for (size_t i = ItemTotal; i < log.size(); ++i) {
            EXPECT_EQ(quint8(log[i].frame[CommandByte]), ReadCode);
            readBack << Ids({log[i]});
        }
        EXPECT_EQ(readBack, StoredIds());
        EXPECT_EQ(rig.waitBoxHides, 1);
        // Only the heartbeat is named, with the module's value first and the written value second.
        const QStringList expected =
            moduleChangesHeartbeat
                ? QStringList{QStringLiteral(u"核对失败：心跳时间 模块为“99”，写入的是“90”")}
                : QStringList{};
        EXPECT_EQ(rig.prompts.Messages(), expected);
    }
}

// A user's edit on one page, and what Set all makes of it.
struct RedCase {
    const char* name;
    const char* form;
    std::function<void(QWidget&)> edit;
    int slot;
    // Loaded into the store before the edit, so a test can tell whether the edit replaced it.
    const char16_t* before; // the store's text before the edit
    // Both the store text and the list entry's value text must equal this after Run.
    const char16_t* after;  // the store's text after Set all
    const char* id;
    // Value bytes of the rebuilt write frame for the list entry, as ListEntry returns them.
    const char* valueBytes;
};

std::function<void(QWidget&)> Type(const char* control, const char* text) {
    return [control, text](QWidget& page) {
        // ASSERT_NE returns from this lambda only, so the caller keeps running after a missing
        // box, but the failure is still recorded.
        QLineEdit* box = page.findChild<QLineEdit*>(QLatin1String(control));
        ASSERT_NE(box, nullptr) << control;
        box->setText(QStringLiteral("x")); // a change, whatever the box held
        box->setText(QString::fromUtf8(text));
    };
}
std::function<void(QWidget&)> Pick(const char* control, const char16_t* entry) {
    return [control, entry](QWidget& page) {
        QComboBox* list = page.findChild<QComboBox*>(QLatin1String(control));
        ASSERT_NE(list, nullptr) << control;
        list->setCurrentIndex(-1); // a change, whatever the list showed
        ASSERT_TRUE(SelectEntry(list, QString::fromUtf16(entry))) << control;
    };
}
std::function<void(QWidget&)> Click(const char* control) {
    return [control](QWidget& page) {
        QAbstractButton* button = page.findChild<QAbstractButton*>(QLatin1String(control));
        ASSERT_NE(button, nullptr) << control;
        button->click();
    };
}
// Applies first and then second to the same page, for edits that depend on an earlier one, such as
// a length typed before the content.
std::function<void(QWidget&)> Both(std::function<void(QWidget&)> first,
                                   std::function<void(QWidget&)> second) {
    return [first, second](QWidget& page) {
        first(page);
        second(page);
    };
}

// Lets gtest print a case by its name, since the std::function member cannot be printed.
void PrintTo(const RedCase& c, std::ostream* os) {
    *os << c.name;
}

class SetAllRedControl : public ::testing::TestWithParam<RedCase> {};

// Each case edits one control on one page, runs Set all with the port closed, and checks that the
// red value reached the store and the list and that the red mark is cleared.
TEST_P(SetAllRedControl, IsTakenIntoTheStoreAndWritten) {
    const RedCase& c = GetParam();
    SetAllRig rig; // port closed: the list is built all the same
    // Sets a known starting text, so an after value equal to the initial one would still show a
    // change.
    ReadParamText(rig.state.Params, c.slot, QString::fromUtf16(c.before));
    SettingsPage* page = rig.Page(QLatin1String(c.form));
    // The edit turns the control red; only red controls are taken into the store.
    c.edit(*page);

    rig.setAll.Run();

    EXPECT_EQ(ParamText(rig.state.Params, c.slot), QString::fromUtf16(c.after));
    const auto entry = rig.ListEntry(c.id);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->first, QString::fromUtf16(c.after));
    EXPECT_EQ(entry->second, QLatin1String(c.valueBytes));
    EXPECT_EQ(MainProbe::WriteItems(rig.setAll).size(), ItemTotal);
    EXPECT_TRUE(rig.RedControls().isEmpty()) << rig.RedControls().join(u' ').toStdString();
    // With the port closed, the only message is the offline notice.
    EXPECT_EQ(rig.prompts.Messages(), QStringList{OfflineNotice});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SetAllRedControl,
    ::testing::Values(
        RedCase{"SmsSecurityTicked", "Form12", Click("Check1"), Slot::SmsSecurity, u"关闭", u"开启",
                "000451", "01"},
        RedCase{"SmsContentCutToTheNewLength", "Form12",
                Both(Type("Text1", "2"), Type("Text2", "4F60597D")), Slot::SmsIdContent,
                u"4F600000", u"4F60", "000454", "4F 60"},
        RedCase{"NetworkModeTcp", "Form11", Pick("Combo1", u"TCP"), Slot::NetworkMode, u"UDP",
                u"TCP", "000801", "00"},
        RedCase{"EmptyDomainIsTheLengthByteAlone", "Form11", Type("Text10", ""), Slot::MainDomain,
                u"a.cn", u"", "000804", "00"},
        RedCase{"OwnServer", "Form11", Click("Option1"), Slot::ServerType, u"岚蔚", u"自建",
                "000813", "00"},
        RedCase{"PublicServer1", "Form11", Click("Option3"), Slot::ServerType, u"岚蔚",
                u"MV47服务器", "000813", "00"},
        RedCase{"PublicServer2", "Form11", Click("Option2"), Slot::ServerType, u"自建", u"岚蔚",
                "000813", "01"},
        RedCase{"GroupNumber300", "Form11", Type("Text3", "300"), Slot::GroupNumber, u"00000001",
                u"0000012C", "000D03", "00 00 01 2C"},
        RedCase{"GroupNumberMaximum", "Form11", Type("Text3", "4294967295"), Slot::GroupNumber,
                u"00000001", u"FFFFFFFF", "000D03", "FF FF FF FF"},
        RedCase{"BaudRate", "Form10", Pick("Combo2", u"19200"), Slot::SerialSetting, u"009600N,8,1",
                u"019200N,8,1", "000E00", "00 08"},
        RedCase{"Format", "Form10", Pick("Combo3", u"E,8,1"), Slot::SerialSetting, u"115200N,8,1",
                u"009600E,8,1", "000E00", "02 06"},
        RedCase{"PassiveMode", "Form10", Click("Option2"), Slot::PassiveMode, u"关闭", u"开启",
                "000E01", "01"},
        RedCase{"ActiveMode", "Form10", Click("Option1"), Slot::PassiveMode, u"开启", u"关闭",
                "000E01", "00"},
        RedCase{"PassiveAddress", "Form10", Type("Text1", "12"), Slot::PassiveAddress, u"7", u"12",
                "000E02", "00 0C"},
        RedCase{"ModeFormatted", "Form8", Pick("Combo1", u"GPRS格式传输"), Slot::ApplicationMode,
                u"GPRS透明回传", u"GPRS格式传输", "000F02", "02"},
        RedCase{"ModeLargePackets", "Form8", Pick("Combo1", u"GPRS大包传输"), Slot::ApplicationMode,
                u"GPRS透明回传", u"GPRS大包传输", "000F02", "03"},
        RedCase{"ModeFixed", "Form8", Pick("Combo1", u"GPRS透明固定"), Slot::ApplicationMode,
                u"GPRS透明回传", u"GPRS透明固定", "000F02", "09"},
        RedCase{"DefaultPhone", "Form8", Type("Text5", "13800001111"), Slot::DefaultPhone,
                u"13912345678", u"13800001111", "000F08", "01 38 00 00 11 11"},
        RedCase{"AddressType", "Form8", Pick("Combo2", u"HEX"), Slot::AddressType, u"BCD", u"HEX",
                "000F07", "01"},
        RedCase{"LoopbackTest", "Form9", Click("Check2"), Slot::LoopbackTest, u"关闭", u"开启",
                "000F0C", "01"},
        RedCase{"RemoteGprsChange", "Form9", Click("Check4"), Slot::RemoteGprsChange, u"关闭",
                u"开启", "000F0B", "01"}),
    [](const ::testing::TestParamInfo<RedCase>& info) { return std::string(info.param.name); });

TEST(SetAll, PublicServer1AndPassiveModeReachTheModule) {
    SetAllRig rig;
    ASSERT_TRUE(rig.OpenPort());
    // Presets the module's server type to 01, so a written 00 can be seen.
    ASSERT_TRUE(rig.module.SetValue(u"000813", QByteArray(1, '\x01')));
    Click("Option3")(*rig.Page(QStringLiteral("Form11")));
    Click("Option2")(*rig.Page(QStringLiteral("Form10")));

    rig.setAll.Run();
    // The store holds the texts of the red controls, the module holds their bytes, and no message
    // appears.
    rig.Run(6000);

    EXPECT_EQ(ParamText(rig.state.Params, Slot::ServerType), QStringLiteral(u"MV47服务器"));
    EXPECT_EQ(ParamText(rig.state.Params, Slot::PassiveMode), OnText);
    EXPECT_EQ(rig.module.Value(u"000813"), QByteArray(1, '\x00'));
    EXPECT_EQ(rig.module.Value(u"000E01"), QByteArray(1, '\x01'));
    EXPECT_TRUE(rig.prompts.shown.empty());
}

// 4294967296 is one more than the largest group number.
TEST(SetAll, GroupNumberOutOfRangeIsToldAndTakenAsZero) {
    SetAllRig rig;
    SettingsPage* form11 = rig.Page(QStringLiteral("Form11"));
    // The group number box is typed out of range, so Set all must complain before anything else.
    Type("Text3", "4294967296")(*form11);
    rig.setAll.Run();
    // The range message comes before the offline notice.
    EXPECT_EQ(
        rig.prompts.Messages(),
        QStringList({QStringLiteral(u"数组的有效值应在0到4294967295之间！\n\r组号将被设置为0!"),
                     OfflineNotice}));
    // The box is rewritten to 0, and the store keeps it as eight hex digits, "00000000".
    EXPECT_EQ(form11->findChild<QLineEdit*>(QStringLiteral("Text3"))->text(), QStringLiteral("0"));
    EXPECT_EQ(ParamText(rig.state.Params, Slot::GroupNumber), QStringLiteral("00000000"));
    EXPECT_TRUE(rig.RedControls().isEmpty());
}

TEST(SetAll, WithThePortClosedOnlyTheStoreTheFileAndTheColoursChange) {
    SetAllRig rig;
    // The serial channel page keeps its initial 9600 and N,8,1: they are not taken unless red.
    ReadParamText(rig.state.Params, Slot::SerialSetting, QStringLiteral("115200E,8,1"));
    Click("Check1")(*rig.Page(QStringLiteral("Form9")));
    Type("Text4", "5")(*rig.Page(QStringLiteral("Form8")));
    // Confirms that exactly the two edits turned red before Run.
    ASSERT_EQ(rig.RedControls().size(), 2);

    rig.setAll.Run();
    const auto log = rig.Run(5000);

    // With the port closed nothing is sent, even after 5000 ms.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(rig.prompts.Messages(), QStringList{OfflineNotice});
    // No write begins, so the wait box is never shown, yet the store is still saved once.
    EXPECT_EQ(rig.waitBoxShows, 0);
    EXPECT_EQ(rig.saves, 1);
    // The two red values are in the store.
    EXPECT_EQ(ParamText(rig.state.Params, Slot::BalanceEnquiry), OnText);
    EXPECT_EQ(ParamText(rig.state.Params, Slot::TargetAddress), QStringLiteral("5"));
    EXPECT_EQ(ParamText(rig.state.Params, Slot::SerialSetting), QStringLiteral("115200E,8,1"));
    // The serial setting, which was not red, keeps the store's text in both the store and the
    // list.
    EXPECT_EQ(rig.ListEntry("000E00")->first, QStringLiteral("115200E,8,1"));
    EXPECT_EQ(rig.pages.size(), 5u);
    EXPECT_TRUE(rig.RedControls().isEmpty());
    // The closed-port path leaves the task code and the repower flag as they were.
    EXPECT_EQ(rig.state.LinkTask, TaskCode::Connected);
    EXPECT_FALSE(rig.session.RepowerPending());
    EXPECT_FALSE(MainProbe::IsBusy(rig.setAll));
}

TEST(SetAll, UnansweredItemIsSentFourTimesAbout510MsApartThenTheFailedText) {
    SetAllRig rig;
    ASSERT_TRUE(rig.OpenPort());
    // The main server port, the seventh item, gets no answer from the module.
    rig.module.SetSilent(u"000803");
    std::optional<qint64> failedAt;
    std::vector<SetAllRig::Sent> log;
    rig.setAll.Run();
    // Steps 1 ms at a time so the exact time of the first prompt is captured, giving up after 6000
    // ms.
    for (int step = 0; step < 6000 && !failedAt; ++step) {
        for (const SetAllRig::Sent& sent : rig.Run(1))
            log.push_back(sent);
        if (!rig.prompts.shown.empty())
            failedAt = rig.clock.Now();
    }
    // Runs another 3000 ms to show that nothing follows the failure.
    for (const SetAllRig::Sent& sent : rig.Run(3000))
        log.push_back(sent);

    const std::vector<qint64> times = TimesOf(log, "000803");
    // The silent item is sent four times in all.
    ASSERT_EQ(times.size(), 4u);
    // Consecutive sends are one watchdog period plus one sender delay apart.
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_EQ(times[i] - times[i - 1],
                  SetAll::Timing.watchdog.count() + SetAll::Timing.sender.count());
    ASSERT_TRUE(failedAt);
    // The failure appears one watchdog period after the last send.
    EXPECT_EQ(*failedAt, times.back() + SetAll::Timing.watchdog.count());
    // The message names the unanswered item, then the six items written before it, with their
    // values.
    EXPECT_EQ(rig.prompts.Messages(),
              QStringList({SetFailed + QStringLiteral(u"\n未应答：") + ParamNameOf("000803") +
                           QStringLiteral(u"\n已写入：安全策略使能 开启、识别开始位置 3、识别长度 "
                                          u"2、识别内容 4F60、网络模式 UDP、主服务IP 10.0.0.1")}));
    EXPECT_EQ(Ids(log).count(QStringLiteral("000804")), 0) << "nothing after the failed item";
    EXPECT_EQ(rig.waitBoxHides, 1);
    EXPECT_FALSE(rig.waitBox->isVisible());
    // The probe's retry counter stands at 4 after the four sends.
    EXPECT_EQ(MainProbe::AutoCount(rig.setAll), 4);
    EXPECT_FALSE(MainProbe::IsBusy(rig.setAll));
}

TEST(SetAll, StopFromTheWaitBoxEndsTheWriteAtOnceWithoutAFailure) {
    SetAllRig rig;
    ASSERT_TRUE(rig.OpenPort());
    rig.setAll.Run();
    // Run until the second item's answer has armed the sender for the third.
    std::vector<SetAllRig::Sent> log;
    // Steps until two frames are logged and Timer6 is armed, which the test comment above takes as
    // the sender armed for the third item. The loop is bounded at 2000 ms.
    while (!(log.size() == 2 && MainProbe::Timer6(rig.setAll).IsArmed()) &&
           rig.clock.Now() < 2000) {
        for (const SetAllRig::Sent& sent : rig.Run(1))
            log.push_back(sent);
    }
    ASSERT_EQ(log.size(), 2u);
    // Timer7 is also armed at that moment, so the stop must disarm both.
    ASSERT_TRUE(MainProbe::Timer7(rig.setAll).IsArmed());

    // Queues the answer to the question that closing the wait box asks.
    rig.prompts.questionAnswers.push_back(true); // "是否退出自动查询": OK
    // Closing the wait box is the stop; the checks that follow run right after it, without
    // advancing the clock.
    rig.waitBox->close();
    // Both timers are disarmed and the task code drops to NoLink.
    EXPECT_FALSE(MainProbe::Timer6(rig.setAll).IsArmed());
    EXPECT_FALSE(MainProbe::Timer7(rig.setAll).IsArmed());
    EXPECT_EQ(rig.state.LinkTask, TaskCode::NoLink);
    // Runs the deferred deletes before the clock is advanced again.
    RunDeferredDeletes();

    // No further frame and no failure message come in the next 4000 ms.
    EXPECT_TRUE(rig.Run(4000).empty());
    EXPECT_TRUE(rig.prompts.Messages().isEmpty());
    EXPECT_FALSE(MainProbe::IsBusy(rig.setAll));
}

TEST(SetAll, ValueTooLongForAFrameIsRefusedBeforeAnythingIsSent) {
    SetAllRig rig;
    ASSERT_TRUE(rig.OpenPort());
    // An 89-character domain, which the test expects to be too long for one frame.
    ReadParamText(rig.state.Params, Slot::MainDomain, QString(89, QLatin1Char('a')));
    rig.setAll.Run();
    // The refusal comes before sending: nothing goes out at all.
    EXPECT_TRUE(rig.Run(5000).empty());
    ASSERT_EQ(rig.prompts.Messages().size(), 1);
    // The one message contains the main domain's parameter name.
    EXPECT_TRUE(rig.prompts.Messages().first().contains(QStringLiteral(u"主域名")));
    EXPECT_FALSE(MainProbe::IsBusy(rig.setAll));
}

} // namespace
} // namespace mv47::test
