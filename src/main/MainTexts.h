#pragma once

#include <QString>

namespace mv47::MainTexts {

inline const QString SoftwareVersion = QStringLiteral("QM52T0200");
inline const QString ProductTitle = QStringLiteral(u"MV47设置及测试软件");
inline const QString WindowCaption = SoftwareVersion + QStringLiteral(" ") + ProductTitle;

} // namespace mv47::MainTexts
