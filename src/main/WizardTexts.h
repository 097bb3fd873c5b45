#pragma once

#include "core/UiText.h"

#include "pages/PageTexts.h"

#include <QString>

// Captions and messages of the setup wizard (Form5, Form6, Form7). Each text exists once, here or,
// for the texts the wizard shares with the settings pages, in PageTexts.h.
namespace mv47::WizardTexts {

// Window captions; each window's frame repeats its caption.
inline constexpr UiText IntroCaption = UiText("WizardTexts", "设置向导");
inline constexpr UiText ModeCaption = UiText("WizardTexts", "设置向导——应用模式");
inline constexpr UiText ServerCaption = UiText("WizardTexts", "设置向导——GPRS信道信息");

// Buttons
inline constexpr UiText Next = UiText("WizardTexts", "下一步");
inline constexpr UiText Back = UiText("WizardTexts", "上一步");
inline constexpr UiText Finish = UiText("WizardTexts", "完成设置");

// Form5
inline constexpr UiText IntroText = UiText(
    "WizardTexts", "    "
                   "本向导可设置模块所需的基本参数，请单击“下一步”继续。若要详细设置某项功能或参数"
                   "，请点击相关菜单。");

// Form6
inline constexpr UiText ModeIntro = UiText(
    "WizardTexts",
    "    请在下框中选择模块工作的“串口地址解析的模式”，也就是选择MV47工作的信道类型的方式。");
inline constexpr UiText ModeLabel = UiText("WizardTexts", "串口地址解析的模式：");
// The captions of the mode's fields are the address-mode page's (PageTexts::AddressMode).

// Form6's refusals. A number out of its range is told by the value check's range message, with
// the field's caption as its name ("地址长度应在1到255之间！"); the target address is named:
inline constexpr UiText TargetAddressName = UiText("WizardTexts", "默认地址");
inline constexpr UiText NoModeChosen = UiText("WizardTexts", "您未选择串口地址解析的模式！");
inline constexpr UiText NoAddressType = UiText("WizardTexts", "您未选择地址类型！");
inline constexpr UiText InvalidPhone = UiText("WizardTexts", "默认手机号为非法手机号！");

// Form7
inline constexpr UiText IdentityLabel =
    UiText("WizardTexts", "请在下框中填写模块在工程中的身份地址：");
inline constexpr UiText ServerKindLabel = UiText("WizardTexts", "服务器组建方式：");
inline constexpr UiText MakerServer = UiText("WizardTexts", "北京岚蔚通信服务器");
inline constexpr UiText NetworkLine =
    UiText("WizardTexts", "请在下框中填写模块中心站服务器的网络参数：");
// The own server and its address, port and domain carry the GPRS page's captions
// (PageTexts::GprsChannel).

// Form7's refusals; the identity address and the port are told by the range message under these
// names ("所填写的端口号应在1000到65535之间！").
inline constexpr UiText IdentityName = UiText("WizardTexts", "所填写的身份地址");
inline constexpr UiText MainPortName = UiText("WizardTexts", "所填写的端口号");
inline constexpr UiText MainIpEmpty = UiText("WizardTexts", "所填写的主IP地址不应为空！");
inline constexpr UiText MainDomainEmpty = UiText("WizardTexts", "所填写的主域名不应为空！");

// Building the write list and the write
inline constexpr UiText EntriesFaulty = UiText("WizardTexts", "所填写数据出错了！");
inline constexpr UiText InvalidIpAddress =
    UiText("WizardTexts", "警告，输入的IP地址非法，退出设置地址！");
inline constexpr UiText WriteDone = PageTexts::ParamSetDone;
inline constexpr UiText WriteFailed = PageTexts::SetFailed;

} // namespace mv47::WizardTexts
