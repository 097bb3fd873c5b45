/*
 * Gathers the translatable texts of the settings pages as UiText constants, all under the
 * translation context "PageTexts" so one catalogue covers them. The top level holds the buttons
 * every page carries, the done and failed messages that PageDescription picks per page, and the
 * window captions. One namespace per page follows with its own captions. Units supplies the
 * suffixes RangeHint appends, and Overview holds the shorter captions of the parameter overview,
 * some of which reuse a page's constants.
 */
#pragma once

#include "core/UiText.h"

#include <QString>

// Captions and messages of the settings pages, and the captions the overview and the setup wizard
// give the parameters. Each text exists once, here.
namespace mv47::PageTexts {

// Buttons every page carries.
inline constexpr UiText HelpButton = UiText("PageTexts", "帮助");
// Every UiText here uses the same context string, so a translator's entry for one of these texts
// is looked up under "PageTexts".
inline constexpr UiText QueryButton = UiText("PageTexts", "查询");
inline constexpr UiText SetButton = UiText("PageTexts", "设置");
inline constexpr UiText HelpMessage = UiText("PageTexts", "功能未添加，请等待下一版本软件！");

// Done and failed texts of the query and write cycles.
inline constexpr UiText ParamQueryDone = UiText("PageTexts", "参数查询完成！");
// PageDescriptions::AddressMode pairs this with ParamQueryDone. The Read texts below serve the
// other pages' queries.
inline constexpr UiText QueryFailed = UiText("PageTexts", "查询失败！");
inline constexpr UiText ParamReadDone = UiText("PageTexts", "参数读取完成！");
// Only BasicApp uses this and SetFailed. The other pages use the Param-prefixed failures.
inline constexpr UiText ReadFailed = UiText("PageTexts", "读取失败！");
inline constexpr UiText ParamReadFailed = UiText("PageTexts", "参数读取失败！");
inline constexpr UiText ParamSetDone = UiText("PageTexts", "参数设置完成！");
inline constexpr UiText SetFailed = UiText("PageTexts", "设置失败！");
inline constexpr UiText ParamSetFailed = UiText("PageTexts", "参数设置失败！");

// Window captions.
inline constexpr UiText AddressModeCaption = UiText("PageTexts", "应用设置——串口地址模式");
inline constexpr UiText BasicAppCaption = UiText("PageTexts", "应用设置——基本应用");
inline constexpr UiText SerialChannelCaption = UiText("PageTexts", "信道设置——串口信道");
inline constexpr UiText GprsChannelCaption = UiText("PageTexts", "信道设置——GPRS信道");
inline constexpr UiText SmsChannelCaption = UiText("PageTexts", "信道设置——短信信道");

// Serial address mode page (Form8).
namespace AddressMode {
// The blanks inside some captions (AddressLength) only align the captions on the page.
// Binding::Name strips blanks and the full-width colon before a caption names a field in a
// message.
inline constexpr UiText Frame = UiText("PageTexts", "串口地址模式设置");
inline constexpr UiText ModeCaption = UiText("PageTexts", "串口地址模式");
inline constexpr UiText TargetAddress = UiText("PageTexts", "目标地址：");
// Same source text as SmsChannel::StartPosition but a separate constant, so the two pages can be
// translated apart.
inline constexpr UiText StartPosition = UiText("PageTexts", "开始位置：");
inline constexpr UiText AddressLength = UiText("PageTexts", "地址  长度：");
inline constexpr UiText GroupMaximum = UiText("PageTexts", "组内最大数：");
inline constexpr UiText AddressType = UiText("PageTexts", "地址类型：");
inline constexpr UiText DefaultPhone = UiText("PageTexts", "默认手机号：");
} // namespace AddressMode

// Basic application page (Form9).
namespace BasicApp {
inline constexpr UiText Frame = UiText("PageTexts", "基本应用选择");
inline constexpr UiText BalanceEnquiry = UiText("PageTexts", "话费查询");
inline constexpr UiText LoopbackTest = UiText("PageTexts", "回测测试");
inline constexpr UiText RemoteSmsChange = UiText("PageTexts", "远程参数短信修改");
inline constexpr UiText RemoteGprsChange = UiText("PageTexts", "远程参数GPRS修改");
inline constexpr UiText PowerSaving = UiText("PageTexts", "省电模式");
} // namespace BasicApp

// SMS channel page (Form12).
namespace SmsChannel {
inline constexpr UiText Frame = UiText("PageTexts", "短信信道设置");
inline constexpr UiText SecurityPolicy = UiText("PageTexts", "安全策略使能");
// Spelled the same as AddressMode::StartPosition, yet a constant of its own.
inline constexpr UiText StartPosition = UiText("PageTexts", "开始位置：");
inline constexpr UiText IdLength = UiText("PageTexts", "识别长度：");
inline constexpr UiText IdContent = UiText("PageTexts", "识别内容：");
// Shown beside the identification content box.
inline constexpr UiText IdContentHint = UiText("PageTexts", "(Unicod码HEX)");
// Which digits of the content a write sends: the first 2 × length.
inline QString DigitsSent(const QString& digits) {
    // Built at call time with QCoreApplication::translate in the same context rather than as a
    // UiText, because it carries a %1 that QString::arg fills with the digits. For example, digits
    // "4E2D" give the translated prefix followed by 4E2D.
    return QCoreApplication::translate("PageTexts", "将发送：%1").arg(digits);
}
} // namespace SmsChannel

// Serial channel page (Form10).
namespace SerialChannel {
inline constexpr UiText Frame = UiText("PageTexts", "串口信道设置");
// A full sentence above the baud rate and format boxes, not the caption of a single control.
inline constexpr UiText LineHint =
    UiText("PageTexts", "请在下框中选择模块与用户数据通信时串口的信息。");
inline constexpr UiText ModeHint =
    UiText("PageTexts", "请在下框中选择模块与用户通信时的主被动模式。");
inline constexpr UiText BaudRate = UiText("PageTexts", "波特率：");
inline constexpr UiText Format = UiText("PageTexts", "格  式：");
inline constexpr UiText ActiveMode = UiText("PageTexts", "主动模式");
inline constexpr UiText PassiveMode = UiText("PageTexts", "被动模式");
inline constexpr UiText PassiveAddress = UiText("PageTexts", "被动地址：");
// A message for a write started with no baud rate or format chosen, not a caption.
inline constexpr UiText NoLineChoice = UiText("PageTexts", "未选择波特率或格式！");
} // namespace SerialChannel

// GPRS channel page (Form11).
namespace GprsChannel {
inline constexpr UiText Frame = UiText("PageTexts", "GPRS信道设置");
// The caption of Frame2, whose identity controls IdentityChange fills.
inline constexpr UiText IdentityFrame = UiText("PageTexts", "岚蔚服务器信息");
inline constexpr UiText IdentityAddress = UiText("PageTexts", "身 份  地 址：");
inline constexpr UiText InternalCode = UiText("PageTexts", "内    码：");
inline constexpr UiText GroupNumber = UiText("PageTexts", "组号：");
inline constexpr UiText HeartbeatTime = UiText("PageTexts", "心 跳  时 间：");
inline constexpr UiText FailureCount = UiText("PageTexts", "失败次数：");
inline constexpr UiText RegisterFailures = UiText("PageTexts", "注册失败次数：");
inline constexpr UiText IntervalTime = UiText("PageTexts", "间隔时间：");
inline constexpr UiText ServerMode = UiText("PageTexts", "中心站方式：");
inline constexpr UiText OwnServer = UiText("PageTexts", "自建服务器");
inline constexpr UiText PublicServer1 = UiText("PageTexts", "公共服务器1");
inline constexpr UiText PublicServer2 = UiText("PageTexts", "公共服务器2");
inline constexpr UiText NetworkMode = UiText("PageTexts", "网络模式：");
inline constexpr UiText ChannelMode = UiText("PageTexts", "主备通道：");
inline constexpr UiText MainServerIp = UiText("PageTexts", "主服务IP：");
inline constexpr UiText MainServerPort = UiText("PageTexts", "主端口：");
inline constexpr UiText MainDomain = UiText("PageTexts", "主 域 名：");
inline constexpr UiText BackupServerIp = UiText("PageTexts", "备服务IP：");
inline constexpr UiText BackupServerPort = UiText("PageTexts", "备端口：");
// The GPRS captions come in main and backup pairs for IP, port and domain.
inline constexpr UiText BackupDomain = UiText("PageTexts", "备 域 名：");
// A group number outside 0..4294967295; the two lines are parted by a line feed and a carriage
// return, in that order.
inline constexpr UiText GroupNumberOutOfRange =
    UiText("PageTexts", "数组的有效值应在0到4294967295之间！\n\r组号将被设置为0!");
} // namespace GprsChannel

// The units shown beside a number box with its range.
namespace Units {
// RangeHint's UnitOf appends Seconds to the heartbeat time's range and Bytes to the SMS
// identification length's.
inline constexpr UiText Seconds = UiText("PageTexts", "秒");
inline constexpr UiText Bytes = UiText("PageTexts", "字节");
} // namespace Units

// The parameter overview "参数概况" (Form4) gives most parameters a shorter caption of its own;
// where it gives the page's caption, it is the page's.
namespace Overview {
inline constexpr UiText SoftwareVersion = UiText("PageTexts", "当前软件版本：");
inline constexpr UiText ModuleVersion = UiText("PageTexts", "当前模块版本：");
inline constexpr UiText AddressMode = UiText("PageTexts", "串口地址模式：");
// The overview reuses the page's own constant here, so both places always show the same
// translation.
inline constexpr UiText TargetAddress = PageTexts::AddressMode::TargetAddress;
// A shorter overview caption of its own, unlike the page's AddressType.
inline constexpr UiText AddressType = UiText("PageTexts", "类型：");
inline constexpr UiText AddressLength = UiText("PageTexts", "长度：");
inline constexpr UiText StartPosition = UiText("PageTexts", "起始位置：");
// Reused from the address mode page, like TargetAddress and DefaultPhone.
inline constexpr UiText GroupMaximum = PageTexts::AddressMode::GroupMaximum;
inline constexpr UiText DefaultPhone = PageTexts::AddressMode::DefaultPhone;
inline constexpr UiText BalanceEnquiry = UiText("PageTexts", "话费查询：");
// Source text differs from BasicApp::LoopbackTest, so the two are separate entries.
inline constexpr UiText LoopbackTest = UiText("PageTexts", "回测查询：");
inline constexpr UiText RemoteSmsChange = UiText("PageTexts", "远程参数短信修改：");
inline constexpr UiText RemoteGprsChange = UiText("PageTexts", "远程参数GPRS修改：");
inline constexpr UiText PowerSaving = UiText("PageTexts", "省电模式：");
inline constexpr UiText BaudRate = UiText("PageTexts", "波 特 率：");
inline constexpr UiText FrameFormat = UiText("PageTexts", "格      式：");
inline constexpr UiText PassiveActive = UiText("PageTexts", "主被动：");
inline constexpr UiText PassiveAddress = UiText("PageTexts", "被动  地址：");
// The SMS channel captions in the overview carry their own wording rather than the page's.
inline constexpr UiText SmsSecurity = UiText("PageTexts", "安全策略：");
inline constexpr UiText SmsIdStart = UiText("PageTexts", "开始  位置：");
inline constexpr UiText SmsIdLength = UiText("PageTexts", "长  度：");
inline constexpr UiText SmsIdContent = UiText("PageTexts", "识别区内容：");
inline constexpr UiText IdentityAddress = UiText("PageTexts", "身份地址：");
inline constexpr UiText ServerType = UiText("PageTexts", "服务器类型：");
inline constexpr UiText ChannelMode = UiText("PageTexts", "信道类型：");
inline constexpr UiText MainIp = UiText("PageTexts", "主IP地址：");
inline constexpr UiText MainPort = UiText("PageTexts", "主  端  口：");
inline constexpr UiText MainDomain = UiText("PageTexts", "主域名：");
// The backup server captions here use their own wording, not the page's BackupServerIp and
// BackupServerPort.
inline constexpr UiText BackupIp = UiText("PageTexts", "从IP地址：");
inline constexpr UiText BackupPort = UiText("PageTexts", "从  端  口：");
inline constexpr UiText BackupDomain = UiText("PageTexts", "从域名：");
} // namespace Overview

} // namespace mv47::PageTexts
