#include "pages/IdentityChange.h"
#include "PageProbe.h"
#include "PageRig.h"
#include "link/IdentityTexts.h"
#include "pages/GprsChannelPage.h"
#include "protocol/ParamText.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace mv47::test {
namespace {

namespace Texts = IdentityTexts;

const QString Request = QStringLiteral("4F 3F 2F 1F 5F 6F 00 04 00 0D 06 01");
const QString StatusQuery = QStringLiteral("4F 3F 2F 1F 5F 6F 00 04 00 0D 04 02");
QString Submission(const char* addressBytes) {
    return QStringLiteral("4F 3F 2F 1F 5F 6F 00 04 00 0D 04 01 ") + QLatin1String(addressBytes);
}
QString ForcedChange(const char* addressBytes) {
    return QStringLiteral("4F 3F 2F 1F 5F 6F 00 04 00 0D 05 01 ") + QLatin1String(addressBytes);
}

// The GPRS channel page against the simulated module, on the virtual clock.
class IdentityChangeTest : public ::testing::Test {
protected:
    PageRig rig;
    GprsChannelPage page{rig.services};
    IdentityChange& identity = page.Identity();

    void SetUp() override { ASSERT_TRUE(rig.OpenPort()); }

    QString Status() const { return page.findChild<QLabel*>(QStringLiteral("Label15"))->text(); }
    // The buttons wait while a command waits for the server; the status line never does.
    bool ButtonsEnabled() const {
        EXPECT_TRUE(Control(page, "Label15")->isEnabled());
        return Button(page, "Command4")->isEnabled() && Button(page, "Command6")->isEnabled();
    }
    // Shown within Frame2, which the page shows only with public server 2.
    bool ShownInFrame(const char* name) const {
        return Control(page, name)->isVisibleTo(page.IdentityFrame());
    }
    void Click(const char* name) { Button(page, name)->click(); }
    void Wait(qint64 ms) { rig.clock.Advance(ms); }
    // The frames written since the last call, in spaced hex.
    QStringList Sent() {
        QStringList frames;
        for (const QByteArray& frame : rig.port.Written())
            frames << QString::fromLatin1(frame.toHex(' ').toUpper());
        rig.port.ClearWritten();
        return frames;
    }
    // A status answer from the module, arriving now and parsed when the line has gone quiet.
    void Answer(quint8 status) {
        QByteArray frame = QByteArray::fromHex("4F3F2F1F5F6F0004000D0403");
        frame.append(char(status));
        rig.port.InjectAfter(1, frame);
        Wait(200);
    }
    qsizetype InputBoxes() const {
        qsizetype count = 0;
        for (const ScriptedPrompts::Shown& shown : rig.prompts.shown)
            count += shown.kind == QLatin1String("input") ? 1 : 0;
        return count;
    }
    // "修改身份地址" and the automatic status query: the module reports "still applying".
    void ApplyAndWait() {
        Click("Command4");
        NextStatus();
        ASSERT_EQ(Status(), Texts::StatusApplying);
    }
    // The status query the change sends by itself ten seconds after it last heard, and its answer.
    void NextStatus() { Wait(IdentityDialogue::StatusWait.count() + 200); }
};

TEST_F(IdentityChangeTest, Frame2HoldsTheWarningAndTheButtons) {
    EXPECT_EQ(Status(), Texts::WarningLine1.Shown() + u'\n' + Texts::WarningLine2);
    EXPECT_EQ(Button(page, "Command4")->text(), QStringLiteral(u"修改身份地址"));
    EXPECT_EQ(Button(page, "Command5")->text(), QStringLiteral(u"强制修改"));
    EXPECT_EQ(Button(page, "Command6")->text(), QStringLiteral(u"查询状态"));
    for (const char* name : {"Label15", "Command4", "Command5", "Command6"})
        EXPECT_EQ(Control(page, name)->parentWidget(), page.IdentityFrame()) << name;
    EXPECT_TRUE(ShownInFrame("Command4"));
    EXPECT_FALSE(ShownInFrame("Command5"));
    EXPECT_TRUE(ShownInFrame("Command6"));
    EXPECT_EQ(PageProbe::Timer5(identity).Interval(), 10000ms);
    EXPECT_FALSE(PageProbe::Timer5(identity).IsArmed());
    EXPECT_TRUE(ButtonsEnabled());
}

TEST_F(IdentityChangeTest, ApplicationWaitsTenSecondsWithTheButtonsDisabledThenQueries) {
    Click("Command4");
    EXPECT_EQ(Sent(), QStringList{Request});
    EXPECT_EQ(rig.state.LinkTask, TaskCode::IdentityChange);
    EXPECT_EQ(Status(), Texts::Applying);
    EXPECT_FALSE(ButtonsEnabled());
    EXPECT_FALSE(PageProbe::TempFlag(identity));
    EXPECT_TRUE(PageProbe::Flag(identity));

    Click("Command6"); // the buttons are disabled: nothing happens
    Wait(IdentityDialogue::StatusWait.count() - 1);
    EXPECT_TRUE(Sent().isEmpty());
    EXPECT_EQ(Status(), Texts::Applying); // the answer to the application shows nothing

    Wait(1);
    EXPECT_EQ(Sent(), QStringList{StatusQuery});
    EXPECT_TRUE(ButtonsEnabled());
    EXPECT_EQ(Status(), QString());
    Wait(200);
    EXPECT_EQ(Status(), Texts::StatusApplying);
    // The server has not decided: the change asks again by itself, until a final state.
    EXPECT_FALSE(ButtonsEnabled());
    Wait(IdentityDialogue::StatusWait.count());
    EXPECT_EQ(Sent(), QStringList{StatusQuery});
}

TEST_F(IdentityChangeTest, WaitCountsDownAndTheButtonsStayWhereTheyAre) {
    page.resize(640, 480);
    page.show();
    page.IdentityFrame()->show();
    QCoreApplication::processEvents();
    const QPoint applyAt = Control(page, "Command4")->mapTo(&page, QPoint());
    const QPoint queryAt = Control(page, "Command6")->mapTo(&page, QPoint());
    const auto countdown = [this] {
        return page.findChild<QLabel*>(QStringLiteral("Countdown"))->text();
    };
    EXPECT_EQ(countdown(), QString());

    Click("Command4");
    EXPECT_EQ(countdown(), QStringLiteral(u"10 秒后查询状态"));
    Wait(3000);
    EXPECT_EQ(countdown(), QStringLiteral(u"7 秒后查询状态"));
    QCoreApplication::processEvents(); // layouts settle
    EXPECT_EQ(Control(page, "Command4")->mapTo(&page, QPoint()), applyAt);

    Wait(IdentityDialogue::StatusWait.count() - 3000 + 200);
    EXPECT_EQ(Status(), Texts::StatusApplying);
    EXPECT_EQ(countdown(), QStringLiteral(u"10 秒后查询状态")) << "asks again by itself";
    QCoreApplication::processEvents();
    EXPECT_EQ(Control(page, "Command4")->mapTo(&page, QPoint()), applyAt);

    // "强制修改" appears in the place kept for it; the conflict ends the wait.
    Answer(3);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ShownInFrame("Command5"));
    EXPECT_EQ(countdown(), QString());
    EXPECT_EQ(Control(page, "Command4")->mapTo(&page, QPoint()), applyAt);
    EXPECT_EQ(Control(page, "Command6")->mapTo(&page, QPoint()), queryAt);
}

// A whole change against the module: the grant asks for the address, the submission waits ten
// seconds again, and the server's verdict shows.
struct ChangeCase {
    const char* entered;
    const char* addressBytes;
    QString verdict;
    bool forceShown;
};

class IdentityChangeFlowTest : public IdentityChangeTest,
                               public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(IdentityChangeFlowTest, GrantSubmissionAndVerdict) {
    const ChangeCase& change = GetParam();
    ApplyAndWait();
    Sent();

    rig.prompts.inputAnswers.push_back(QString::fromLatin1(change.entered));
    NextStatus(); // the grant arrives and the input box is answered
    ASSERT_EQ(InputBoxes(), 1);
    EXPECT_EQ(rig.prompts.shown.back().text, Texts::NewAddressPrompt);
    EXPECT_EQ(rig.prompts.shown.back().title, Texts::NewAddressTitle);
    EXPECT_TRUE(PageProbe::TempFlag(identity));
    EXPECT_FALSE(PageProbe::Flag(identity));
    EXPECT_EQ(Sent(), (QStringList{StatusQuery, Submission(change.addressBytes)}));
    EXPECT_EQ(Status(), Texts::StatusSentToServer); // the answer to the submission carries one
    EXPECT_FALSE(ButtonsEnabled());

    NextStatus();
    EXPECT_EQ(Sent(), QStringList{StatusQuery});
    EXPECT_EQ(Status(), Texts::StatusSentToServer);
    EXPECT_FALSE(ButtonsEnabled()) << "waiting for the verdict by itself";

    NextStatus();
    EXPECT_EQ(Status(), change.verdict);
    EXPECT_TRUE(ButtonsEnabled());
    EXPECT_EQ(ShownInFrame("Command5"), change.forceShown);
    EXPECT_EQ(InputBoxes(), 1);
    EXPECT_TRUE(rig.prompts.Messages().isEmpty());
}

void PrintTo(const ChangeCase& change, std::ostream* os) {
    *os << change.entered;
}

INSTANTIATE_TEST_SUITE_P(Verdicts, IdentityChangeFlowTest,
                         ::testing::Values(ChangeCase{"258", "01 02", Texts::StatusChanged, false},
                                           ChangeCase{"9999", "27 0F", Texts::StatusConflict,
                                                      true}));

TEST_F(IdentityChangeTest, AcceptedAddressShowsAfterThePageQuery) {
    ApplyAndWait();
    rig.prompts.inputAnswers.push_back(QStringLiteral("258"));
    for (int query = 0; query < 3; ++query) // granted, sent to the server, changed
        NextStatus();
    ASSERT_EQ(Status(), Texts::StatusChanged);
    EXPECT_TRUE(
        ParamText(rig.state.Params, 29).isEmpty()); // the change writes nothing to the store

    Click("Command2");
    Wait(5000);
    EXPECT_EQ(Edit(page, "Text1")->text(), QStringLiteral("258"));
}

TEST_F(IdentityChangeTest, ConflictIsForcedWithTheEnteredAddress) {
    ApplyAndWait();
    rig.prompts.inputAnswers.push_back(QStringLiteral("9999"));
    for (int query = 0; query < 3; ++query) // granted, sent to the server, conflict
        NextStatus();
    ASSERT_EQ(Status(), Texts::StatusConflict);
    Sent();

    // It asks first; Cancel sends nothing.
    rig.prompts.questionAnswers = {false, true};
    Click("Command5");
    EXPECT_EQ(rig.prompts.Questions(),
              QStringList{QStringLiteral(u"是否将身份地址强制修改为 9999？")});
    EXPECT_TRUE(Sent().isEmpty());
    Click("Command5");
    EXPECT_EQ(Sent(), QStringList{ForcedChange("27 0F")});
    Wait(200);
    EXPECT_EQ(Status(), Texts::StatusConflict); // the answer carries nothing that is shown
    EXPECT_TRUE(ButtonsEnabled());
    EXPECT_FALSE(PageProbe::Timer5(identity).IsArmed());
    EXPECT_EQ(rig.module.Value(u"000D01"), QByteArray::fromHex("270F"));
}

TEST_F(IdentityChangeTest, SecondGrantOfOneApplicationAsksNoMore) {
    ApplyAndWait();
    NextStatus(); // granted; the input box is cancelled
    ASSERT_EQ(Status(), Texts::StatusGranted);
    Click("Command6"); // granted again
    Wait(200);
    EXPECT_EQ(Status(), Texts::StatusGranted);
    EXPECT_EQ(InputBoxes(), 1);
    EXPECT_TRUE(PageProbe::TempFlag(identity));
    EXPECT_EQ(PageProbe::TempAdd(identity), 0);
    EXPECT_TRUE(Sent().filter(QStringLiteral("00 0D 04 01")).isEmpty()); // no submission
}

// What the user enters when the grant asks for the new address.
struct EntryCase {
    std::optional<QString> entered; // nullopt: cancelled
    const char* addressBytes;       // of the submission; null: nothing is sent
    bool rangeMessage;
    qint32 tempAdd;
};

class AddressEntryTest : public IdentityChangeTest,
                         public ::testing::WithParamInterface<EntryCase> {};

TEST_P(AddressEntryTest, SubmitsOnlyAnAddressInRange) {
    const EntryCase& entry = GetParam();
    Click("Command4");
    Sent();
    rig.prompts.inputAnswers.push_back(entry.entered);
    Answer(0xA1);

    const QStringList submissions = Sent().filter(QStringLiteral("00 0D 04 01"));
    if (entry.addressBytes)
        EXPECT_EQ(submissions, QStringList{Submission(entry.addressBytes)});
    else
        EXPECT_TRUE(submissions.isEmpty());
    EXPECT_EQ(rig.prompts.Messages(),
              entry.rangeMessage ? QStringList{Texts::AddressOutOfRange} : QStringList{});
    EXPECT_EQ(PageProbe::TempAdd(identity), entry.tempAdd);
    EXPECT_TRUE(PageProbe::TempFlag(identity));
}

void PrintTo(const EntryCase& entry, std::ostream* os) {
    *os << (entry.entered ? '"' + entry.entered->toStdString() + '"' : std::string("cancelled"));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, AddressEntryTest,
    ::testing::Values(EntryCase{QStringLiteral("258"), "01 02", false, 258},
                      EntryCase{QStringLiteral("0"), "00 00", false, 0},
                      EntryCase{QStringLiteral("65535"), "FF FF", false, 65535},
                      EntryCase{QStringLiteral(" 300 "), "01 2C", false, 300},
                      EntryCase{QStringLiteral("65536"), nullptr, true, 65536},
                      EntryCase{QStringLiteral("-1"), nullptr, true, -1},
                      EntryCase{QStringLiteral("99999999999999999999"), nullptr, true,
                                std::numeric_limits<qint32>::max()},
                      EntryCase{QStringLiteral("-99999999999999999999"), nullptr, true,
                                std::numeric_limits<qint32>::min()},
                      EntryCase{QStringLiteral("12a"), nullptr, false, 0},
                      EntryCase{QStringLiteral("1.5"), nullptr, false, 0},
                      EntryCase{QString(), nullptr, false, 0},
                      EntryCase{std::nullopt, nullptr, false, 0}));

// Status codes handed on by the parser, scripted where the module would not send them.
struct StatusCase {
    quint8 status;
    QString label;   // empty: the label is left as it was
    QString message; // empty: no message box
    bool forceShown;
};

class StatusCodeTest : public IdentityChangeTest,
                       public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusCodeTest, ShowsTheStatus) {
    const StatusCase& expected = GetParam();
    rig.state.LinkTask = TaskCode::IdentityChange;
    const QString before = Status();
    Answer(expected.status);
    EXPECT_EQ(Status(), expected.label.isEmpty() ? before : expected.label);
    EXPECT_EQ(rig.prompts.Messages(),
              expected.message.isEmpty() ? QStringList{} : QStringList{expected.message});
    EXPECT_EQ(ShownInFrame("Command5"), expected.forceShown);
    EXPECT_EQ(PageProbe::TempFlag(identity), expected.status == 0xA1);
    EXPECT_EQ(InputBoxes(), 0); // no application under way
}

INSTANTIATE_TEST_SUITE_P(Codes, StatusCodeTest,
                         ::testing::Values(StatusCase{0, Texts::StatusIdle, {}, false},
                                           StatusCase{1, Texts::StatusSentToServer, {}, false},
                                           StatusCase{2, Texts::StatusChanged, {}, false},
                                           StatusCase{3, Texts::StatusConflict, {}, true},
                                           StatusCase{0xA0, Texts::StatusApplying, {}, false},
                                           StatusCase{0xA1, Texts::StatusGranted, {}, false},
                                           StatusCase{7, {}, QStringLiteral("7"), false},
                                           StatusCase{0xFF, {}, QStringLiteral("255"), false}));

TEST_F(IdentityChangeTest, ForcedChangeNeedsAGrantAndAnAddressInRange) {
    rig.state.LinkTask = TaskCode::IdentityChange;
    Answer(3);
    ASSERT_TRUE(ShownInFrame("Command5"));
    Click("Command5");
    EXPECT_EQ(rig.prompts.Messages(), QStringList{Texts::ApplyFirst});

    // Granted (which ends the wait), but the entered address was refused.
    Click("Command4");
    rig.prompts.inputAnswers.push_back(QStringLiteral("70000"));
    Answer(0xA1);
    Sent();
    rig.prompts.Clear();
    Click("Command5");
    EXPECT_EQ(rig.prompts.Messages(), QStringList{Texts::AddressOutOfRange});
    EXPECT_TRUE(Sent().isEmpty());

    // A new application withdraws the grant.
    Click("Command4");
    NextStatus();
    Answer(0); // a final state: the buttons are usable again
    rig.prompts.Clear();
    Click("Command5");
    EXPECT_EQ(rig.prompts.Messages(), QStringList{Texts::ApplyFirst});
    EXPECT_TRUE(Sent().filter(QStringLiteral("00 0D 05")).isEmpty());
    EXPECT_TRUE(ShownInFrame("Command5")); // stays for the rest of the run
}

// Status answers are decoded only under tasks that ask for values: right after a write of the
// page the query clears the label and shows nothing.
TEST_F(IdentityChangeTest, StatusShowsOnlyUnderAnOddTask) {
    rig.state.LinkTask = TaskCode::GprsChannelWrite;
    Click("Command6");
    EXPECT_EQ(Sent(), QStringList{StatusQuery});
    Wait(200);
    EXPECT_EQ(Status(), QString());

    rig.state.LinkTask = TaskCode::IdentityChange;
    Click("Command6");
    Wait(200);
    EXPECT_EQ(Status(), Texts::StatusIdle);
}

TEST_F(IdentityChangeTest, ClosedPortSendsNothingAndTheQueryClearsTheLabel) {
    rig.port.Close();
    Click("Command4");
    EXPECT_EQ(Status(), Texts::Applying);
    Wait(IdentityDialogue::StatusWait.count());
    EXPECT_EQ(Status(), QString());
    EXPECT_TRUE(ButtonsEnabled());
    Wait(5000);
    EXPECT_TRUE(Sent().isEmpty());
    EXPECT_EQ(Status(), QString());
    EXPECT_TRUE(rig.prompts.shown.empty());
}

TEST_F(IdentityChangeTest, PageQueryTakesTheLinkOverFromTheWait) {
    Click("Command4");
    Click("Command2");
    EXPECT_FALSE(PageProbe::Timer5(identity).IsArmed());
    EXPECT_TRUE(ButtonsEnabled());
    const auto log = rig.Run(IdentityDialogue::StatusWait.count() + 1000);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front().id, QStringLiteral("000D01"));
    for (const PageRig::Sent& sent : log)
        EXPECT_NE(sent.id, QStringLiteral("000D04"));
}

TEST_F(IdentityChangeTest, ApplicationStopsARunningPageQuery) {
    Click("Command2");
    Click("Command4");
    EXPECT_FALSE(PageProbe::Timer1(page).IsArmed());
    EXPECT_FALSE(PageProbe::Timer2(page).IsArmed());
    EXPECT_TRUE(PageProbe::Timer5(identity).IsArmed());
}

TEST(IdentityChangeHook, ADestroyedPageHearsNoStatusAndLeavesNothingToStop) {
    PageRig rig;
    {
        GprsChannelPage page{rig.services};
        page.Identity().ApplyForChange();
    }
    EXPECT_EQ(rig.session.Current(), nullptr);
    rig.session.Halt(); // nothing of the destroyed page is left to stop

    quint8 seen = 0;
    QObject::connect(&rig.parser, &ResponseParser::IdentityStatusReceived,
                     [&seen](quint8 status) { seen = status; });
    { GprsChannelPage page{rig.services}; }
    Q_EMIT rig.parser.IdentityStatusReceived(3);
    EXPECT_EQ(seen, 3);
}

} // namespace
} // namespace mv47::test
