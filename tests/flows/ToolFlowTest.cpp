// The whole tool as a technician uses it, against the module model on the virtual clock.
#include "ToolRig.h"
#include "core/StoreSlots.h"
#include "main/WaitBox.h"
#include "model/ModuleParameters.h"
#include "protocol/CommandFrame.h"
#include "protocol/ParamTable.h"
#include "protocol/ParamText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

// Bytes 8 to 10 of a frame hold its parameter identifier, which comes back as six upper-case hex
// digits such as "000F03".
QString IdOf(const QByteArray& frame) {
    return QString::fromLatin1(frame.mid(8, 3).toHex().toUpper());
}

// The identifiers of the frames from `first` on that carry this command byte (1 write, 2 read).
QStringList SentIds(const QList<QByteArray>& frames, qsizetype first, char command) {
    QStringList ids;
    for (qsizetype i = first; i < frames.size(); ++i) {
        // Frames too short to carry a command byte are skipped instead of being indexed past their
        // end.
        if (frames[i].size() > CommandByte && frames[i][CommandByte] == command)
            ids << IdOf(frames[i]);
    }
    return ids;
}

// Every parameter the module holds, by identifier ("000E00").
QHash<QString, QByteArray> ModuleSettings(const sim::ModuleModel& module) {
    QHash<QString, QByteArray> settings;
    for (const sim::ParameterSpec& spec : sim::ParameterTable()) {
        // Key 0xE00 becomes "000E00": six hex digits, zero-padded and upper case, which is the
        // form the module's Value lookup is called with.
        const QString id = QStringLiteral("%1").arg(spec.key, 6, 16, QChar(u'0')).toUpper();
        settings.insert(id, module.Value(id));
    }
    return settings;
}

bool WaitBoxUp(const MainWindow& window) {
    // A wait box that exists but is hidden counts as down.
    return window.CurrentWaitBox() != nullptr && window.CurrentWaitBox()->isVisible();
}

TEST(ToolFlow, AutoDetectionFindsA38400BaudModuleAndTheReadFillsTheOverview) {
    ToolRig rig;
    // A line other than the rig's 9600 default makes auto detection step through the slower rates
    // first.
    rig.module.SetLine({38400, sim::Parity::None, 8, 1});
    // 0x012C is 300 and 0x03E8 is 1000, the numbers expected below in overview boxes 23 and 32.
    rig.module.SetValue(u"000D01", QByteArray::fromHex("012C"));
    rig.module.SetValue(u"000F02", QByteArray::fromHex("09"));
    rig.module.SetValue(u"000F03", QByteArray::fromHex("03E8"));

    ConnectDialog* dialog = rig.ConnectDialogShown();
    ASSERT_NE(dialog, nullptr);
    // With all three lists on auto detection, the tool makes one open attempt per second, as the
    // counts below show.
    for (const QString& list : {u"Combo1"_s, u"Combo2"_s, u"Combo3"_s})
        Choose(*dialog, list, u"自动识别"_s);
    Click(*dialog, u"Command1"_s);
    EXPECT_EQ(dialog->windowTitle(), u"正在连接，请等待……"_s);

    // Six baud rates below 38400 with six formats each come first: the module answers the 37th
    // attempt, 37 seconds after the click.
    rig.clock.Advance(36999);
    // At 36999 ms the 37th attempt has not happened yet, and the dialog is still up.
    EXPECT_EQ(rig.port.OpenAttempts().size(), 36);
    EXPECT_TRUE(dialog->isVisible());
    rig.clock.Advance(1);
    const auto attempts = rig.port.OpenAttempts();
    ASSERT_EQ(attempts.size(), 37);
    // attempts[6] is the first 2400 attempt, which shows that all six formats of one rate are
    // tried before the next rate.
    EXPECT_EQ(attempts.front(), qMakePair(PortAddress::Local(1), u"1200,N,8,1"_s));
    EXPECT_EQ(attempts[6], qMakePair(PortAddress::Local(1), u"2400,N,8,1"_s));
    EXPECT_EQ(attempts.back(), qMakePair(PortAddress::Local(1), u"38400,N,8,1"_s));
    // Every frame written so far is a detection probe, so later counts start from here to leave
    // the probes out.
    const qsizetype probes = rig.port.Written().size();

    rig.clock.Advance(300); // the answer, the quiet line, Timer5
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(rig.window.PanelText(1), u"已连接 COM1 38400,N,8,1"_s);
    EXPECT_TRUE(WaitBoxUp(rig.window));
    EXPECT_TRUE(rig.IsOnScreen(u"Form4"_s));

    // Ten seconds is enough for all 37 reads; by then the wait box is gone and no message has been
    // raised.
    rig.clock.Advance(10000);
    EXPECT_FALSE(WaitBoxUp(rig.window));
    EXPECT_TRUE(rig.prompts.shown.empty());
    QStringList readOrder;
    // ParamIdList entries 1 to 37 give the expected read order.
    for (int index = 1; index <= 37; ++index)
        readOrder << rig.state.ParamIdList[index];
    EXPECT_EQ(SentIds(rig.port.Written(), probes, 2), readOrder) << "each item read once";
    // Exactly 37 frames follow the probes, so no read was repeated.
    EXPECT_EQ(rig.port.Written().size() - probes, 37);
    EXPECT_EQ(rig.window.PanelText(2), u"参数来源：MV47"_s);
    EXPECT_EQ(rig.port.OpenAttempts().size(), 37) << "no attempt after the answer";

    EXPECT_EQ(OverviewText(rig.window, 2), u"MV4701"_s);
    EXPECT_EQ(OverviewText(rig.window, 3), u"GPRS透明固定"_s);
    EXPECT_EQ(OverviewText(rig.window, 32), u"1000"_s);
    EXPECT_EQ(OverviewText(rig.window, 15), u"38400"_s);
    EXPECT_EQ(OverviewText(rig.window, 16), u"N,8,1"_s);
    EXPECT_EQ(OverviewText(rig.window, 17), u"主动模式"_s);
    EXPECT_EQ(OverviewText(rig.window, 23), u"300"_s);
}

TEST(ToolFlow, OfflineEditsGoIntoTheParameterFileThatTheNextSessionOpens) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The file name without its extension, SN012C, is what the source panel shows.
    const QString path = folder.filePath(u"SN012C.MV47"_s);
    // Slot 35 keeps rate and format in one text, "019200E,8,1", which the overview splits into
    // "19200" and "E,8,1".
    ASSERT_TRUE(WriteParamFile(path, {{1, u"MV4799"_s},
                                      {29, u"300"_s},
                                      {35, u"019200E,8,1"_s},
                                      {36, u"开启"_s},
                                      {37, u"7"_s},
                                      {38, u"GPRS透明固定"_s},
                                      {39, u"1000"_s},
                                      {45, u"开启"_s}}));
    {
        // This block ends the rig before the next one opens the file, so the second session sees
        // only what the first saved to disk.
        ToolRig rig;
        rig.prompts.fileAnswers.push_back(path);
        ConnectDialog* dialog = rig.ConnectDialogShown();
        ASSERT_NE(dialog, nullptr);
        Click(*dialog, u"Command2"_s);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(rig.window.PanelText(1), u"未连接"_s);
        EXPECT_EQ(rig.window.PanelText(2), u"参数来源：文件 SN012C"_s);
        // Opening a file leaves the serial port closed.
        EXPECT_FALSE(rig.port.IsOpen());

        EXPECT_EQ(OverviewText(rig.window, 2), u"MV4799"_s);
        EXPECT_EQ(OverviewText(rig.window, 3), u"GPRS透明固定"_s);
        EXPECT_EQ(OverviewText(rig.window, 32), u"1000"_s);
        EXPECT_EQ(OverviewText(rig.window, 15), u"19200"_s);
        EXPECT_EQ(OverviewText(rig.window, 16), u"E,8,1"_s);
        EXPECT_EQ(OverviewText(rig.window, 18), u"7"_s);
        EXPECT_EQ(OverviewText(rig.window, 8), u"开启"_s);

        Trigger(rig.window, u"sSerialChannel"_s);
        QWidget* serial = rig.Child<QWidget>(u"Form10"_s);
        ASSERT_NE(serial, nullptr);
        EXPECT_EQ(Shown(*serial, u"Combo2"_s), u"19200"_s);
        EXPECT_EQ(Shown(*serial, u"Combo3"_s), u"E,8,1"_s);
        EXPECT_TRUE(IsChecked(*serial, u"Option2"_s));
        EXPECT_EQ(TextOf(*serial, u"Text1"_s), u"7"_s);

        Trigger(rig.window, u"sSerial"_s);
        QWidget* page = rig.Child<QWidget>(u"Form8"_s);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Shown(*page, u"Combo1"_s), u"GPRS透明固定"_s);
        Type(*page, u"Text4"_s, u"2345"_s);
        Click(*page, u"Command3"_s);
        // With no connection, the set job writes only to the parameter file and says so in a
        // message.
        rig.clock.Advance(5000);
        EXPECT_EQ(rig.prompts.Messages(), QStringList{u"未连接模块，参数只保存到参数文件中！"_s});
        EXPECT_TRUE(rig.port.Written().isEmpty());
        const QStringList lines = ParamFileLines(path);
        // The file's lines go into the failure text, and the next two checks show that other saved
        // values survive the rewrite.
        EXPECT_TRUE(lines.contains(u"39=2345"_s)) << lines.join(u' ').toStdString();
        EXPECT_TRUE(lines.contains(u"36=开启"_s));
        EXPECT_TRUE(lines.contains(u"38=GPRS透明固定"_s));
    }

    // A fresh rig opening the same path must show the edited value 2345, both in the overview and
    // on the page.
    ToolRig next;
    next.prompts.fileAnswers.push_back(path);
    ConnectDialog* dialog = next.ConnectDialogShown();
    ASSERT_NE(dialog, nullptr);
    Click(*dialog, u"Command2"_s);
    EXPECT_EQ(OverviewText(next.window, 32), u"2345"_s);
    EXPECT_EQ(OverviewText(next.window, 18), u"7"_s);
    Trigger(next.window, u"sSerial"_s);
    QWidget* page = next.Child<QWidget>(u"Form8"_s);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Shown(*page, u"Combo1"_s), u"GPRS透明固定"_s);
    EXPECT_EQ(TextOf(*page, u"Text4"_s), u"2345"_s);
}

TEST(ToolFlow, APageWriteReachesTheModuleAndAQueryShowsWhatTheModuleHolds) {
    ToolRig rig;
    // The helper clears prompts and written frames after the start-up read, so later checks see
    // only this test's own work.
    rig.ConnectAndReadEverything();

    Trigger(rig.window, u"sSerial"_s);
    QWidget* page = rig.Child<QWidget>(u"Form8"_s);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(rig.IsOnScreen(u"Form8"_s));
    EXPECT_EQ(Shown(*page, u"Combo1"_s), u"GPRS透明回传"_s) << "the module's factory mode";
    Choose(*page, u"Combo1"_s, u"GPRS透明固定"_s);
    Type(*page, u"Text4"_s, u"1000"_s);
    Click(*page, u"Command3"_s);
    rig.clock.Advance(3000);
    EXPECT_EQ(rig.prompts.Messages(), QStringList{u"参数设置完成！"_s});
    // The module now holds 09 and 03E8, the same bytes the first test planted for GPRS透明固定 and
    // 1000.
    EXPECT_EQ(rig.module.Value(u"000F02"), QByteArray::fromHex("09"));
    EXPECT_EQ(rig.module.Value(u"000F03"), QByteArray::fromHex("03E8"));

    // Someone set the module's serial channel to passive mode since the start-up read.
    rig.module.SetValue(u"000E01", QByteArray::fromHex("01"));
    // Only the module model changes here; the tool's copy keeps the start-up values until the page
    // queries again.
    rig.module.SetValue(u"000E02", QByteArray::fromHex("0007"));
    rig.prompts.Clear();
    Trigger(rig.window, u"sSerialChannel"_s);
    QWidget* serial = rig.Child<QWidget>(u"Form10"_s);
    ASSERT_NE(serial, nullptr);
    EXPECT_TRUE(IsChecked(*serial, u"Option1"_s)) << "as read at start";
    // Command2 queries this page's items from the module, replacing what was read at start.
    Click(*serial, u"Command2"_s);
    rig.clock.Advance(3000);
    EXPECT_EQ(rig.prompts.Messages(), QStringList{u"参数读取完成！"_s});
    EXPECT_TRUE(IsChecked(*serial, u"Option2"_s));
    EXPECT_EQ(TextOf(*serial, u"Text1"_s), u"7"_s);
    // Rate and format are still the module's 9600,N,8,1.
    EXPECT_EQ(Shown(*serial, u"Combo2"_s), u"9600"_s);
    EXPECT_EQ(Shown(*serial, u"Combo3"_s), u"N,8,1"_s);
}

TEST(ToolFlow, SetAllWritesEveryItemThenTheConsoleRemindsOnceAndExchangesData) {
    ToolRig rig;
    rig.ConnectAndReadEverything();

    Trigger(rig.window, u"sBasic"_s);
    QWidget* basic = rig.Child<QWidget>(u"Form9"_s);
    ASSERT_NE(basic, nullptr);
    EXPECT_FALSE(IsChecked(*basic, u"Check1"_s));
    Click(*basic, u"Check1"_s); // 话费查询, the one red control
    Trigger(rig.window, u"sSetAll"_s);
    EXPECT_TRUE(WaitBoxUp(rig.window));
    rig.clock.Advance(10000);
    EXPECT_FALSE(WaitBoxUp(rig.window));
    EXPECT_TRUE(rig.prompts.Messages().isEmpty()) << "done is said in the status bar only";
    EXPECT_EQ(rig.window.findChild<QLabel*>(u"ActivityPanel"_s)->text(), u"已写入 33 个参数"_s);
    QStringList setAllOrder;
    // Written frames were cleared after the start-up read, so from index 0 these are Set all's
    // writes, in SettableParams order.
    for (const ParamSpec* param : SettableParams())
        setAllOrder << param->id.toString();
    EXPECT_EQ(SentIds(rig.port.Written(), 0, 1), setAllOrder);
    // One frame per item means no write had to be repeated.
    EXPECT_EQ(rig.port.Written().size(), 33) << "every item answered at its first send";
    // The ticked box reached the module as 01 in 000F09.
    EXPECT_EQ(rig.module.Value(u"000F09"), QByteArray::fromHex("01"));
    EXPECT_EQ(rig.module.Value(u"000E00"), QByteArray::fromHex("0006")) << "the line is kept";
    EXPECT_EQ(ParamText(rig.state.Params, Slot::BalanceEnquiry), u"开启"_s);

    // Data mode makes the module model answer the console's bytes, which is why the log below
    // shows the same bytes as received.
    rig.module.SetDataMode(true);
    Trigger(rig.window, u"sTest"_s);
    QCoreApplication::processEvents(); // the console's own activation after its first show
    QWidget* console = rig.window.Children().Find(u"Form13"_s);
    ASSERT_NE(console, nullptr);
    // Both reminders come up on the console's first opening after Set all changed a parameter.
    EXPECT_EQ(rig.prompts.Messages(), (QStringList{u"您修改了参数，需要给模块重新上电！。"_s,
                                                   u"模块WEB红色灯亮后再点击确定，谢谢！。"_s}));

    // Clearing leaves only the console's own send in Written.
    rig.port.ClearWritten();
    Click(*console, u"Option1_0"_s); // HEX
    Type(*console, u"Text2"_s, u"31 32 33"_s);
    Click(*console, u"Command1"_s);
    rig.clock.Advance(500);
    // In HEX mode, "31 32 33" was sent as the three bytes "123", not as text.
    EXPECT_EQ(rig.port.Written(), QList<QByteArray>{"123"});
    const auto* log = Find<QPlainTextEdit>(*console, u"Text1"_s);
    ASSERT_NE(log, nullptr);
    // Each log line shows the bytes in hex and then as text between bars; the fixed time comes
    // from the virtual clock.
    EXPECT_EQ(log->toPlainText().split(u'\n', Qt::SkipEmptyParts),
              (QStringList{u"接收(12:00:00.000)：31 32 33  |123|"_s,
                           u"发送(12:00:00.000)：31 32 33  |123|"_s}));
    EXPECT_EQ(TextOf(*console, u"Text3"_s), u"31 32 33"_s);

    // Closed and opened again: the reminder was shown once.
    rig.window.Children().SubWindowOf(u"Form13"_s)->close();
    // Flushing deferred deletes destroys the closed console, so the next trigger builds a new one,
    // and an empty message list then shows that the reminder is remembered beyond the old console.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    rig.prompts.Clear();
    Trigger(rig.window, u"sTest"_s);
    QCoreApplication::processEvents();
    EXPECT_NE(rig.window.Children().Find(u"Form13"_s), nullptr);
    EXPECT_TRUE(rig.prompts.Messages().isEmpty());
}

// What the tool reads from a module and writes back unchanged must leave the module as it was:
// every page's query and set, then Set all, on a module far from its factory settings.
TEST(ToolFlow, QueryAndSetOnEveryPageThenSetAllLeaveTheModuleAsItWas) {
    ToolRig rig;
    // Twenty-one identifiers with hex values move the module far from its factory settings, and
    // the assertion stops the test on any value the model rejects.
    const std::pair<const char16_t*, const char*> settings[] = {
        {u"000451", "01"}, {u"000452", "03"},       {u"000453", "02"},   {u"000454", "4F600000"},
        {u"000801", "01"}, {u"000802", "0A000001"}, {u"000803", "1388"}, {u"000804", "04612E636E"},
        {u"000805", "01"}, {u"00080E", "5A"},       {u"000D01", "012C"}, {u"000D03", "0000012C"},
        {u"000E01", "01"}, {u"000E02", "0007"},     {u"000F02", "01"},   {u"000F04", "02"},
        {u"000F05", "03"}, {u"000F06", "0A"},       {u"000F07", "02"},   {u"000F0A", "01"},
        {u"000F0C", "01"}};
    for (const auto& [id, value] : settings)
        ASSERT_TRUE(rig.module.SetValue(id, QByteArray::fromHex(value))) << value;
    rig.ConnectAndReadEverything();
    // The snapshot taken after the start-up read is the reference that every parameter is compared
    // with at the end.
    const QHash<QString, QByteArray> before = ModuleSettings(rig.module);

    const std::pair<QString, QString> pages[] = {{u"sSerial"_s, u"Form8"_s},
                                                 {u"sBasic"_s, u"Form9"_s},
                                                 {u"sSerialChannel"_s, u"Form10"_s},
                                                 {u"sGPRSChannel"_s, u"Form11"_s},
                                                 {u"sSMSChannel"_s, u"Form12"_s}};
    for (const auto& [action, form] : pages) {
        Trigger(rig.window, action);
        QWidget* page = rig.window.Children().Find(form);
        ASSERT_NE(page, nullptr) << form.toStdString();
        // Each page queries with Command2, given 10 s, and then sets with Command3, given 20 s,
        // what it just read.
        Click(*page, u"Command2"_s);
        rig.clock.Advance(10000);
        Click(*page, u"Command3"_s);
        rig.clock.Advance(20000);
        // Each page raises two messages: the query's completion and then the set's.
        EXPECT_EQ(rig.prompts.Messages().size(), 2) << form.toStdString();
        EXPECT_EQ(rig.prompts.Messages().value(1), u"参数设置完成！"_s) << form.toStdString();
        rig.prompts.Clear();
    }
    Trigger(rig.window, u"sSetAll"_s);
    rig.clock.Advance(20000);
    // Set all reports in the status bar only, so no message is expected.
    EXPECT_TRUE(rig.prompts.Messages().isEmpty());
    EXPECT_FALSE(WaitBoxUp(rig.window));

    const QHash<QString, QByteArray> after = ModuleSettings(rig.module);
    for (auto setting = before.begin(); setting != before.end(); ++setting) {
        // Values are compared as hex text so that a failure prints readable values, tagged with
        // the identifier.
        EXPECT_EQ(QString::fromLatin1(after.value(setting.key()).toHex()),
                  QString::fromLatin1(setting.value().toHex()))
            << setting.key().toStdString();
    }
}

} // namespace
} // namespace mv47::test
