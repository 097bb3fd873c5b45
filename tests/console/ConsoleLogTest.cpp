/*
 * Tests the console log. Entries go on top, newest first, joined by CR LF, and the text box shows
 * the same text with plain line feeds. Once the log grows past TrimAbove characters it is cut to
 * its newest KeepAfterTrim characters, ending in a single cut mark. The same cut applies to text
 * set on the box directly. A double click clears the log and the box together.
 */
#include "ConsoleRig.h"

#include <QTest>
#include <gtest/gtest.h>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

TEST(ConsoleLogOrder, TheNewestEntryIsOnTop) {
    ConsoleRig rig;
    // Entries are stamped from the prompts' clock, so each entry takes the time set just before
    // it.
    rig.prompts.currentTime = QTime(9, 0, 1, 5);
    rig.Receive(Bytes("01"));
    rig.prompts.currentTime = QTime(9, 0, 2, 40);
    rig.Send(u"02"_s);
    rig.prompts.currentTime = QTime(9, 0, 3, 999);
    rig.Receive(Bytes("03 04"));
    EXPECT_EQ(rig.LogText(), u"接收(09:00:03.999)：03 04  |..|\r\n发送(09:00:02.040)：02  |.|\r\n"
                             u"接收(09:00:01.005)：01  |.|"_s);
    EXPECT_EQ(rig.LogBox()->toPlainText(),
              u"接收(09:00:03.999)：03 04  |..|\n发送(09:00:02.040)：02  "
              u"|.|\n接收(09:00:01.005)：01  |.|"_s);
}

TEST(ConsoleLogLength, AboveTenThousandCharactersIsCutToTheNewestSixThousand) {
    ConsoleRig rig;
    ConsoleLog& log = rig.console->Log();
    const QString older(ConsoleLog::TrimAbove - 3, u'o');
    log.AddEntry(older);
    log.AddEntry(u"n"_s); // "n", CR LF and the older text: exactly 10000 characters
    EXPECT_EQ(log.Text().size(), ConsoleLog::TrimAbove);

    // This entry takes the log past TrimAbove. It keeps the newest KeepAfterTrim characters, and
    // the last of them are the mark.
    log.AddEntry(u"m"_s);
    EXPECT_EQ(log.Text().size(), ConsoleLog::KeepAfterTrim);
    EXPECT_TRUE(log.Text().startsWith(u"m\r\nn\r\nooo"_s));
    EXPECT_TRUE(log.Text().endsWith(u"ooo……（已截断）"_s)) << "the cut is marked";
    EXPECT_EQ(rig.LogBox()->toPlainText(), QString(log.Text()).replace(u"\r\n"_s, u"\n"_s));
}

// Entries keep coming after a cut: each cut ends the log with one mark, where it was cut.
TEST(ConsoleLogLength, EveryCutKeepsTheBoundsAndOneMark) {
    ConsoleRig rig;
    ConsoleLog& log = rig.console->Log();
    // Forty entries of 997 characters, plus separators, pass the bound several times. The newest,
    // i = 39, is filled with 'n', since 39 % 26 = 13.
    for (int i = 0; i < 40; ++i)
        log.AddEntry(QString(997, QChar(u'a' + i % 26)));
    EXPECT_LE(log.Text().size(), ConsoleLog::TrimAbove);
    EXPECT_EQ(log.Text().count(ConsoleTexts::CutMark), 1);
    EXPECT_TRUE(log.Text().startsWith(QString(997, u'n') + u"\r\n"_s)) << "the newest on top";
    EXPECT_EQ(rig.LogBox()->toPlainText(), QString(log.Text()).replace(u"\r\n"_s, u"\n"_s));
}

// The cut applies to every change of the box, whoever sets its text.
TEST(ConsoleLogLength, TextSetFromElsewhereIsCutToo) {
    ConsoleRig rig;
    rig.LogBox()->setPlainText(QString(12000, u'x'));
    // Expected result: the first KeepAfterTrim characters minus the mark's length, followed by the
    // mark.
    const QString cut =
        QString(ConsoleLog::KeepAfterTrim - ConsoleTexts::CutMark.Shown().size(), u'x') +
        ConsoleTexts::CutMark;
    EXPECT_EQ(rig.LogBox()->toPlainText(), cut);
    EXPECT_EQ(rig.LogText(), cut);

    rig.LogBox()->setPlainText(u"a\nb"_s);
    rig.Receive(Bytes("41"));
    // Text set on the box is taken into the log. The new entry goes above its two lines, which are
    // now separated by CR LF.
    EXPECT_EQ(rig.LogText(), u"接收(12:00:00.000)：41  |A|\r\na\r\nb"_s);
}

TEST(ConsoleLogClear, ADoubleClickClearsTheLog) {
    ConsoleRig rig;
    rig.Send(u"41"_s);
    rig.Receive(Bytes("42"));
    QTest::mouseDClick(rig.LogBox()->viewport(), Qt::LeftButton);
    EXPECT_TRUE(rig.LogText().isEmpty());
    EXPECT_TRUE(rig.LogBox()->toPlainText().isEmpty());

    rig.Receive(Bytes("43"));
    EXPECT_EQ(rig.LogText(), u"接收(12:00:00.000)：43  |C|"_s)
        << "no separator before an empty log";
}

} // namespace
} // namespace mv47::test
