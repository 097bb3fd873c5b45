#pragma once

#include <QString>

namespace mv47::JournalWindowTexts {

inline const QString Title = QStringLiteral(u"操作记录");
inline const QString Since = QStringLiteral(u"从(&F)：");
inline const QString Until = QStringLiteral(u"到(&T)：");
inline const QString AnyDay = QStringLiteral(u"不限");
inline const QString Module = QStringLiteral(u"模块(&M)：");
inline const QString Port = QStringLiteral(u"端口(&P)：");
inline const QString Outcome = QStringLiteral(u"结果(&O)：");
inline const QString All = QStringLiteral(u"全部");
inline const QString Refresh = QStringLiteral(u"刷新(&R)");
inline const QString ExportCsv = QStringLiteral(u"导出CSV…");
inline const QString Copy = QStringLiteral(u"复制(&C)");
inline const QString ExportTitle = QStringLiteral(u"导出CSV");
inline const QString CsvFilter = QStringLiteral(u"CSV文件(*.csv)");
inline const QString CsvName = QStringLiteral(u"操作记录.csv");
// %1 the file, %2 why
inline const QString ExportFailed = QStringLiteral(u"无法写入文件：%1\n%2");
// %1 how many runs are shown
inline const QString Cut = QStringLiteral(u"只显示最新的 %1 次操作，请缩小筛选范围。");
// %1 the file, %2 why
inline const QString Unreadable = QStringLiteral(u"操作记录无法读取：%1（%2）");
inline const QString Empty = QStringLiteral(u"没有符合条件的记录。");

// The table's columns.
inline const QString TimeColumn = QStringLiteral(u"时间");
inline const QString PortColumn = QStringLiteral(u"端口");
inline const QString ModuleColumn = QStringLiteral(u"模块");
inline const QString ParameterColumn = QStringLiteral(u"参数");
inline const QString ChangeColumn = QStringLiteral(u"原值 → 新值");
inline const QString OutcomeColumn = QStringLiteral(u"结果");

} // namespace mv47::JournalWindowTexts
