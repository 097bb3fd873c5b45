#pragma once

#include "core/UiText.h"

#include <QString>

// Captions and messages of the settings pages, and the captions the overview and the setup wizard
// give the parameters. Each text exists once, here.
namespace mv47::PageTexts {

// Buttons every page carries.
inline const QString HelpButton = QStringLiteral(u"帮助");
inline const QString QueryButton = QStringLiteral(u"查询");
inline const QString SetButton = QStringLiteral(u"设置");
inline const QString HelpMessage = QStringLiteral(u"功能未添加，请等待下一版本软件！");

// Done and failed texts of the query and write cycles.
inline const QString ParamQueryDone = QStringLiteral(u"参数查询完成！");
inline const QString QueryFailed = QStringLiteral(u"查询失败！");
inline const QString ParamReadDone = QStringLiteral(u"参数读取完成！");
inline const QString ReadFailed = QStringLiteral(u"读取失败！");
inline const QString ParamReadFailed = QStringLiteral(u"参数读取失败！");
inline const QString ParamSetDone = QStringLiteral(u"参数设置完成！");
inline const QString SetFailed = QStringLiteral(u"设置失败！");
inline const QString ParamSetFailed = QStringLiteral(u"参数设置失败！");

// Window captions.
inline const QString AddressModeCaption = QStringLiteral(u"应用设置——串口地址模式");
inline const QString BasicAppCaption = QStringLiteral(u"应用设置——基本应用");
inline const QString SerialChannelCaption = QStringLiteral(u"信道设置——串口信道");
inline const QString GprsChannelCaption = QStringLiteral(u"信道设置——GPRS信道");
inline const QString SmsChannelCaption = QStringLiteral(u"信道设置——短信信道");

// Serial address mode page (Form8).
namespace AddressMode {
inline const QString Frame = QStringLiteral(u"串口地址模式设置");
inline const QString ModeCaption = QStringLiteral(u"串口地址模式");
inline const QString TargetAddress = QStringLiteral(u"目标地址：");
inline const QString StartPosition = QStringLiteral(u"开始位置：");
inline const QString AddressLength = QStringLiteral(u"地址  长度：");
inline const QString GroupMaximum = QStringLiteral(u"组内最大数：");
inline const QString AddressType = QStringLiteral(u"地址类型：");
inline const QString DefaultPhone = QStringLiteral(u"默认手机号：");
} // namespace AddressMode

// Basic application page (Form9).
namespace BasicApp {
inline const QString Frame = QStringLiteral(u"基本应用选择");
inline const QString BalanceEnquiry = QStringLiteral(u"话费查询");
inline const QString LoopbackTest = QStringLiteral(u"回测测试");
inline const QString RemoteSmsChange = QStringLiteral(u"远程参数短信修改");
inline const QString RemoteGprsChange = QStringLiteral(u"远程参数GPRS修改");
inline const QString PowerSaving = QStringLiteral(u"省电模式");
} // namespace BasicApp

// SMS channel page (Form12).
namespace SmsChannel {
inline const QString Frame = QStringLiteral(u"短信信道设置");
inline const QString SecurityPolicy = QStringLiteral(u"安全策略使能");
inline const QString StartPosition = QStringLiteral(u"开始位置：");
inline const QString IdLength = QStringLiteral(u"识别长度：");
inline const QString IdContent = QStringLiteral(u"识别内容：");
inline const QString IdContentHint = QStringLiteral(u"(Unicod码HEX)");
// Which digits of the content a write sends: the first 2 × length.
inline QString DigitsSent(const QString& digits) {
    return QStringLiteral(u"将发送：%1").arg(digits);
}
} // namespace SmsChannel

// Serial channel page (Form10).
namespace SerialChannel {
inline const QString Frame = QStringLiteral(u"串口信道设置");
inline const QString LineHint = QStringLiteral(u"请在下框中选择模块与用户数据通信时串口的信息。");
inline const QString ModeHint = QStringLiteral(u"请在下框中选择模块与用户通信时的主被动模式。");
inline const QString BaudRate = QStringLiteral(u"波特率：");
inline const QString Format = QStringLiteral(u"格  式：");
inline const QString ActiveMode = QStringLiteral(u"主动模式");
inline const QString PassiveMode = QStringLiteral(u"被动模式");
inline const QString PassiveAddress = QStringLiteral(u"被动地址：");
inline const QString NoLineChoice = QStringLiteral(u"未选择波特率或格式！");
} // namespace SerialChannel

// GPRS channel page (Form11).
namespace GprsChannel {
inline const QString Frame = QStringLiteral(u"GPRS信道设置");
inline const QString IdentityFrame = QStringLiteral(u"岚蔚服务器信息");
inline const QString IdentityAddress = QStringLiteral(u"身 份  地 址：");
inline const QString InternalCode = QStringLiteral(u"内    码：");
inline const QString GroupNumber = QStringLiteral(u"组号：");
inline const QString HeartbeatTime = QStringLiteral(u"心 跳  时 间：");
inline const QString FailureCount = QStringLiteral(u"失败次数：");
inline const QString RegisterFailures = QStringLiteral(u"注册失败次数：");
inline const QString IntervalTime = QStringLiteral(u"间隔时间：");
inline const QString ServerMode = QStringLiteral(u"中心站方式：");
inline const QString OwnServer = QStringLiteral(u"自建服务器");
inline const QString PublicServer1 = QStringLiteral(u"公共服务器1");
inline const QString PublicServer2 = QStringLiteral(u"公共服务器2");
inline const QString NetworkMode = QStringLiteral(u"网络模式：");
inline const QString ChannelMode = QStringLiteral(u"主备通道：");
inline const QString MainServerIp = QStringLiteral(u"主服务IP：");
inline const QString MainServerPort = QStringLiteral(u"主端口：");
inline const QString MainDomain = QStringLiteral(u"主 域 名：");
inline const QString BackupServerIp = QStringLiteral(u"备服务IP：");
inline const QString BackupServerPort = QStringLiteral(u"备端口：");
inline const QString BackupDomain = QStringLiteral(u"备 域 名：");
// A group number outside 0..4294967295; the two lines are parted by a line feed and a carriage
// return, in that order.
inline const QString GroupNumberOutOfRange =
    QStringLiteral(u"数组的有效值应在0到4294967295之间！\n\r组号将被设置为0!");
} // namespace GprsChannel

// The units shown beside a number box with its range.
namespace Units {
inline constexpr UiText Seconds = UiText("PageTexts", "秒");
inline constexpr UiText Bytes = UiText("PageTexts", "字节");
} // namespace Units

// The parameter overview "参数概况" (Form4) gives most parameters a shorter caption of its own;
// where it gives the page's caption, it is the page's.
namespace Overview {
inline const QString SoftwareVersion = QStringLiteral(u"当前软件版本：");
inline const QString ModuleVersion = QStringLiteral(u"当前模块版本：");
inline const QString AddressMode = QStringLiteral(u"串口地址模式：");
inline const QString& TargetAddress = PageTexts::AddressMode::TargetAddress;
inline const QString AddressType = QStringLiteral(u"类型：");
inline const QString AddressLength = QStringLiteral(u"长度：");
inline const QString StartPosition = QStringLiteral(u"起始位置：");
inline const QString& GroupMaximum = PageTexts::AddressMode::GroupMaximum;
inline const QString& DefaultPhone = PageTexts::AddressMode::DefaultPhone;
inline const QString BalanceEnquiry = QStringLiteral(u"话费查询：");
inline const QString LoopbackTest = QStringLiteral(u"回测查询：");
inline const QString RemoteSmsChange = QStringLiteral(u"远程参数短信修改：");
inline const QString RemoteGprsChange = QStringLiteral(u"远程参数GPRS修改：");
inline const QString PowerSaving = QStringLiteral(u"省电模式：");
inline const QString BaudRate = QStringLiteral(u"波 特 率：");
inline const QString FrameFormat = QStringLiteral(u"格      式：");
inline const QString PassiveActive = QStringLiteral(u"主被动：");
inline const QString PassiveAddress = QStringLiteral(u"被动  地址：");
inline const QString SmsSecurity = QStringLiteral(u"安全策略：");
inline const QString SmsIdStart = QStringLiteral(u"开始  位置：");
inline const QString SmsIdLength = QStringLiteral(u"长  度：");
inline const QString SmsIdContent = QStringLiteral(u"识别区内容：");
inline const QString IdentityAddress = QStringLiteral(u"身份地址：");
inline const QString ServerType = QStringLiteral(u"服务器类型：");
inline const QString ChannelMode = QStringLiteral(u"信道类型：");
inline const QString MainIp = QStringLiteral(u"主IP地址：");
inline const QString MainPort = QStringLiteral(u"主  端  口：");
inline const QString MainDomain = QStringLiteral(u"主域名：");
inline const QString BackupIp = QStringLiteral(u"从IP地址：");
inline const QString BackupPort = QStringLiteral(u"从  端  口：");
inline const QString BackupDomain = QStringLiteral(u"从域名：");
} // namespace Overview

} // namespace mv47::PageTexts
