#include "main/AppIcons.h"

// The resources live in a static library, so they are registered by hand before first use.
static void RegisterMainResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace mv47 {

namespace {
QString IconPath(const QString& file) {
    RegisterMainResources();
    return QStringLiteral(":/mv47/icons/") + file;
}
} // namespace

QIcon ApplicationIcon() {
    return QIcon(IconPath(QStringLiteral("app.svg")));
}

QIcon ToolIcon(const QString& file) {
    return QIcon(IconPath(file));
}

} // namespace mv47
