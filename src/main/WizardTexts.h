#pragma once

#include "pages/PageTexts.h"

#include <QString>

// Captions and messages of the setup wizard (Form5, Form6, Form7). Each text exists once, here or,
// for the texts the wizard shares with the settings pages, in PageTexts.h.
namespace mv47::WizardTexts {

// Window captions; each window's frame repeats its caption.
inline const QString IntroCaption = QStringLiteral(u"设置向导");
inline const QString ModeCaption = QStringLiteral(u"设置向导——应用模式");
inline const QString ServerCaption = QStringLiteral(u"设置向导——GPRS信道信息");

// Buttons
inline const QString Next = QStringLiteral(u"下一步");
inline const QString Back = QStringLiteral(u"上一步");
inline const QString Finish = QStringLiteral(u"完成设置");

// Form5
inline const QString IntroText =
    QStringLiteral(u"    "
                   u"本向导可设置模块所需的基本参数，请单击“下一步”继续。若要详细设置某项功能或参数"
                   u"，请点击相关菜单。");

// Form6
inline const QString ModeIntro = QStringLiteral(
    u"    请在下框中选择模块工作的“串口地址解析的模式”，也就是选择MV47工作的信道类型的方式。");
inline const QString ModeLabel = QStringLiteral(u"串口地址解析的模式：");
// The captions of the mode's fields are the address-mode page's (PageTexts::AddressMode).

// Form6's refusals. A number out of its range is told by the value check's range message, with
// the field's caption as its name ("地址长度应在1到255之间！"); the target address is named:
inline const QString TargetAddressName = QStringLiteral(u"默认地址");
inline const QString NoModeChosen = QStringLiteral(u"您未选择串口地址解析的模式！");
inline const QString NoAddressType = QStringLiteral(u"您未选择地址类型！");
inline const QString InvalidPhone = QStringLiteral(u"默认手机号为非法手机号！");

// Form7
inline const QString IdentityLabel = QStringLiteral(u"请在下框中填写模块在工程中的身份地址：");
inline const QString ServerKindLabel = QStringLiteral(u"服务器组建方式：");
inline const QString MakerServer = QStringLiteral(u"北京岚蔚通信服务器");
inline const QString NetworkLine = QStringLiteral(u"请在下框中填写模块中心站服务器的网络参数：");
// The own server and its address, port and domain carry the GPRS page's captions
// (PageTexts::GprsChannel).

// Form7's refusals; the identity address and the port are told by the range message under these
// names ("所填写的端口号应在1000到65535之间！").
inline const QString IdentityName = QStringLiteral(u"所填写的身份地址");
inline const QString MainPortName = QStringLiteral(u"所填写的端口号");
inline const QString MainIpEmpty = QStringLiteral(u"所填写的主IP地址不应为空！");
inline const QString MainDomainEmpty = QStringLiteral(u"所填写的主域名不应为空！");

// Building the write list and the write
inline const QString EntriesFaulty = QStringLiteral(u"所填写数据出错了！");
inline const QString InvalidIpAddress = QStringLiteral(u"警告，输入的IP地址非法，退出设置地址！");
inline const QString WriteDone = PageTexts::ParamSetDone;
inline const QString WriteFailed = PageTexts::SetFailed;

} // namespace mv47::WizardTexts
