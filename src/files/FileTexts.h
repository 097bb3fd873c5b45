#pragma once

#include <QString>

// Every caption and message of the parameter files.
namespace mv47::FileTexts {

inline const QString Section = QStringLiteral("MV47");
inline const QString Extension = QStringLiteral(".MV47");
inline const QString DialogFilter = QStringLiteral("MV47DataFile(*.MV47)");
inline const QString DefaultNamePrefix = QStringLiteral("SN");

// File dialog titles
inline const QString NewTitle = QStringLiteral(u"新建");
inline const QString OpenTitle = QStringLiteral(u"打开");
inline const QString SaveTitle = QStringLiteral(u"保存");
inline const QString SaveAsTitle = QStringLiteral(u"另存");

// Parameter-source panel of the status bar
inline const QString SourcePanelPrefix = QStringLiteral(u"参数来源：文件 ");

// Messages
inline const QString OpenedFileMissing = QStringLiteral(u"所打开文件不存在！");
// %1 the file
inline const QString ReplaceQuestion = QStringLiteral(u"文件“%1”已存在，要替换它吗？");
inline const QString SavedFileMissing = QStringLiteral(u"所保存文件不存在！");
// %1 the file, %2 the reason
inline const QString SaveFailed = QStringLiteral(u"参数文件保存失败：\n%1\n%2");
// %1 the file, %2 the reason
inline const QString ReadFailed = QStringLiteral(u"参数文件读取失败：\n%1\n%2");
inline const QString NoGbkCodec = QStringLiteral(u"系统缺少GB2312(GBK)编码转换");

// Reasons of a failed read or save
inline const QString ReasonDiskFull = QStringLiteral(u"磁盘空间不足");
inline const QString ReasonNoPermission = QStringLiteral(u"没有权限");
inline const QString ReasonReadOnly = QStringLiteral(u"文件系统只读");
inline const QString ReasonIoError = QStringLiteral(u"读写错误");
inline const QString ReasonIsFolder = QStringLiteral(u"是目录");
inline const QString ReasonMissing = QStringLiteral(u"文件或目录不存在");
inline const QString ReasonNotAFolder = QStringLiteral(u"路径中有一项不是目录");
inline const QString ReasonNameTooLong = QStringLiteral(u"文件名过长");
inline const QString ReasonBusy = QStringLiteral(u"文件正被占用");
inline const QString ReasonTooManyLinks = QStringLiteral(u"符号链接层数过多");
inline const QString ReasonTooManyOpen = QStringLiteral(u"打开的文件过多");
inline const QString ReasonNotRegular = QStringLiteral(u"不是普通文件");
inline const QString ReasonTooLarge = QStringLiteral(u"文件过大");
inline const QString ReasonLargerThanAnyParamFile = QStringLiteral(u"文件超过16 MiB，不是参数文件");
// %1 the system's error number
inline const QString ReasonOther = QStringLiteral(u"系统错误（错误号%1）");

} // namespace mv47::FileTexts
