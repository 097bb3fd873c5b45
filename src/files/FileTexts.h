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

} // namespace mv47::FileTexts
