#pragma once

#include "core/UiText.h"

#include <QString>

// Captions and messages of the identity address change (Frame2 of the GPRS channel page).
namespace mv47::IdentityTexts {

inline const QString WarningLine1 =
    QStringLiteral(u"警告！必须先设置GPRS模块的中心站为北京岚蔚服务器。");
inline const QString WarningLine2 =
    QStringLiteral(u"否则，修改身份地址过程中，有可能造成不可预计的错误!");

inline const QString ApplyButton = QStringLiteral(u"修改身份地址");
inline const QString ForceButton = QStringLiteral(u"强制修改");
inline const QString QueryStatusButton = QStringLiteral(u"查询状态");

inline const QString Applying = QStringLiteral(u"请稍等，正在为您申请修改身份地址中……");
inline const QString Submitting = QStringLiteral(u"请稍等，正在修改身份地址中……");

inline const QString NewAddressPrompt = QStringLiteral(u"请输入新的身份地址");
inline const QString NewAddressTitle = QStringLiteral(u"新身份地址");
inline const QString AddressOutOfRange = QStringLiteral(u"您输入的身份地址应在0到65535之间");
inline const QString ApplyFirst = QStringLiteral(u"请先申请修改身份地址！");

// What the module reports about the change, by status code.
inline const QString StatusIdle = QStringLiteral(u"未做任何关于修改身份地址的操作！");
inline const QString StatusSentToServer =
    QStringLiteral(u"已经成功向服务器发送了指令，正在等待服务器响应中！");
inline const QString StatusChanged = QStringLiteral(u"修改身份地址成功！");
inline const QString StatusConflict = QStringLiteral(u"身份地址有冲突！");
inline const QString StatusApplying = QStringLiteral(u"还在申请中！");
inline const QString StatusGranted = QStringLiteral(u"申请成功，可以修改身份地址了！");

// Shown beside the buttons while the frame waits for the server.
inline QString Countdown(int seconds) {
    return QStringLiteral(u"%1 秒后查询状态").arg(seconds);
}

// Asked before a forced change is sent; %1 the address.
inline constexpr UiText ForceQuestion = UiText("IdentityTexts", "是否将身份地址强制修改为 %1？");

} // namespace mv47::IdentityTexts
