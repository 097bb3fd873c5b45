#pragma once

#include <QString>

namespace mv47::ProvisioningTexts {

inline const QString Title = QStringLiteral(u"批量配置");
inline const QString Template = QStringLiteral(u"模板(&T)：");
inline const QString ChooseTemplate = QStringLiteral(u"选择模板(&C)…");
inline const QString ChooseTitle = QStringLiteral(u"选择模板");
inline const QString Next = QStringLiteral(u"下一个模块(&N)（Enter）");
inline const QString Waiting = QStringLiteral(u"接上模块后按 Enter");
inline const QString Success = QStringLiteral(u"成功");
inline const QString Failure = QStringLiteral(u"失败");
inline const QString Matching = QStringLiteral(u"模块参数与模板一致，未写入。");
// %1 how many parameters
inline const QString WrittenCount = QStringLiteral(u"已写入 %1 项并回读核对：");
inline const QString ConfirmedBefore = QStringLiteral(u"失败前已写入：");
// %1 the parameter, %2 the value before, %3 the value written
inline const QString Change = QStringLiteral(u"%1：%2 → %3");
// %1 the port
inline const QString FoundOn = QStringLiteral(u"端口：%1");
// %1 how many
inline const QString TodayCount = QStringLiteral(u"今日完成：%1 个模块");
inline const QString TodayRuns = QStringLiteral(u"今日记录(&R)：");

} // namespace mv47::ProvisioningTexts
