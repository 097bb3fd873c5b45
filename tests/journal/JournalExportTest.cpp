// The journal leaves the program as CSV for spreadsheets and as JSON for scripts.
#include "journal/JournalExport.h"
#include "JournalFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

// Reads CSV as RFC 4180 writes it: quoted fields may hold commas, quotes and line breaks.
QList<QStringList> ParseCsv(const QString& text) {
    // Lines collected so far; a line is added only when CR LF ends it outside quotes, so the text
    // must end with CR LF for its last line to count.
    QList<QStringList> lines;
    QStringList fields;
    QString field;
    // True between an opening quote and its closing quote; commas and line breaks seen then belong
    // to the field.
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside a quoted field, two quotes stand for one quote character, and the second one
            // is skipped.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << std::exchange(field, {});
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            fields << std::exchange(field, {});
            lines << std::exchange(fields, {});
            ++i;
        } else {
            field += c;
        }
    }
    return lines;
}

JournalRun ChineseRun() {
    JournalRun run;
    run.id = 7;
    run.info.kind = RunKind::Wizard;
    run.info.detail = u"设置向导"_s;
    run.info.port = u"COM3"_s;
    run.info.moduleVersion = u"MV47V1"_s;
    run.info.moduleIdentity = u"1001"_s;
    run.info.parameterFile = u"/home/技术员/站点 17, \"北\".MV47"_s;
    run.info.started = QDateTime({2026, 12, 13}, {9, 41, 7, 250});
    run.end = {run.info.started.addSecs(3), RunOutcome::Done, {}};
    run.program = u"mv47tool"_s;
    run.user = u"张工"_s;
    JournalRow row;
    row.time = run.info.started.addMSecs(1500);
    row.paramId = u"000804"_s;
    row.paramName = u"主域名"_s;
    row.before = u"旧域名.example"_s;
    row.after = u"新\n域名"_s;
    row.outcome = RowOutcome::Confirmed;
    run.rows << row;
    return run;
}

TEST(JournalExport, CsvStartsWithTheByteOrderMarkAndRoundTripsTheChineseTexts) {
    const JournalRun run = ChineseRun();
    // A copy of the same run with no rows and another kind, to show how a run without rows is
    // written.
    JournalRun empty = run;
    empty.rows.clear();
    empty.info.kind = RunKind::FactoryReset;
    const JournalWording wording = ShownJournalWording();

    // Both runs are exported with the wording the window shows, so the column titles and the kind
    // and outcome texts come from it.
    const QByteArray csv = JournalCsv({run, empty}, wording);

    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    // The three bytes of the UTF-8 byte order mark are dropped before parsing.
    const QList<QStringList> lines = ParseCsv(QString::fromUtf8(csv.mid(3)));
    // One header line, one line for the single row of the first run and one line for the empty
    // run.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], wording.columns);
    // Thirteen run columns, then seven row columns. From the start of 09:41:07.250, the end adds 3
    // s to give 09:41:10.250 and the row adds 1500 ms to give 09:41:08.750. The comma and quotes
    // in the path and the line break in the new value must survive the quoting.
    const QStringList expected = {u"7"_s,
                                  u"设置向导"_s,
                                  u"设置向导"_s,
                                  u"mv47tool"_s,
                                  u"张工"_s,
                                  u"COM3"_s,
                                  u"MV47V1"_s,
                                  u"1001"_s,
                                  u"/home/技术员/站点 17, \"北\".MV47"_s,
                                  u"2026-12-13 09:41:07.250"_s,
                                  u"2026-12-13 09:41:10.250"_s,
                                  u"完成"_s,
                                  u""_s,
                                  u"2026-12-13 09:41:08.750"_s,
                                  u"000804"_s,
                                  u"主域名"_s,
                                  u"旧域名.example"_s,
                                  u"新\n域名"_s,
                                  u"已确认"_s,
                                  u""_s};
    EXPECT_EQ(lines[1], expected);
    EXPECT_EQ(lines[2].size(), 13) << "a run without rows: its own columns only";
    // Column 1 carries the kind as the wording shows it, here the factory reset.
    EXPECT_EQ(lines[2][1], u"恢复出厂"_s);
}

TEST(JournalExport, JsonGivesEachRunWithItsModuleAndRowsByStoredKeys) {
    // The JSON is an array with one object per run.
    const QJsonArray runs = QJsonDocument::fromJson(JournalJson({ChineseRun()})).array();

    ASSERT_EQ(runs.size(), 1);
    const QJsonObject run = runs[0].toObject();
    // Kinds and outcomes are written as fixed lowercase keys, not in the shown wording that the
    // CSV uses.
    EXPECT_EQ(run[u"kind"_s].toString(), u"wizard"_s);
    // The module's identity sits in a nested object under the run.
    EXPECT_EQ(run[u"module"_s].toObject()[u"identity"_s].toString(), u"1001"_s);
    EXPECT_EQ(run[u"outcome"_s].toString(), u"done"_s);
    const QJsonObject row = run[u"rows"_s].toArray()[0].toObject();
    EXPECT_EQ(row[u"id"_s].toString(), u"000804"_s);
    EXPECT_EQ(row[u"before"_s].toString(), u"旧域名.example"_s);
    EXPECT_EQ(row[u"after"_s].toString(), u"新\n域名"_s);
    EXPECT_EQ(row[u"outcome"_s].toString(), u"confirmed"_s);
    // The row time is ISO text with milliseconds and parses back to the recorded time.
    EXPECT_EQ(QDateTime::fromString(row[u"time"_s].toString(), Qt::ISODateWithMs),
              ChineseRun().rows[0].time);
}

} // namespace
} // namespace mv47::test
