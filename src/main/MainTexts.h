#pragma once

#include "core/UiText.h"
#include "link/LinkTexts.h"

#include <QString>
#include <QStringList>

// Every caption and message of the main window, the overview, the about box and the wait box.
namespace mv47::MainTexts {

inline const QString SoftwareVersion = QStringLiteral("QM52T0200");
inline const QString ProductTitle = QStringLiteral(u"MV47设置及测试软件");
inline const QString WindowCaption = SoftwareVersion + QStringLiteral(" ") + ProductTitle;

// Menus
inline const QString FileMenu = QStringLiteral(u"文件");
inline const QString NewFile = QStringLiteral(u"新建");
inline const QString OpenFile = QStringLiteral(u"打开");
inline const QString SaveFile = QStringLiteral(u"保存");
inline const QString SaveFileAs = QStringLiteral(u"另存为");
inline const QString SetAll = QStringLiteral(u"全部设置");
inline const QString ConnectModule = QStringLiteral(u"连接模块…");
inline const QString RereadParameters = QStringLiteral(u"重新读取参数");
inline const QString Exit = QStringLiteral(u"退出");
inline const QString SetMenu = QStringLiteral(u"设置");
inline const QString Overview = QStringLiteral(u"参数概况");
inline const QString SetupWizard = QStringLiteral(u"设置向导");
// The link's fast pace: a checkable entry of the 设置 menu, and the status bar's note while on.
inline const UiText FastLink = UiText("MainTexts", "快速通信");
inline const QString AppSetMenu = QStringLiteral(u"应用设置");
inline const QString SerialAddressMode = QStringLiteral(u"串口地址模式");
inline const QString BasicApplication = QStringLiteral(u"基本应用");
inline const QString ChannelMenu = QStringLiteral(u"信道设置");
inline const QString SerialChannel = QStringLiteral(u"串口信道");
inline const QString GprsChannel = QStringLiteral(u"GPRS信道");
inline const QString SmsChannel = QStringLiteral(u"短信信道");
inline const QString TestConsole = QStringLiteral(u"测试界面");
inline const QString WindowsMenu = QStringLiteral(u"窗口");
inline const QString Journal = QStringLiteral(u"操作记录");
inline const QString Provisioning = QStringLiteral(u"批量配置…");
inline const QString FactoryReset = QStringLiteral(u"恢复出厂");
inline const QString About = QStringLiteral(u"关于");
inline const QString AddressModeButton = QStringLiteral(u"地址模式");

// Status bar
inline const QString NotConnected = QStringLiteral(u"未连接");
inline const QString ParamSource = QStringLiteral(u"参数来源：");

// Questions and messages
inline const QString ExitQuestion = QStringLiteral(u"是否退出程序？");
inline const QString& PortNotOpen = LinkTexts::PortClosed;
inline const QString FactoryResetQuestion = QStringLiteral(u"是否需要将模块恢复出厂设置！");
inline const QString FactoryResetTitle = QStringLiteral(u"警告！");
// The open port went away (an adapter pulled out).
inline QString PortLost(const QString& port, const QString& reason) {
    return QStringLiteral(
               u"串口 %1 已断开（%2）。\n请重新插好串口，再用“文件”菜单的“连接模块…”连接。")
        .arg(port, reason);
}

// About box
inline const QString CompanyPrefix = QStringLiteral(u"公司名称： ");
inline const QString AddressPrefix = QStringLiteral(u"联系地址： ");
inline const QString TelephonePrefix = QStringLiteral(u"联系电话： ");
inline const QString HomePagePrefix = QStringLiteral(u"公司主页： ");

// Wait box
inline const QString WaitCaption = QStringLiteral(u"提示");
inline const QString WaitText = QStringLiteral(u"正在准备数据中！\n请稍后……");
inline const QString StopQuestion = QStringLiteral(u"是否退出自动查询");
inline const QString StopTitle = QStringLiteral(u"警告!");
inline const QString WaitProgressName = QStringLiteral(u"进度");
inline constexpr UiText StopButton = UiText("MainTexts", "停止");

// Set all
inline constexpr UiText SetAllWritten = UiText("MainTexts", "已写入 %1 个参数");

// Parameter overview (its parameters' captions are the pages', in PageTexts::Overview)
inline const QString VersionFrame = QStringLiteral(u"版本信息");
inline const QString ApplicationFrame = QStringLiteral(u"应用参数");
inline const QString ChannelFrame = QStringLiteral(u"信道参数");
// A box whose parameter was not read (or loaded).
inline const QString Unread = QStringLiteral(u"未读取");

// The kinds of entry the file dialogs list, which Qt's own Chinese catalogue lacks.
inline const QString DriveKind = QStringLiteral(u"驱动器");
inline const QString FolderKind = QStringLiteral(u"文件夹");
inline const QString ShortcutKind = QStringLiteral(u"快捷方式");
inline const QString UnknownKind = QStringLiteral(u"未知");

// "全部设置" with parameters it cannot write as the store holds them (never read, or no value
// the module takes): nothing is sent.
inline QString SetAllUnwritable(const QStringList& names) {
    return QStringLiteral(u"以下参数未读取或数值无效，全部设置未发送任何参数：\n%1")
        .arg(names.join(QStringLiteral(u"、")));
}

} // namespace mv47::MainTexts
