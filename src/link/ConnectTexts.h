#pragma once

#include "platform/PortAddress.h"

#include <QString>
#include <QStringList>

namespace mv47::ConnectTexts {

// Lists and dialogs
inline const QString AutoDetect = QStringLiteral(u"自动识别");
inline const QString InitFailed = QStringLiteral(u"初始化失败！");
inline const QString DialogCaption = QStringLiteral(u"连接模块");
inline const QString PortLabel = QStringLiteral(u"串口号：");
inline const QString BaudLabel = QStringLiteral(u"波特率：");
inline const QString FormatLabel = QStringLiteral(u"格  式：");
inline const QString ConnectButton = QStringLiteral(u"连接进入");
inline const QString EnterOfflineButton = QStringLiteral(u"直接进入");
inline const QString ChangePortButton = QStringLiteral(u"更改串口");

// Connecting
inline const QString StopButton = QStringLiteral(u"停止");
inline const QString SearchProgressName = QStringLiteral(u"搜索进度");
// "COM3 9600,N,8,1（5/54）"
inline QString Candidate(const PortAddress& address, const QString& settings, int number,
                         int count) {
    return QStringLiteral(u"%1 %2（%3/%4）")
        .arg(address.Name())
        .arg(settings)
        .arg(number)
        .arg(count);
}
// "正在尝试 COM3 9600,N,8,1（5/54）"
inline QString Trying(const PortAddress& address, const QString& settings, int number, int count) {
    return QStringLiteral(u"正在尝试 ") + Candidate(address, settings, number, count);
}
// Several ports at once: "正在尝试 COM3 19200,E,8,1（12/54） · COM4 9600,N,8,1（4/54）"
inline QString TryingPorts(const QStringList& candidates) {
    return QStringLiteral(u"正在尝试 ") + candidates.join(QStringLiteral(u" · "));
}
inline const QString ConnectingCaption = QStringLiteral(u"正在连接，请等待……");
inline const QString ConnectedCaption = QStringLiteral(u"连接MV47");
inline const QString DetectionFailed = QStringLiteral(u"自动识别失败，请核查是否有MV47连接？");
inline const QString ConnectError = QStringLiteral(u"连接进入出错啦！");
inline const QString EnterOfflineError = QStringLiteral(u"直接进入出错啦！");
inline const QString QuitQuestion = QStringLiteral(u"是否退出程序？");

// A port that could not be opened: "COM3（/dev/ttyUSB0）：" and the reason.
inline const QString NoPermission = QStringLiteral(u"没有权限。");
inline const QString PortBusy = QStringLiteral(u"被其他程序占用。");
// What to do, after the reasons: a line of advice and the command on a line of its own.
inline const QString DialoutHint = QStringLiteral(u"请将用户加入 dialout 组，然后重新登录：");
inline const QString DialoutCommand = QStringLiteral("sudo usermod -aG dialout $USER");
inline const QString ModemManagerHint =
    QStringLiteral(u"USB 串口可能被 ModemManager 占用，可用以下命令停止它：");
inline const QString ModemManagerCommand = QStringLiteral("sudo systemctl stop ModemManager");
inline const QString PortMissing = QStringLiteral(u"不存在。");
// A network port: "rfc2217://10.0.0.5:4001：" and the reason.
inline const QString HostNotFound = QStringLiteral(u"找不到主机。");
inline const QString ConnectionRefused = QStringLiteral(u"连接被拒绝。");
inline const QString ServerNoAnswer = QStringLiteral(u"服务器 5 秒内没有应答。");
inline const QString ServerClosed = QStringLiteral(u"服务器关闭了连接。");
inline const QString OptionRefused = QStringLiteral(u"服务器拒绝了 RFC 2217 串口选项。");
inline QString PortOpenFailed(const QString& detail) {
    return detail.isEmpty() ? QStringLiteral(u"无法打开。")
                            : QStringLiteral(u"无法打开（%1）。").arg(detail);
}

// Status bar
inline const QString ConnectedPanelPrefix = QStringLiteral(u"已连接 ");
inline const QString NotConnected = QStringLiteral(u"未连接");
inline const QString SourceModule = QStringLiteral(u"参数来源：MV47");
inline const QString SourceModuleIncomplete = QStringLiteral(u"参数来源：MV47（未读完）");
inline const QString SourceNone = QStringLiteral(u"参数来源：无");

// Start-up read
inline const QString QueryFailed = QStringLiteral(u"查询失败！");

} // namespace mv47::ConnectTexts
