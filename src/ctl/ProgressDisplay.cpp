/*
 * Keeps one progress row per port label and writes it to the given stream. On a terminal every
 * Show redraws all rows in place by moving the cursor up over the rows drawn last; otherwise it
 * prints a plain line only when a port's step text changes. Finish forgets the drawn rows, so the
 * next Redraw starts below them.
 */
#include "ctl/ProgressDisplay.h"

namespace mv47::ctl {

namespace {

void Write(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

QString ProgressBar(const PortProgress& progress, int width) {
    if (progress.count <= 0)
        return progress.step;
    // The 64-bit product keeps width times done from overflowing. For example, width 20 with 5 of
    // 37 done gives 100/37 = 2 filled marks.
    const int filled = int(qint64(width) * progress.done / progress.count);
    return QStringLiteral("%1 [%2%3] %4/%5")
        .arg(progress.step, QString(filled, QLatin1Char('#')),
             QString(width - filled, QLatin1Char('.')))
        .arg(progress.done)
        .arg(progress.count);
}

void ProgressDisplay::Show(const PortProgress& progress) {
    const qsizetype row = labels_.indexOf(progress.label);
    // This is decided before the row is overwritten, since afterwards the steps would always
    // compare equal.
    const bool newStep = row < 0 || rows_[row].step != progress.step;
    if (row < 0) {
        labels_ << progress.label;
        rows_ << progress;
    } else {
        rows_[row] = progress;
    }
    if (terminal_)
        Redraw();
    else if (newStep)
        Write(stream_, progress.label + QStringLiteral(": ") + progress.step + QLatin1Char('\n'));
}

void ProgressDisplay::Redraw() {
    QString text;
    if (drawnRows_ > 0)
        text += QStringLiteral("\x1b[%1A").arg(drawnRows_); // back to the first bar
    for (const PortProgress& row : rows_)
        text += QStringLiteral("\r\x1b[2K%1  %2\n").arg(row.label, ProgressBar(row));
    drawnRows_ = int(rows_.size());
    Write(stream_, text);
}

void ProgressDisplay::Finish() {
    drawnRows_ = 0;
}

} // namespace mv47::ctl
