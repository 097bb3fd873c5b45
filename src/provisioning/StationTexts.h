#pragma once

#include "core/UiText.h"

namespace mv47::StationTexts {

inline constexpr UiText Detecting = UiText("StationTexts", "正在查找模块…");
inline constexpr UiText Reading = UiText("StationTexts", "正在读取参数…");
inline constexpr UiText Writing = UiText("StationTexts", "正在写入不同的参数…");
inline constexpr UiText Verifying = UiText("StationTexts", "正在回读核对…");

// %1 the file, %2 why
inline constexpr UiText TemplateUnreadable = UiText("StationTexts", "模板文件读取失败：%1 %2");
// %1 the file
inline constexpr UiText TemplateNoSection = UiText("StationTexts", "模板文件中没有 [MV47] 段：%1");

inline constexpr UiText NoModule = UiText("StationTexts", "未找到模块");
// %1 the parameter
inline constexpr UiText ReadUnanswered = UiText("StationTexts", "读取失败：%1 无应答");
inline constexpr UiText WriteUnanswered = UiText("StationTexts", "写入失败：%1 无应答");
inline constexpr UiText WriteTooLong = UiText("StationTexts", "写入失败：%1 的值过长");
// %1 the parameter, %2 the value read back, %3 the value written
inline constexpr UiText NotTaken = UiText("StationTexts", "回读不符：%1 为 %2，应为 %3");
// A write the module did not confirm.
inline constexpr UiText Unanswered = UiText("StationTexts", "模块未应答");
inline constexpr UiText Stopped = UiText("StationTexts", "已停止");
// %1 the port, %2 why
inline constexpr UiText PortLost = UiText("StationTexts", "端口 %1 已断开：%2");

} // namespace mv47::StationTexts
