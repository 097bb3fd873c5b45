#pragma once

#include "core/UiText.h"

#include <QString>

// Every caption and message of the test console and of the received-data display.
namespace mv47::ConsoleTexts {

inline const QString Caption = QStringLiteral(u"测试界面");

// Frames
inline const QString LogFrame = QStringLiteral(u"数据显示区（HEX）");
inline const QString SendFrame = QStringLiteral(u"数据发送");
inline const QString ReceiveFrame = QStringLiteral(u"数据接收");

// Representations of user data (Option1, Option2)
inline const QString Hex = QStringLiteral("HEX");
inline const QString Ansi = QStringLiteral("ANSI");
inline const QString Unicode = QStringLiteral("Unicode");
inline const QString Utf8 = QStringLiteral("UTF-8");

// Row captions
inline const QString SendData = QStringLiteral(u"发送内容：");
inline const QString ReceivedData = QStringLiteral(u"接收内容：");
inline const QString PassiveAddress = QStringLiteral(u"被动地址：");
inline const QString IdentityAddress = QStringLiteral(u"身份地址：");
inline const QString Phone = QStringLiteral(u"手机号：");
inline const QString KindCaption = QStringLiteral(u"消息类型：");
inline const QString LineEndingCaption = QStringLiteral(u"行尾：");
inline const QString RepeatIntervalCaption = QStringLiteral(u"间隔(毫秒)：");

// Line endings of text sends (Combo3)
inline const QString NoLineEnding = QStringLiteral(u"无");
inline const QString CrEnding = QStringLiteral("CR");
inline const QString LfEnding = QStringLiteral("LF");
inline const QString CrLfEnding = QStringLiteral("CR LF");

// Buttons
inline const QString SendButton = QStringLiteral(u"发送数据");
inline const QString ReceiveButton = QStringLiteral(u"接收数据");
inline const QString ClearButton = QStringLiteral(u"清除");
inline const QString SaveRecordButton = QStringLiteral(u"保存记录…");
inline const QString RepeatSend = QStringLiteral(u"定时发送");

// Byte counters beside the log
inline const QString SentCount = QStringLiteral(u"已发送：%1 字节");
inline const QString ReceivedCount = QStringLiteral(u"已接收：%1 字节");

// Message kinds (Combo1, Combo2)
inline const QString GprsTransparentKind = QStringLiteral(u"GPRS透传");
inline const QString GprsFormatKind = QStringLiteral(u"GPRS格式");
inline const QString Sms7BitKind = QStringLiteral(u"短信格式7位");
inline const QString Sms8BitKind = QStringLiteral(u"短信格式8位");

// Log entries: prefix, time of day, EntryTimeEnd, spaced hex of the frame
inline const QString SentPrefix = QStringLiteral(u"发送(");
inline const QString ReceivedPrefix = QStringLiteral(u"接收(");
inline const QString EntryTimeEnd = QStringLiteral(u")：");
inline const QString CutMark = QStringLiteral(u"……（已截断）");

// The saved record: a line per entry with its time, direction, hex and text
inline const QString SentDirection = QStringLiteral(u"发送");
inline const QString ReceivedDirection = QStringLiteral(u"接收");
inline const QString SaveRecordTitle = QStringLiteral(u"保存记录");
inline const QString RecordFilter = QStringLiteral(u"文本文件(*.txt)");
// The record's first line and its proposed name (ProposedRecordName)
inline constexpr UiText RecordTitle = UiText("ConsoleTexts", "测试记录");
inline constexpr UiText RecordPort = UiText("ConsoleTexts", "串口：%1");
inline constexpr UiText RecordModuleVersion = UiText("ConsoleTexts", "模块版本：%1");
inline constexpr UiText RecordIdentity = UiText("ConsoleTexts", "身份地址：%1");
inline constexpr UiText NoPortOpen = UiText("ConsoleTexts", "未连接");
inline constexpr UiText UnknownValue = UiText("ConsoleTexts", "未知");

// Messages
inline const QString SendProcessFailed = QStringLiteral(u"发送数据处理失败！");
inline const QString SendConvertFailed = QStringLiteral(u"发送数据转换失败！");
inline const QString PhoneTooShort = QStringLiteral(u"手机号长度不足！");
inline const QString SendFailed = QStringLiteral(u"发送数据失败！");
inline const QString RepowerNeeded = QStringLiteral(u"您修改了参数，需要给模块重新上电！。");
inline const QString RepowerWait = QStringLiteral(u"模块WEB红色灯亮后再点击确定，谢谢！。");
inline const QString RepowerTitle = QStringLiteral(u"温馨提示");
inline const QString SaveRecordFailed = QStringLiteral(u"保存记录失败！");
inline const QString ReplaceRecordFile = QStringLiteral(u"%1 已存在，是否替换？");
inline constexpr UiText CloseUnsaved = UiText("ConsoleTexts", "测试记录尚未保存，关闭前是否保存？");

} // namespace mv47::ConsoleTexts
