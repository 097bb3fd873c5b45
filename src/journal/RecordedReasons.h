#pragma once

#include "core/UiText.h"

#include <QCoreApplication>
#include <QString>

// Reasons the programs record in the journal in Chinese whatever the language, so that every
// record reads the same; the journal's views show them in the chosen language.
namespace mv47::RecordedReasons {

inline constexpr const char* Context = "RecordedReasons";

// A write or a reset the module never answered.
inline constexpr UiText NotAnswered = UiText("RecordedReasons", "模块未应答");

// A recorded reason as shown: translated when it is one of the reasons above, else as recorded.
inline QString Shown(const QString& recorded) {
    return QCoreApplication::translate(Context, recorded.toUtf8().constData());
}

} // namespace mv47::RecordedReasons
