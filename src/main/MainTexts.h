#pragma once

#include "core/UiText.h"

#include "link/LinkTexts.h"

#include <QString>
#include <QStringList>

// Every caption and message of the main window, the overview, the about box and the wait box.
namespace mv47::MainTexts {

inline const QString SoftwareVersion = QStringLiteral("QM52T0200");
inline constexpr UiText ProductTitle = UiText("MainTexts", "MV47设置及测试软件");
inline QString WindowCaption() {
    return SoftwareVersion + QLatin1Char(' ') + ProductTitle;
}

// Menus
inline constexpr UiText FileMenu = UiText("MainTexts", "文件");
inline constexpr UiText NewFile = UiText("MainTexts", "新建");
inline constexpr UiText OpenFile = UiText("MainTexts", "打开");
inline constexpr UiText SaveFile = UiText("MainTexts", "保存");
inline constexpr UiText SaveFileAs = UiText("MainTexts", "另存为");
inline constexpr UiText SetAll = UiText("MainTexts", "全部设置");
inline constexpr UiText ConnectModule = UiText("MainTexts", "连接模块…");
inline constexpr UiText RereadParameters = UiText("MainTexts", "重新读取参数");
inline constexpr UiText Exit = UiText("MainTexts", "退出");
inline constexpr UiText SetMenu = UiText("MainTexts", "设置");
inline constexpr UiText Overview = UiText("MainTexts", "参数概况");
inline constexpr UiText SetupWizard = UiText("MainTexts", "设置向导");
// The link's fast pace: a checkable entry of the 设置 menu, and the status bar's note while on.
inline constexpr UiText FastLink = UiText("MainTexts", "快速通信");
inline constexpr UiText AppSetMenu = UiText("MainTexts", "应用设置");
inline constexpr UiText SerialAddressMode = UiText("MainTexts", "串口地址模式");
inline constexpr UiText BasicApplication = UiText("MainTexts", "基本应用");
inline constexpr UiText ChannelMenu = UiText("MainTexts", "信道设置");
inline constexpr UiText SerialChannel = UiText("MainTexts", "串口信道");
inline constexpr UiText GprsChannel = UiText("MainTexts", "GPRS信道");
inline constexpr UiText SmsChannel = UiText("MainTexts", "短信信道");
inline constexpr UiText TestConsole = UiText("MainTexts", "测试界面");
inline constexpr UiText WindowsMenu = UiText("MainTexts", "窗口");
inline constexpr UiText Journal = UiText("MainTexts", "操作记录");
inline constexpr UiText Provisioning = UiText("MainTexts", "批量配置…");
inline constexpr UiText FactoryReset = UiText("MainTexts", "恢复出厂");
inline constexpr UiText About = UiText("MainTexts", "关于");
// The language menu: its caption and entries read the same in either language.
inline const QString LanguageMenu = QStringLiteral(u"语言 / Language");
inline const QString ChineseEntry = QStringLiteral(u"中文");
inline const QString EnglishEntry = QStringLiteral("English");
inline constexpr UiText LanguageAtNextStart =
    UiText("MainTexts", "界面语言将在下次启动本软件时更换。");
inline constexpr UiText AddressModeButton = UiText("MainTexts", "地址模式");

// Status bar
inline constexpr UiText NotConnected = UiText("MainTexts", "未连接");
inline constexpr UiText ParamSource = UiText("MainTexts", "参数来源：");

// Questions and messages
inline constexpr UiText ExitQuestion = UiText("MainTexts", "是否退出程序？");
inline constexpr UiText PortNotOpen = LinkTexts::PortClosed;
inline constexpr UiText FactoryResetQuestion = UiText("MainTexts", "是否需要将模块恢复出厂设置！");
inline constexpr UiText FactoryResetTitle = UiText("MainTexts", "警告！");
// The open port went away (an adapter pulled out).
inline QString PortLost(const QString& port, const QString& reason) {
    return QCoreApplication::translate(
               "MainTexts",
               "串口 %1 已断开（%2）。\n请重新插好串口，再用“文件”菜单的“连接模块…”连接。")
        .arg(port, reason);
}

// About box
inline constexpr UiText CompanyPrefix = UiText("MainTexts", "公司名称： ");
inline constexpr UiText AddressPrefix = UiText("MainTexts", "联系地址： ");
inline constexpr UiText TelephonePrefix = UiText("MainTexts", "联系电话： ");
inline constexpr UiText HomePagePrefix = UiText("MainTexts", "公司主页： ");

// Wait box
inline constexpr UiText WaitCaption = UiText("MainTexts", "提示");
inline constexpr UiText WaitText = UiText("MainTexts", "正在准备数据中！\n请稍后……");
inline constexpr UiText StopQuestion = UiText("MainTexts", "是否退出自动查询");
inline constexpr UiText StopTitle = UiText("MainTexts", "警告!");
inline constexpr UiText WaitProgressName = UiText("MainTexts", "进度");
inline constexpr UiText StopButton = UiText("MainTexts", "停止");

// Set all
inline constexpr UiText SetAllWritten = UiText("MainTexts", "已写入 %1 个参数");

// Parameter overview (its parameters' captions are the pages', in PageTexts::Overview)
inline constexpr UiText VersionFrame = UiText("MainTexts", "版本信息");
inline constexpr UiText ApplicationFrame = UiText("MainTexts", "应用参数");
inline constexpr UiText ChannelFrame = UiText("MainTexts", "信道参数");
// A box whose parameter was not read (or loaded).
inline constexpr UiText Unread = UiText("MainTexts", "未读取");

// The kinds of entry the file dialogs list, which Qt's own Chinese catalogue lacks.
inline constexpr UiText DriveKind = UiText("MainTexts", "驱动器");
inline constexpr UiText FolderKind = UiText("MainTexts", "文件夹");
inline constexpr UiText ShortcutKind = UiText("MainTexts", "快捷方式");
inline constexpr UiText UnknownKind = UiText("MainTexts", "未知");

// "全部设置" with parameters it cannot write as the store holds them (never read, or no value
// the module takes): nothing is sent.
inline QString SetAllUnwritable(const QStringList& names) {
    return QCoreApplication::translate("MainTexts",
                                       "以下参数未读取或数值无效，全部设置未发送任何参数：\n%1")
        .arg(names.join(QCoreApplication::translate("MainTexts", "、")));
}

} // namespace mv47::MainTexts
