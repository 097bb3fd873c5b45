/*
 * Holds the translatable texts of the connect and change-port dialogs, the search progress,
 * port-open failures and the status bar panels. Fixed texts are UiText constants under the
 * ConnectTexts context. Texts with parts are functions that translate a pattern and fill it in.
 * Trying and TryingPorts put a separately translated prefix before Candidate lines.
 * PortFailureLine joins a port, its device path and one of the reason texts. The two shell
 * commands are plain strings that pass through no translation.
 */
#pragma once

#include "core/UiText.h"

#include "platform/PortAddress.h"

#include <QString>
#include <QStringList>

namespace mv47::ConnectTexts {

// Lists and dialogs
inline constexpr UiText AutoDetect = UiText("ConnectTexts", "自动识别");
inline constexpr UiText InitFailed = UiText("ConnectTexts", "初始化失败！");
inline constexpr UiText DialogCaption = UiText("ConnectTexts", "连接模块");
inline constexpr UiText PortLabel = UiText("ConnectTexts", "串口号：");
inline constexpr UiText BaudLabel = UiText("ConnectTexts", "波特率：");
inline constexpr UiText FormatLabel = UiText("ConnectTexts", "格  式：");
inline constexpr UiText ConnectButton = UiText("ConnectTexts", "连接进入");
inline constexpr UiText EnterOfflineButton = UiText("ConnectTexts", "直接进入");
inline constexpr UiText ChangePortButton = UiText("ConnectTexts", "更改串口");

// Connecting
inline constexpr UiText StopButton = UiText("ConnectTexts", "停止");
inline constexpr UiText SearchProgressName = UiText("ConnectTexts", "搜索进度");
// "COM3 9600,N,8,1（5/54）"
inline QString Candidate(const PortAddress& address, const QString& settings, int number,
                         int count) {
    // %1 is the port's name, %2 the settings, %3 the candidate's number and %4 the count. For
    // example COM3, "9600,N,8,1", 5 and 54 give "COM3 9600,N,8,1（5/54）".
    return QCoreApplication::translate("ConnectTexts", "%1 %2（%3/%4）")
        .arg(address.Name())
        .arg(settings)
        .arg(number)
        .arg(count);
}
// "正在尝试 COM3 9600,N,8,1（5/54）"
inline QString Trying(const PortAddress& address, const QString& settings, int number, int count) {
    // The prefix is translated on its own and carries its trailing space; the candidate text
    // follows it directly.
    return QCoreApplication::translate("ConnectTexts", "正在尝试 ") +
           Candidate(address, settings, number, count);
}
// Several ports at once: "正在尝试 COM3 19200,E,8,1（12/54） · COM4 9600,N,8,1（4/54）"
inline QString TryingPorts(const QStringList& candidates) {
    // The separator is translated too; an empty list yields the prefix alone.
    return QCoreApplication::translate("ConnectTexts", "正在尝试 ") +
           candidates.join(QCoreApplication::translate("ConnectTexts", " · "));
}
inline constexpr UiText ConnectingCaption = UiText("ConnectTexts", "正在连接，请等待……");
inline constexpr UiText ConnectedCaption = UiText("ConnectTexts", "连接MV47");
inline constexpr UiText DetectionFailed =
    UiText("ConnectTexts", "自动识别失败，请核查是否有MV47连接？");
inline constexpr UiText ConnectError = UiText("ConnectTexts", "连接进入出错啦！");
inline constexpr UiText EnterOfflineError = UiText("ConnectTexts", "直接进入出错啦！");
inline constexpr UiText QuitQuestion = UiText("ConnectTexts", "是否退出程序？");

// A port that could not be opened: "COM3（/dev/ttyUSB0）：" and the reason.
inline constexpr UiText NoPermission = UiText("ConnectTexts", "没有权限。");
inline constexpr UiText PortBusy = UiText("ConnectTexts", "被其他程序占用。");
// What to do, after the reasons: a line of advice and the command on a line of its own.
inline constexpr UiText DialoutHint =
    UiText("ConnectTexts", "请将用户加入 dialout 组，然后重新登录：");
// Kept out of translation, so the command is shown exactly as it must be typed.
inline const QString DialoutCommand = QStringLiteral("sudo usermod -aG dialout $USER");
inline constexpr UiText ModemManagerHint =
    UiText("ConnectTexts", "USB 串口可能被 ModemManager 占用，可用以下命令停止它：");
inline const QString ModemManagerCommand = QStringLiteral("sudo systemctl stop ModemManager");
inline constexpr UiText PortMissing = UiText("ConnectTexts", "不存在。");
// A network port: "rfc2217://10.0.0.5:4001：" and the reason.
inline constexpr UiText HostNotFound = UiText("ConnectTexts", "找不到主机。");
inline constexpr UiText ConnectionRefused = UiText("ConnectTexts", "连接被拒绝。");
inline constexpr UiText ServerNoAnswer = UiText("ConnectTexts", "服务器 5 秒内没有应答。");
inline constexpr UiText ServerClosed = UiText("ConnectTexts", "服务器关闭了连接。");
inline constexpr UiText OptionRefused = UiText("ConnectTexts", "服务器拒绝了 RFC 2217 串口选项。");
inline QString PortOpenFailed(const QString& detail) {
    // An empty detail picks the text without parentheses. "" gives "无法打开。", and a detail "Timeout"
    // gives "无法打开（Timeout）。".
    return detail.isEmpty()
               ? QCoreApplication::translate("ConnectTexts", "无法打开。")
               : QCoreApplication::translate("ConnectTexts", "无法打开（%1）。").arg(detail);
}
// A port that did not open, with its device when it has one, and why.
inline QString PortFailureLine(const QString& port, const QString& devicePath,
                               const QString& reason) {
    // With port "COM3", device "/dev/ttyUSB0" and reason "不存在。", this gives
    // "COM3（/dev/ttyUSB0）：不存在。". An empty device path gives "COM3：不存在。".
    const QString named =
        devicePath.isEmpty() ? port : UiText("ConnectTexts", "%1（%2）").arg(port, devicePath);
    return UiText("ConnectTexts", "%1：%2").arg(named, reason);
}

// Status bar
inline constexpr UiText ConnectedPanelPrefix = UiText("ConnectTexts", "已连接 ");
inline constexpr UiText NotConnected = UiText("ConnectTexts", "未连接");
inline constexpr UiText SourceModule = UiText("ConnectTexts", "参数来源：MV47");
inline constexpr UiText SourceModuleIncomplete = UiText("ConnectTexts", "参数来源：MV47（未读完）");
inline constexpr UiText SourceNone = UiText("ConnectTexts", "参数来源：无");

// Start-up read
inline constexpr UiText QueryFailed = UiText("ConnectTexts", "查询失败！");

} // namespace mv47::ConnectTexts
