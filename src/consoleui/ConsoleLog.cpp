#include "consoleui/ConsoleLog.h"

#include "console/ConsoleTexts.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>

namespace mv47 {

namespace {
const QString EntrySeparator = QStringLiteral("\r\n");
} // namespace

ConsoleLog::ConsoleLog(QPlainTextEdit& box, QObject* parent) : QObject(parent), box_(box) {
    text_ = box_.toPlainText();
    box_.setUndoRedoEnabled(false); // a long test would otherwise keep every edit
    connect(&box_, &QPlainTextEdit::textChanged, this, &ConsoleLog::OnBoxChanged);
    box_.viewport()->installEventFilter(this);
}

void ConsoleLog::AddEntry(const QString& entry) {
    const QScopedValueRollback showing(showing_, true);
    const bool first = text_.isEmpty();
    // Only the part that survives a cut is laid out: a whole 30001-byte frame never is.
    const QString shown = entry.left(EntryShownLength);
    text_ = first ? shown : shown + EntrySeparator + text_;
    QTextCursor top(box_.document());
    top.insertText(first ? shown : shown + u'\n');
    CutIfLong();
}

void ConsoleLog::Clear() {
    const QScopedValueRollback showing(showing_, true);
    text_.clear();
    box_.clear();
}

void ConsoleLog::CutIfLong() {
    if (text_.size() <= TrimAbove)
        return;
    const QString& mark = ConsoleTexts::CutMark;
    qsizetype keep = KeepAfterTrim - mark.size();
    if (text_[keep - 1] == u'\r')
        --keep; // never half a line break
    // The box holds one character per CR LF.
    const qsizetype boxKeep = keep - QStringView(text_).first(keep).count(EntrySeparator);
    text_.truncate(keep);
    text_ += mark;
    QTextCursor tail(box_.document());
    tail.setPosition(int(boxKeep));
    tail.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    tail.insertText(mark);
}

void ConsoleLog::OnBoxChanged() {
    if (showing_)
        return;
    // Set from elsewhere: the box shows lines, the log keeps its entries joined by CR LF.
    text_ = box_.toPlainText();
    text_.replace(QLatin1Char('\n'), EntrySeparator);
    const QScopedValueRollback showing(showing_, true);
    CutIfLong();
}

bool ConsoleLog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_.viewport() && event->type() == QEvent::MouseButtonDblClick) {
        Q_EMIT DoubleClicked();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace mv47
