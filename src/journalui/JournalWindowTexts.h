/*
 * Holds the journal window's texts as UiText constants in the "JournalWindowTexts" context, used
 * by the window and the run tree.
 */
#pragma once

#include "core/UiText.h"

#include <QString>

namespace mv47::JournalWindowTexts {

inline constexpr UiText Title = UiText("JournalWindowTexts", "操作记录");
// The & before a letter marks the mnemonic that moves focus to the caption's buddy control.
inline constexpr UiText Since = UiText("JournalWindowTexts", "从(&F)：");
inline constexpr UiText Until = UiText("JournalWindowTexts", "到(&T)：");
// Shown by each date edit at its minimum date, the value that DayOf treats as no limit.
inline constexpr UiText AnyDay = UiText("JournalWindowTexts", "不限");
inline constexpr UiText Module = UiText("JournalWindowTexts", "模块(&M)：");
inline constexpr UiText Port = UiText("JournalWindowTexts", "端口(&P)：");
inline constexpr UiText Outcome = UiText("JournalWindowTexts", "结果(&O)：");
// The first item of every filter list, and also the module text that Filter compares against to
// mean no module filter.
inline constexpr UiText All = UiText("JournalWindowTexts", "全部");
inline constexpr UiText Refresh = UiText("JournalWindowTexts", "刷新(&R)");
inline constexpr UiText ExportCsv = UiText("JournalWindowTexts", "导出CSV…");
inline constexpr UiText Copy = UiText("JournalWindowTexts", "复制(&C)");
inline constexpr UiText ExportTitle = UiText("JournalWindowTexts", "导出CSV");
inline constexpr UiText CsvFilter = UiText("JournalWindowTexts", "CSV文件(*.csv)");
// The name offered by the save dialog for a CSV export.
inline constexpr UiText CsvName = UiText("JournalWindowTexts", "操作记录.csv");
// %1 the file, %2 why
inline constexpr UiText ExportFailed = UiText("JournalWindowTexts", "无法写入文件：%1\n%2");
// %1 how many runs are shown
inline constexpr UiText Cut =
    UiText("JournalWindowTexts", "只显示最新的 %1 次操作，请缩小筛选范围。");
// %1 the file, %2 why
inline constexpr UiText Unreadable = UiText("JournalWindowTexts", "操作记录无法读取：%1（%2）");
// Shown only when the read had no trouble, was not cut, and returned no runs.
inline constexpr UiText Empty = UiText("JournalWindowTexts", "没有符合条件的记录。");
// between a run's or a change's outcome and its reason
inline constexpr UiText ReasonSeparator = UiText("JournalWindowTexts", "：");

// The table's columns.
inline constexpr UiText TimeColumn = UiText("JournalWindowTexts", "时间");
// The six column texts follow the order of the strings that FillJournalTree puts in each item.
inline constexpr UiText PortColumn = UiText("JournalWindowTexts", "端口");
inline constexpr UiText ModuleColumn = UiText("JournalWindowTexts", "模块");
inline constexpr UiText ParameterColumn = UiText("JournalWindowTexts", "参数");
// Left empty on run lines, since only parameter rows have before and after values.
inline constexpr UiText ChangeColumn = UiText("JournalWindowTexts", "原值 → 新值");
inline constexpr UiText OutcomeColumn = UiText("JournalWindowTexts", "结果");

} // namespace mv47::JournalWindowTexts
