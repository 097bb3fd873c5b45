/*
 * Installs Filter as Qt's message handler and keeps the one it replaced in qtHandler. Filter drops
 * only warnings that begin with the plugin's notice and passes the rest on, writing to stderr when
 * there was no earlier handler.
 */
#include "QuietPlatformMessages.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace mv47::bench {
namespace {

QtMessageHandler qtHandler = nullptr;

bool IsPlatformPluginNotice(QtMsgType type, const QString& text) {
    return type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support"));
}

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (IsPlatformPluginNotice(type, text))
        return;
    if (qtHandler)
        qtHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

void QuietPlatformMessages() {
    qtHandler = qInstallMessageHandler(Filter);
}

} // namespace mv47::bench
