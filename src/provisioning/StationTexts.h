#pragma once

#include <QString>

namespace mv47::StationTexts {

inline const QString Detecting = QStringLiteral(u"正在查找模块…");
inline const QString Reading = QStringLiteral(u"正在读取参数…");
inline const QString Writing = QStringLiteral(u"正在写入不同的参数…");
inline const QString Verifying = QStringLiteral(u"正在回读核对…");

inline const QString NoTemplate = QStringLiteral(u"请先选择模板文件。");
// %1 the file, %2 why
inline const QString TemplateUnreadable = QStringLiteral(u"模板文件读取失败：%1 %2");
// %1 the file
inline const QString TemplateNoSection = QStringLiteral(u"模板文件中没有 [MV47] 段：%1");

inline const QString NoModule = QStringLiteral(u"未找到模块");
// %1 the parameter
inline const QString ReadUnanswered = QStringLiteral(u"读取失败：%1 无应答");
inline const QString WriteUnanswered = QStringLiteral(u"写入失败：%1 无应答");
inline const QString WriteTooLong = QStringLiteral(u"写入失败：%1 的值过长");
// %1 the parameter, %2 the value read back, %3 the value written
inline const QString NotTaken = QStringLiteral(u"回读不符：%1 为 %2，应为 %3");
// A write the module did not confirm.
inline const QString Unanswered = QStringLiteral(u"模块未应答");
inline const QString Stopped = QStringLiteral(u"已停止");
// %1 the port, %2 why
inline const QString PortLost = QStringLiteral(u"端口 %1 已断开：%2");

} // namespace mv47::StationTexts
