#pragma once

#include <QString>

// The captions the standard boxes carry beyond Qt's own translated texts.
namespace mv47::PromptTexts {

// The accept button of every save dialog, "保存" and "另存" alike.
inline const QString SaveButton = QStringLiteral(u"保存");

} // namespace mv47::PromptTexts
