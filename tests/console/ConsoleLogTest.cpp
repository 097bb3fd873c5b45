#include "ConsoleRig.h"

#include <QTest>
#include <gtest/gtest.h>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

TEST(ConsoleLogOrder, TheNewestEntryIsOnTop) {
    ConsoleRig rig;
    rig.prompts.timeOfDay = u"09:00:01"_s;
    rig.Receive(Bytes("01"));
    rig.prompts.timeOfDay = u"09:00:02"_s;
    rig.Send(u"02"_s);
    rig.prompts.timeOfDay = u"09:00:03"_s;
    rig.Receive(Bytes("03 04"));
    EXPECT_EQ(rig.LogText(),
              u"接收(09:00:03)：03 04\r\n发送(09:00:02)：02\r\n接收(09:00:01)：01"_s);
    EXPECT_EQ(rig.LogBox()->toPlainText(),
              u"接收(09:00:03)：03 04\n发送(09:00:02)：02\n接收(09:00:01)：01"_s);
}

TEST(ConsoleLogLength, AboveTenThousandCharactersIsCutToTheNewestSixThousand) {
    ConsoleRig rig;
    ConsoleLog& log = rig.console->Log();
    const QString older(ConsoleLog::TrimAbove - 3, u'o');
    log.AddEntry(older);
    log.AddEntry(u"n"_s); // "n", CR LF and the older text: exactly 10000 characters
    EXPECT_EQ(log.Text().size(), ConsoleLog::TrimAbove);

    log.AddEntry(u"m"_s);
    EXPECT_EQ(log.Text().size(), ConsoleLog::KeepAfterTrim);
    EXPECT_TRUE(log.Text().startsWith(u"m\r\nn\r\nooo"_s));
    EXPECT_EQ(rig.LogBox()->toPlainText().size(), ConsoleLog::KeepAfterTrim - 2);
}

// The cut applies to every change of the box, whoever sets its text.
TEST(ConsoleLogLength, TextSetFromElsewhereIsCutToo) {
    ConsoleRig rig;
    rig.LogBox()->setPlainText(QString(12000, u'x'));
    EXPECT_EQ(rig.LogBox()->toPlainText(), QString(ConsoleLog::KeepAfterTrim, u'x'));
    EXPECT_EQ(rig.LogText(), QString(ConsoleLog::KeepAfterTrim, u'x'));

    rig.LogBox()->setPlainText(u"a\nb"_s);
    rig.Receive(Bytes("41"));
    EXPECT_EQ(rig.LogText(), u"接收(12:00:00)：41\r\na\r\nb"_s);
}

TEST(ConsoleLogClear, ADoubleClickClearsTheLog) {
    ConsoleRig rig;
    rig.Send(u"41"_s);
    rig.Receive(Bytes("42"));
    QTest::mouseDClick(rig.LogBox()->viewport(), Qt::LeftButton);
    EXPECT_TRUE(rig.LogText().isEmpty());
    EXPECT_TRUE(rig.LogBox()->toPlainText().isEmpty());

    rig.Receive(Bytes("43"));
    EXPECT_EQ(rig.LogText(), u"接收(12:00:00)：43"_s) << "no separator before an empty log";
}

} // namespace
} // namespace mv47::test
