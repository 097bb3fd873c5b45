/*
 * Captions and messages for the test console and the received-data display. Each UiText pairs the
 * context name ConsoleTexts with its source text. The plain QString entries are fixed ASCII
 * labels: the names of the data formats and of the line endings. Grouping comments name the
 * controls that use each set (Option1, Combo3, and so on). Nothing here has behaviour of its own;
 * the widget builders, the log and the record writer read these constants.
 */
#pragma once

#include "core/UiText.h"

#include <QString>

// Every caption and message of the test console and of the received-data display.
namespace mv47::ConsoleTexts {

// Window caption of the console.
inline constexpr UiText Caption = UiText("ConsoleTexts", "测试界面");

// Frames
inline constexpr UiText LogFrame = UiText("ConsoleTexts", "数据显示区（HEX）");
// Group-box captions of the two sides; BuildConsoleControls gives SendFrame to Frame2 and
// ReceiveFrame to Frame3.
inline constexpr UiText SendFrame = UiText("ConsoleTexts", "数据发送");
inline constexpr UiText ReceiveFrame = UiText("ConsoleTexts", "数据接收");

// Representations of user data (Option1, Option2)
inline const QString Hex = QStringLiteral("HEX");
inline const QString Ansi = QStringLiteral("ANSI");
inline const QString Unicode = QStringLiteral("Unicode");
inline const QString Utf8 = QStringLiteral("UTF-8");

// Row captions
inline constexpr UiText SendData = UiText("ConsoleTexts", "发送内容：");
inline constexpr UiText ReceivedData = UiText("ConsoleTexts", "接收内容：");
inline constexpr UiText PassiveAddress = UiText("ConsoleTexts", "被动地址：");
inline constexpr UiText IdentityAddress = UiText("ConsoleTexts", "身份地址：");
inline constexpr UiText Phone = UiText("ConsoleTexts", "手机号：");
inline constexpr UiText KindCaption = UiText("ConsoleTexts", "消息类型：");
inline constexpr UiText LineEndingCaption = UiText("ConsoleTexts", "行尾：");
inline constexpr UiText RepeatIntervalCaption = UiText("ConsoleTexts", "间隔(毫秒)：");

// Line endings of text sends (Combo3)
inline constexpr UiText NoLineEnding = UiText("ConsoleTexts", "无");
inline const QString CrEnding = QStringLiteral("CR");
inline const QString LfEnding = QStringLiteral("LF");
inline const QString CrLfEnding = QStringLiteral("CR LF");

// Buttons
inline constexpr UiText SendButton = UiText("ConsoleTexts", "发送数据");
inline constexpr UiText ReceiveButton = UiText("ConsoleTexts", "接收数据");
inline constexpr UiText ClearButton = UiText("ConsoleTexts", "清除");
inline constexpr UiText SaveRecordButton = UiText("ConsoleTexts", "保存记录…");
inline constexpr UiText RepeatSend = UiText("ConsoleTexts", "定时发送");

// Byte counters beside the log
inline constexpr UiText SentCount = UiText("ConsoleTexts", "已发送：%1 字节");
inline constexpr UiText ReceivedCount = UiText("ConsoleTexts", "已接收：%1 字节");

// Message kinds (Combo1, Combo2)
inline constexpr UiText GprsTransparentKind = UiText("ConsoleTexts", "GPRS透传");
inline constexpr UiText GprsFormatKind = UiText("ConsoleTexts", "GPRS格式");
inline constexpr UiText Sms7BitKind = UiText("ConsoleTexts", "短信格式7位");
inline constexpr UiText Sms8BitKind = UiText("ConsoleTexts", "短信格式8位");

// Log entries: prefix, time of day, EntryTimeEnd, spaced hex of the frame
inline constexpr UiText SentPrefix = UiText("ConsoleTexts", "发送(");
inline constexpr UiText ReceivedPrefix = UiText("ConsoleTexts", "接收(");
inline constexpr UiText EntryTimeEnd = UiText("ConsoleTexts", ")：");
inline constexpr UiText CutMark = UiText("ConsoleTexts", "……（已截断）");

// The saved record: a line per entry with its time, direction, hex and text
inline constexpr UiText SentDirection = UiText("ConsoleTexts", "发送");
inline constexpr UiText ReceivedDirection = UiText("ConsoleTexts", "接收");
inline constexpr UiText SaveRecordTitle = UiText("ConsoleTexts", "保存记录");
inline constexpr UiText RecordFilter = UiText("ConsoleTexts", "文本文件(*.txt)");
// The record's first line and its proposed name (ProposedRecordName)
inline constexpr UiText RecordTitle = UiText("ConsoleTexts", "测试记录");
// Each %1 in these three lines is the place for the value after its caption.
inline constexpr UiText RecordPort = UiText("ConsoleTexts", "串口：%1");
inline constexpr UiText RecordModuleVersion = UiText("ConsoleTexts", "模块版本：%1");
inline constexpr UiText RecordIdentity = UiText("ConsoleTexts", "身份地址：%1");
inline constexpr UiText NoPortOpen = UiText("ConsoleTexts", "未连接");
inline constexpr UiText UnknownValue = UiText("ConsoleTexts", "未知");

// Messages
inline constexpr UiText SendProcessFailed = UiText("ConsoleTexts", "发送数据处理失败！");
inline constexpr UiText SendConvertFailed = UiText("ConsoleTexts", "发送数据转换失败！");
inline constexpr UiText PhoneTooShort = UiText("ConsoleTexts", "手机号长度不足！");
inline constexpr UiText SendFailed = UiText("ConsoleTexts", "发送数据失败！");
inline constexpr UiText RepowerNeeded =
    UiText("ConsoleTexts", "您修改了参数，需要给模块重新上电！。");
inline constexpr UiText RepowerWait =
    UiText("ConsoleTexts", "模块WEB红色灯亮后再点击确定，谢谢！。");
inline constexpr UiText RepowerTitle = UiText("ConsoleTexts", "温馨提示");
inline constexpr UiText SaveRecordFailed = UiText("ConsoleTexts", "保存记录失败！");
// %1 is the place for the existing file's name.
inline constexpr UiText ReplaceRecordFile = UiText("ConsoleTexts", "%1 已存在，是否替换？");
inline constexpr UiText CloseUnsaved = UiText("ConsoleTexts", "测试记录尚未保存，关闭前是否保存？");

} // namespace mv47::ConsoleTexts
