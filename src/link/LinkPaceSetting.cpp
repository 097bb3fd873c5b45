/*
 * Keeps the link pace as one boolean in the user's native settings, true meaning Fast.
 */
#include "link/LinkPaceSetting.h"

#include <QSettings>

namespace mv47 {

namespace {
const QString Organisation = QStringLiteral("mv47tool");
const QString FastKey = QStringLiteral("Link/fast");

QSettings UserSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, Organisation, Organisation);
}
} // namespace

LinkPace LoadLinkPace() {
    // A missing key reads as false, so the pace is Standard until SaveLinkPace(Fast) has run.
    return UserSettings().value(FastKey, false).toBool() ? LinkPace::Fast : LinkPace::Standard;
}

void SaveLinkPace(LinkPace pace) {
    UserSettings().setValue(FastKey, pace == LinkPace::Fast);
}

} // namespace mv47
