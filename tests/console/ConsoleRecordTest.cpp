/*
 * Tests the console's saved record and the entry lines it shares with the log. EntryLine formats
 * an entry as the log shows it, and EntryRecordLine formats it tab-separated for the file.
 * ConsoleRecord keeps entries apart from the log, up to a bound, and counts the bytes sent and
 * received. RecordRig adds a temporary folder and scripted prompt answers, so saving, replacing a
 * file, failing to write and closing with unsaved entries all run without real dialogs. A saved or
 * cleared log lets the console close without asking.
 */
#include "console/ConsoleRecord.h"
#include "ConsoleRig.h"
#include "console/ReadableText.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace mv47::test {
namespace {

using namespace ConsoleTexts;
using namespace Qt::Literals::StringLiterals;

struct EntryCase {
    const char* name;
    Direction direction;
    const char* bytes; // spaced hex
    TextFormat shownAs;
    QString line; // as the log shows it
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}

class EntryLines : public ::testing::TestWithParam<EntryCase> {};

// The time to the millisecond, the hex, and the text in the receive side's encoding, with a dot
// for what does not decode or is no printable character.
TEST_P(EntryLines, ShowTimeHexAndText) {
    const EntryCase& c = GetParam();
    const QByteArray bytes = Bytes(c.bytes);
    // The text comes from ReadableText, so each case checks both the decoding and the line layout.
    const ConsoleEntry entry{QTime(14, 3, 7, 215), c.direction, bytes,
                             ReadableText(bytes, c.shownAs)};
    EXPECT_EQ(EntryLine(entry), c.line);
}

// Hex mode reads the text as ANSI. In the UTF-8 cases, each byte that does not decode gives one
// dot, so 41 E4 B8 shows as A.. . In the Unicode case, the control character, the lone surrogate
// and the odd trailing byte give one dot each.
INSTANTIATE_TEST_SUITE_P(
    Encodings, EntryLines,
    ::testing::Values(EntryCase{"HexReadsAsAnsi", Direction::Received, "41 54 0D 0A",
                                TextFormat::Hex, u"接收(14:03:07.215)：41 54 0D 0A  |AT..|"_s},
                      EntryCase{"AnsiChinese", Direction::Sent, "D6 D0 CE C4 31", TextFormat::Ansi,
                                u"发送(14:03:07.215)：D6 D0 CE C4 31  |中文1|"_s},
                      EntryCase{"AnsiLoneLeadAndHighBytes", Direction::Received, "D6 41 80 FF 00",
                                TextFormat::Ansi, u"接收(14:03:07.215)：D6 41 80 FF 00  |.A...|"_s},
                      EntryCase{"Unicode", Direction::Received, "00 41 4E 2D", TextFormat::Unicode,
                                u"接收(14:03:07.215)：00 41 4E 2D  |A中|"_s},
                      EntryCase{"UnicodeControlSurrogateOddByte", Direction::Received,
                                "00 0D D8 00 41", TextFormat::Unicode,
                                u"接收(14:03:07.215)：00 0D D8 00 41  |...|"_s},
                      EntryCase{"Utf8", Direction::Received, "E4 B8 AD 41 F0 9F 98 80",
                                TextFormat::Utf8,
                                u"接收(14:03:07.215)：E4 B8 AD 41 F0 9F 98 80  |中A😀|"_s},
                      EntryCase{"Utf8Overlong", Direction::Received, "C0 80 41", TextFormat::Utf8,
                                u"接收(14:03:07.215)：C0 80 41  |..A|"_s},
                      EntryCase{"Utf8CutSequence", Direction::Received, "41 E4 B8",
                                TextFormat::Utf8, u"接收(14:03:07.215)：41 E4 B8  |A..|"_s},
                      EntryCase{"Utf8Surrogate", Direction::Received, "ED A0 80", TextFormat::Utf8,
                                u"接收(14:03:07.215)：ED A0 80  |...|"_s},
                      EntryCase{"Utf8StrayContinuation", Direction::Sent, "80 41", TextFormat::Utf8,
                                u"发送(14:03:07.215)：80 41  |.A|"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EntryLines, ACutFrameIsMarked) {
    // The last field marks the frame as cut. Both the log line and the record line then end with
    // the cut mark.
    const ConsoleEntry entry{QTime(9, 0), Direction::Received, Bytes("41"), u"A"_s, true};
    EXPECT_EQ(EntryLine(entry), u"接收(09:00:00.000)：41  |A|……（已截断）"_s);
    EXPECT_EQ(EntryRecordLine(entry), u"09:00:00.000\t接收\t41\tA……（已截断）"_s);
}

// The start of a log line, formatted from as few bytes as it shows, is the line's own start:
// at every length, for frames shorter and longer than it, cut or whole.
TEST(EntryLines, TheStartOfALongFrameIsTheStartOfItsLine) {
    // For every frame size, cut or whole, EntryLineStart must equal the prefix of the full line at
    // that length. This includes length 0 and lengths longer than the line.
    for (const qsizetype size : {0, 1, 2, 3, 4, 5, 6, 100, 3334, 3335, 30001}) {
        QByteArray bytes(size, '\0');
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = char(0x30 + i % 60);
        for (const bool cut : {false, true}) {
            const ConsoleEntry entry{QTime(9, 0), Direction::Sent, bytes,
                                     ReadableText(bytes, TextFormat::Hex), cut};
            const QString line = EntryLine(entry);
            for (const qsizetype length : {0, 1, 17, 18, 19, 20, 21, 22, 23, 10001}) {
                EXPECT_EQ(EntryLineStart(entry, length), line.left(length))
                    << size << " bytes, " << length << " characters, cut " << cut;
            }
        }
    }
}

// Oldest entries go beyond the record's bound, the counters keep counting and the file says it.
TEST(ConsoleRecordBound, DropsTheOldestEntriesAndSaysSo) {
    // A bound of 4 cannot hold both entries, so the oldest is dropped. The file then has the
    // header line, the cut mark and the kept entry, while the byte counters still include the
    // dropped frame.
    ConsoleRecord record(4);
    record.Add({QTime(1, 0), Direction::Sent, Bytes("01 02 03"), u"..."_s});
    record.Add({QTime(1, 1), Direction::Received, Bytes("04 05"), u".."_s});
    const RecordHeader header{QDateTime(QDate(2026, 12, 13), QTime(18, 45, 1)), u"COM3"_s,
                              u"9600,N,8,1"_s, u"V2.1"_s, u"1"_s};
    EXPECT_EQ(record.FileText(header),
              RecordHeaderLine(header) + u"\n……（已截断）\n01:01:00.000\t接收\t04 05\t..\n"_s);
    EXPECT_EQ(record.SentBytes(), 3);
    EXPECT_EQ(record.ReceivedBytes(), 2);
}

// The record's first line names the test: when, on which port and settings, which module.
TEST(RecordHeaderLine, NamesTimePortSettingsAndModule) {
    // An empty port, settings, version or address shows as 未连接 or 未知 in the line.
    const QDateTime at(QDate(2026, 12, 13), QTime(18, 45, 1));
    const struct {
        RecordHeader header;
        QString line;
    } cases[] = {
        {{at, u"COM3"_s, u"9600,N,8,1"_s, u"MV47V2.1"_s, u"300"_s},
         u"测试记录\t2026-12-13 18:45:01\t串口：COM3 9600,N,8,1\t模块版本：MV47V2.1\t身份地址：300"_s},
        {{at, {}, {}, {}, {}},
         u"测试记录\t2026-12-13 18:45:01\t串口：未连接\t模块版本：未知\t身份地址：未知"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordHeaderLine(c.header), c.line);
}

// ConsoleRig plus a temporary folder, removed along with the rig, and a default record path inside
// it.
struct RecordRig : ConsoleRig {
    QTemporaryDir folder;
    QString path = folder.filePath(u"记录.txt"_s);

    // One frame each way, a few milliseconds apart.
    void Exchange() {
        // Fixed times 125 ms apart make the entry times in the file predictable.
        prompts.currentTime = QTime(14, 3, 7, 215);
        Send(u"41 D6 D0"_s);
        prompts.currentTime = QTime(14, 3, 7, 340);
        Receive(Bytes("0D 0A 42"));
    }
    void Save(const std::optional<QString>& answer) {
        // Queues the save dialog's answer, where nullopt means cancelled, then clicks the
        // save-record button.
        prompts.fileAnswers.push_back(answer);
        Button("Command5")->click();
    }
    QByteArray FileBytes() const {
        QFile file(path);
        // A file that cannot be opened reads as no bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// The test's line, then every entry, oldest first: time, direction, hex and text, in UTF-8.
// The proposed name carries the date, the time and the module.
TEST(SaveRecord, WritesTheTestsLineAndEveryEntryAsUtf8Text) {
    RecordRig rig;
    // The module version and identity address come from the parameter store into the header. The
    // port and settings are the rig's COM1 9600,N,8,1.
    ReadParamText(rig.state.Params, Slot::ModuleVersion, u"MV47V2.1"_s);
    ReadParamText(rig.state.Params, Slot::IdentityAddress, u"300"_s);
    rig.Exchange();
    rig.Save(rig.path);
    const QString today = QDate::currentDate().toString(u"yyyy-MM-dd"_s);
    EXPECT_EQ(QString::fromUtf8(rig.FileBytes()),
              u"测试记录\t"_s + today +
                  u" 14:03:07\t串口：COM1 9600,N,8,1\t模块版本：MV47V2.1\t身份地址：300\n"
                  u"14:03:07.215\t发送\t41 D6 D0\tA中\n14:03:07.340\t接收\t0D 0A 42\t..B\n"_s);
    ASSERT_FALSE(rig.prompts.shown.empty());
    EXPECT_EQ(rig.prompts.shown.front().kind, u"save"_s);
    EXPECT_EQ(rig.prompts.shown.front().text, SaveRecordTitle);
    EXPECT_EQ(rig.prompts.lastInitialFileName, u"测试记录_"_s +
                                                   QDate::currentDate().toString(u"yyyyMMdd"_s) +
                                                   u"_140307_SN012C.txt"_s);
    EXPECT_TRUE(rig.prompts.Messages().isEmpty());
}

// The record keeps what the log had to cut.
TEST(SaveRecord, KeepsEntriesTheLogCut) {
    RecordRig rig;
    for (int i = 0; i < 5; ++i)
        rig.Receive(QByteArray(1000, char(0x30 + i)));
    ASSERT_TRUE(rig.LogText().endsWith(CutMark));
    rig.Save(rig.path);
    const QStringList lines = QString::fromUtf8(rig.FileBytes()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[1].endsWith(u'\t' + QString(1000, u'0')));
}

TEST(SaveRecord, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
    RecordRig rig;
    rig.Exchange();
    {
        QFile old(rig.path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // The first save is answered No at the replace question, so the old file stays as it was.
    rig.prompts.questionAnswers.push_back(false);
    rig.Save(rig.path);
    EXPECT_EQ(rig.FileBytes(), "old");
    EXPECT_EQ(rig.prompts.Questions(), QStringList{ReplaceRecordFile.arg(u"记录.txt"_s)});

    rig.Save(rig.path); // the unscripted question answers OK
    EXPECT_TRUE(rig.FileBytes().contains("\n14:03:07.215"));
}

TEST(SaveRecord, AFailedWriteIsReported) {
    RecordRig rig;
    rig.Exchange();
    // The path's folder does not exist, so the write fails and SaveRecordFailed is reported.
    rig.Save(rig.folder.filePath(u"missing/记录.txt"_s));
    EXPECT_EQ(rig.prompts.Messages(), QStringList{SaveRecordFailed});
}

// Closing asks 保存 / 不保存 / 取消 while entries are not saved, and only then.
TEST(CloseConsole, OffersToSaveWhileTheLogIsNotSaved) {
    const struct {
        const char* name;
        SaveChoice choice;
        std::optional<QString> file; // the save dialog's answer
        bool closes;
        bool saved;
    } cases[] = {
        {"cancel", SaveChoice::Cancel, {}, false, false},
        {"discard", SaveChoice::Discard, {}, true, false},
        {"save", SaveChoice::Save, u"记录.txt"_s, true, true},
        {"save, dialog cancelled", SaveChoice::Save, std::nullopt, false, false},
    };
    // Each case uses a fresh rig after one exchange. Cancel keeps the window open and Discard
    // closes it with no file. Save writes the file and closes. Save with the file dialog cancelled
    // stays open and unsaved.
    for (const auto& c : cases) {
        RecordRig rig;
        rig.Exchange();
        rig.prompts.saveAnswers.push_back(c.choice);
        if (c.file)
            rig.prompts.fileAnswers.push_back(rig.folder.filePath(*c.file));
        EXPECT_EQ(rig.console->close(), c.closes) << c.name;
        EXPECT_EQ(rig.prompts.SaveQuestions(), QStringList{CloseUnsaved}) << c.name;
        EXPECT_EQ(QFileInfo::exists(rig.path), c.saved) << c.name;
    }

    RecordRig rig;
    EXPECT_TRUE(rig.console->close()) << "an empty log closes at once";
    // Opens the console again for the saved-log case.
    rig.Open();
    rig.Exchange();
    rig.Save(rig.path);
    EXPECT_TRUE(rig.console->close()) << "a saved log closes at once";
    EXPECT_TRUE(rig.prompts.SaveQuestions().isEmpty());
}

TEST(CloseConsole, AClearedLogClosesWithoutAsking) {
    RecordRig rig;
    rig.Exchange();
    // The clear button empties the log, which then counts as having nothing to save.
    rig.Button("Command4")->click();
    EXPECT_TRUE(rig.LogText().isEmpty());
    EXPECT_TRUE(rig.console->close());
    EXPECT_TRUE(rig.prompts.SaveQuestions().isEmpty());
}

TEST(ByteCounters, CountEveryFrameUntilTheLogIsCleared) {
    RecordRig rig;
    rig.Exchange();
    rig.Send(u"01"_s);
    const auto label = [&rig](const char* name) {
        return rig.console->findChild<QLabel*>(QLatin1String(name))->text();
    };
    // Sent bytes add up to 3 + 1 = 4 and received bytes to 3. A double click on the log resets
    // both counters to 0.
    EXPECT_EQ(label("Label1"), SentCount.arg(4));
    EXPECT_EQ(label("Label2"), ReceivedCount.arg(3));
    QTest::mouseDClick(rig.LogBox()->viewport(), Qt::LeftButton);
    EXPECT_EQ(label("Label1"), SentCount.arg(0));
    EXPECT_EQ(label("Label2"), ReceivedCount.arg(0));
}

} // namespace
} // namespace mv47::test
