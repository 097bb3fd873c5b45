#include "console/ConsoleLog.h"

#include "console/ConsoleTexts.h"
#include "console/FrameHex.h"

#include <QEvent>
#include <QPlainTextEdit>

namespace mv47 {

namespace {
const QString EntrySeparator = QStringLiteral("\r\n");
} // namespace

ConsoleLog::ConsoleLog(QPlainTextEdit& box, QObject* parent) : QObject(parent), box_(box) {
    text_ = box_.toPlainText();
    connect(&box_, &QPlainTextEdit::textChanged, this, &ConsoleLog::OnBoxChanged);
    box_.viewport()->installEventFilter(this);
}

void ConsoleLog::AddEntry(const QString& entry) {
    Show(text_.isEmpty() ? entry : entry + EntrySeparator + text_);
}

void ConsoleLog::Clear() {
    Show({});
}

void ConsoleLog::Show(QString text) {
    // Cut before the box sees the text, so a long frame never lays out in full.
    if (text.size() > TrimAbove)
        text.truncate(KeepAfterTrim);
    text_ = text;
    showing_ = true;
    box_.setPlainText(text_);
    showing_ = false;
}

void ConsoleLog::OnBoxChanged() {
    if (showing_)
        return;
    // Set from elsewhere: the box shows lines, the log keeps its entries joined by CR LF.
    QString text = box_.toPlainText();
    text.replace(QLatin1Char('\n'), EntrySeparator);
    if (text.size() > TrimAbove)
        Show(text);
    else
        text_ = text;
}

bool ConsoleLog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_.viewport() && event->type() == QEvent::MouseButtonDblClick) {
        Clear();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

QString LogEntry(const QString& prefix, const QString& timeOfDay, QByteArrayView frame) {
    return prefix + timeOfDay + ConsoleTexts::EntryTimeEnd + SpacedHex(frame);
}

} // namespace mv47
