#pragma once

#include "core/UiText.h"

#include <QString>

// Captions and messages of the identity address change (Frame2 of the GPRS channel page).
namespace mv47::IdentityTexts {

inline constexpr UiText WarningLine1 =
    UiText("IdentityTexts", "警告！必须先设置GPRS模块的中心站为北京岚蔚服务器。");
inline constexpr UiText WarningLine2 =
    UiText("IdentityTexts", "否则，修改身份地址过程中，有可能造成不可预计的错误!");

inline constexpr UiText ApplyButton = UiText("IdentityTexts", "修改身份地址");
inline constexpr UiText ForceButton = UiText("IdentityTexts", "强制修改");
inline constexpr UiText QueryStatusButton = UiText("IdentityTexts", "查询状态");

inline constexpr UiText Applying = UiText("IdentityTexts", "请稍等，正在为您申请修改身份地址中……");
inline constexpr UiText Submitting = UiText("IdentityTexts", "请稍等，正在修改身份地址中……");

inline constexpr UiText NewAddressPrompt = UiText("IdentityTexts", "请输入新的身份地址");
inline constexpr UiText NewAddressTitle = UiText("IdentityTexts", "新身份地址");
inline constexpr UiText AddressOutOfRange =
    UiText("IdentityTexts", "您输入的身份地址应在0到65535之间");
inline constexpr UiText ApplyFirst = UiText("IdentityTexts", "请先申请修改身份地址！");

// What the module reports about the change, by status code.
inline constexpr UiText StatusIdle = UiText("IdentityTexts", "未做任何关于修改身份地址的操作！");
inline constexpr UiText StatusSentToServer =
    UiText("IdentityTexts", "已经成功向服务器发送了指令，正在等待服务器响应中！");
inline constexpr UiText StatusChanged = UiText("IdentityTexts", "修改身份地址成功！");
inline constexpr UiText StatusConflict = UiText("IdentityTexts", "身份地址有冲突！");
inline constexpr UiText StatusApplying = UiText("IdentityTexts", "还在申请中！");
inline constexpr UiText StatusGranted = UiText("IdentityTexts", "申请成功，可以修改身份地址了！");

// Shown beside the buttons while the frame waits for the server.
inline QString Countdown(int seconds) {
    return QCoreApplication::translate("IdentityTexts", "%1 秒后查询状态").arg(seconds);
}

// Asked before a forced change is sent; %1 the address.
inline constexpr UiText ForceQuestion = UiText("IdentityTexts", "是否将身份地址强制修改为 %1？");

} // namespace mv47::IdentityTexts
