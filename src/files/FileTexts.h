/*
 * Holds the user-visible texts of the parameter-file features as named constants. Plain QString
 * constants name the section, extension, dialog filter and default name prefix. UiText constants,
 * each built from the context FileTexts and a source text, cover the dialog titles, messages and
 * failure reasons. FileErrorReason maps errnos onto the Reason texts, and callers fill the %1 and
 * %2 placeholders with arg, as SaveParamFile does with the native path and the reason.
 */
#pragma once

#include "core/UiText.h"

#include <QString>

// Every caption and message of the parameter files.
namespace mv47::FileTexts {

// The section that holds the slot keys. IniDocument looks it up without regard to case.
inline const QString Section = QStringLiteral("MV47");
inline const QString Extension = QStringLiteral(".MV47");
inline const QString DialogFilter = QStringLiteral("MV47DataFile(*.MV47)");
inline const QString DefaultNamePrefix = QStringLiteral("SN");

// File dialog titles
inline constexpr UiText NewTitle = UiText("FileTexts", "新建");
inline constexpr UiText OpenTitle = UiText("FileTexts", "打开");
inline constexpr UiText SaveTitle = UiText("FileTexts", "保存");
inline constexpr UiText SaveAsTitle = UiText("FileTexts", "另存");

// Parameter-source panel of the status bar
inline constexpr UiText SourcePanelPrefix = UiText("FileTexts", "参数来源：文件 ");

// Messages
inline constexpr UiText OpenedFileMissing = UiText("FileTexts", "所打开文件不存在！");
// %1 the file
inline constexpr UiText ReplaceQuestion = UiText("FileTexts", "文件“%1”已存在，要替换它吗？");
inline constexpr UiText SavedFileMissing = UiText("FileTexts", "所保存文件不存在！");
// %1 the file, %2 the reason
inline constexpr UiText SaveFailed = UiText("FileTexts", "参数文件保存失败：\n%1\n%2");
// %1 the file, %2 the reason
inline constexpr UiText ReadFailed = UiText("FileTexts", "参数文件读取失败：\n%1\n%2");
// Returned by ReadIniFile when GbkAvailable is false, before the file is even opened.
inline constexpr UiText NoGbkCodec = UiText("FileTexts", "系统缺少GB2312(GBK)编码转换");

// Reasons of a failed read or save
inline constexpr UiText ReasonDiskFull = UiText("FileTexts", "磁盘空间不足");
inline constexpr UiText ReasonNoPermission = UiText("FileTexts", "没有权限");
inline constexpr UiText ReasonReadOnly = UiText("FileTexts", "文件系统只读");
inline constexpr UiText ReasonIoError = UiText("FileTexts", "读写错误");
inline constexpr UiText ReasonIsFolder = UiText("FileTexts", "是目录");
inline constexpr UiText ReasonMissing = UiText("FileTexts", "文件或目录不存在");
inline constexpr UiText ReasonNotAFolder = UiText("FileTexts", "路径中有一项不是目录");
inline constexpr UiText ReasonNameTooLong = UiText("FileTexts", "文件名过长");
inline constexpr UiText ReasonBusy = UiText("FileTexts", "文件正被占用");
inline constexpr UiText ReasonTooManyLinks = UiText("FileTexts", "符号链接层数过多");
inline constexpr UiText ReasonTooManyOpen = UiText("FileTexts", "打开的文件过多");
// Returned by ReadIniFile for anything that is neither a regular file nor a folder, such as a FIFO
// or a device.
inline constexpr UiText ReasonNotRegular = UiText("FileTexts", "不是普通文件");
inline constexpr UiText ReasonTooLarge = UiText("FileTexts", "文件过大");
// The size in this text must stay equal to MaxFileBytes in IniFile.cpp, the limit that produces
// this reason.
inline constexpr UiText ReasonLargerThanAnyParamFile =
    UiText("FileTexts", "文件超过16 MiB，不是参数文件");
// %1 the system's error number
inline constexpr UiText ReasonOther = UiText("FileTexts", "系统错误（错误号%1）");

} // namespace mv47::FileTexts
