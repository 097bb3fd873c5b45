/*
 * User-facing strings for the batch provisioning window, each a UiText in the ProvisioningTexts
 * context. The %n placeholders are filled with arg() in ProvisioningWindow: ShowResult builds its
 * detail lines from FoundOn, WrittenCount, ConfirmedBefore and Change, and Reload fills
 * TodayCount.
 */
#pragma once

#include "core/UiText.h"

namespace mv47::ProvisioningTexts {

inline constexpr UiText Title = UiText("ProvisioningTexts", "批量配置");
inline constexpr UiText Template = UiText("ProvisioningTexts", "模板(&T)：");
inline constexpr UiText ChooseTemplate = UiText("ProvisioningTexts", "选择模板(&C)…");
inline constexpr UiText ChooseTitle = UiText("ProvisioningTexts", "选择模板");
// The (&N) marker gives the button an Alt shortcut. Enter itself is caught by the window's
// keyPressEvent, not by this mnemonic.
inline constexpr UiText Next = UiText("ProvisioningTexts", "下一个模块(&N)（Enter）");
inline constexpr UiText Waiting = UiText("ProvisioningTexts", "接上模块后按 Enter");
inline constexpr UiText Success = UiText("ProvisioningTexts", "成功");
inline constexpr UiText Failure = UiText("ProvisioningTexts", "失败");
inline constexpr UiText Matching = UiText("ProvisioningTexts", "模块参数与模板一致，未写入。");
// %1 how many parameters
inline constexpr UiText WrittenCount = UiText("ProvisioningTexts", "已写入 %1 项并回读核对：");
inline constexpr UiText ConfirmedBefore = UiText("ProvisioningTexts", "失败前已写入：");
// %1 the parameter, %2 the value before, %3 the value written
inline constexpr UiText Change = UiText("ProvisioningTexts", "%1：%2 → %3");
// %1 the port
inline constexpr UiText FoundOn = UiText("ProvisioningTexts", "端口：%1");
// %1 how many
inline constexpr UiText TodayCount = UiText("ProvisioningTexts", "今日完成：%1 个模块");
inline constexpr UiText TodayRuns = UiText("ProvisioningTexts", "今日记录(&R)：");

} // namespace mv47::ProvisioningTexts
