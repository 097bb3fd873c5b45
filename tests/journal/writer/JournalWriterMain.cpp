// mv47-journal-writer: another program writing to the same journal, as mv47ctl processes do.
//   mv47-journal-writer FILE RUNS ROWS   writes RUNS runs of ROWS rows each, then ends
// After each row has reached the file it prints "row N" on standard output, so a test that
// kills it knows which rows it must find.
#include "journal/Journal.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4)
        return 2;
    mv47::Journal journal(arguments[1], QStringLiteral("mv47-journal-writer"));
    const int runs = arguments[2].toInt();
    const int rows = arguments[3].toInt();
    const QString port = QStringLiteral("COM%1").arg(QCoreApplication::applicationPid());
    int written = 0;
    for (int r = 0; r < runs; ++r) {
        mv47::RunInfo info;
        info.kind = mv47::RunKind::SetAll;
        info.port = port;
        const mv47::RunHandle run = journal.BeginRun(info);
        for (int i = 0; i < rows; ++i) {
            mv47::JournalRow row;
            row.paramId = QStringLiteral("00080E");
            row.paramName = QStringLiteral(u"心跳时间");
            row.before = QString::number(i);
            row.after = QString::number(i + 1);
            journal.Record(run, row);
            if (journal.Flush())
                return 1;
            std::printf("row %d\n", ++written);
            std::fflush(stdout);
        }
        journal.EndRun(run, {});
    }
    return journal.Flush() ? 1 : 0;
}
