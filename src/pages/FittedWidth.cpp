/*
 * Sizes a line edit to fit a text shape in the box's own font, and keeps it sized. FitWidthToShape
 * creates a WidthKeeper as a child of the box. The keeper applies the width at once and again on
 * every font or style change that its event filter sees. ApplyWidth counts each '0' and 'F' in the
 * shape at the widest decimal or hex digit, adds one spare digit, and adds the frame and margins.
 */
#include "pages/FittedWidth.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <algorithm>

namespace mv47 {

namespace {

const QString DecimalDigits = QStringLiteral("0123456789");
const QString HexDigits = QStringLiteral("0123456789ABCDEFabcdef");

// Returns 0 for an empty string, so an empty shape adds no width.
int WidestOf(const QFontMetrics& metrics, const QString& characters) {
    int widest = 0;
    for (const QChar c : characters)
        widest = std::max(widest, metrics.horizontalAdvance(c));
    return widest;
}

// For example, the shape "0.F" gives the widest decimal digit, plus the advance of '.', plus the
// widest hex digit.
int ShapeAdvance(const QFontMetrics& metrics, const QString& shape) {
    const int digit = WidestOf(metrics, DecimalDigits);
    const int hexDigit = WidestOf(metrics, HexDigits);
    int advance = 0;
    for (const QChar c : shape) {
        if (c == u'0')
            advance += digit;
        else if (c == u'F')
            advance += hexDigit;
        else
            advance += metrics.horizontalAdvance(c);
    }
    return advance;
}

void ApplyWidth(QLineEdit* box, const QString& shape) {
    // The minimum size hint is the widest single character plus the frame, the text margins and
    // the contents margins in the box's current style; only the character is swapped.
    const QFontMetrics metrics = box->fontMetrics();
    // The frame and margins, found as the hint less the widest character it was built from.
    const int surround = box->minimumSizeHint().width() - metrics.maxWidth();
    // The spare room is one hex digit if the shape has an 'F' and one decimal digit otherwise, so
    // an empty shape still gets one decimal digit of room.
    const int spare = WidestOf(metrics, shape.contains(u'F') ? HexDigits : DecimalDigits);
    box->setFixedWidth(surround + ShapeAdvance(metrics, shape) + spare);
}

class WidthKeeper : public QObject {
public:
    // The keeper is owned by the box and is deleted with it.
    WidthKeeper(QLineEdit* box, QString shape) : QObject(box), shape_(std::move(shape)) {
        box->installEventFilter(this);
        ApplyWidth(box, shape_);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            ApplyWidth(static_cast<QLineEdit*>(watched), shape_);
        // The event is passed on and never consumed, so the box still handles the font or style
        // change itself.
        return QObject::eventFilter(watched, event);
    }

private:
    QString shape_;
};

} // namespace

void FitWidthToShape(QLineEdit* box, const QString& shape) {
    new WidthKeeper(box, shape);
}

} // namespace mv47
