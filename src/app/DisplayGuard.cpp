/*
 * Replaces Qt's message handler while the GUI application is being built. A fatal message prints
 * one line naming the missing display and ends the program. Every other message is queued in a
 * file-scope list and replayed through the restored handler when the guard is destroyed. The
 * previous handler, the program name and the queue are file-scope state shared by any guard.
 */
#include "app/DisplayGuard.h"

#include "app/AppTexts.h"

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace mv47 {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QString programName;
QList<HeldMessage> heldMessages;

void Guard(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // While the application object is being built, only the platform plugin gives up.
        std::fputs(AppTexts::NoDisplay.arg(programName).toUtf8().constData(), stderr);
        std::fflush(stderr);
        // _Exit ends the process at once, without destructors or atexit handlers, so Qt's own
        // abort never runs.
        std::_Exit(1);
    }
    heldMessages.append({type, QByteArray(context.category), text});
}

} // namespace

DisplayGuard::DisplayGuard(const char* program) {
    programName = QFileInfo(QString::fromLocal8Bit(program)).fileName();
    previousHandler = qInstallMessageHandler(Guard);
}

DisplayGuard::~DisplayGuard() {
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& held : std::as_const(heldMessages)) {
        // Only the category is kept for the replay; file, line and function are null. Because the
        // previous handler was restored first, qt_message_output passes these messages to it.
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        qt_message_output(held.type, context, held.text);
    }
    heldMessages.clear();
}

} // namespace mv47
