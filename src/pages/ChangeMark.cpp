#include "pages/ChangeMark.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <optional>

namespace mv47 {

namespace {

// Line edits draw with Text, lists with ButtonText (and Text when open), check boxes and option
// buttons with WindowText: the mark colours all three.
constexpr QPalette::ColorRole TextRoles[] = {QPalette::Text, QPalette::ButtonText,
                                             QPalette::WindowText};

const QString MarkerText = QStringLiteral(u"•");

// Paints the marker on the widget that carries it, in the room kept for it, while it shows: from
// `left`, or at the carrier's right edge when no left is given.
class Marker : public QObject {
public:
    Marker(QWidget* carrier, std::optional<int> left, int width)
        : QObject(carrier), carrier_(carrier), left_(left), width_(width) {
        carrier->installEventFilter(this);
    }

    void SetShown(bool shown) {
        if (shown_ == shown)
            return;
        shown_ = shown;
        carrier_->update();
    }
    bool Shown() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (shown_ && watched == carrier_ && event->type() == QEvent::Paint) {
            // Drawn before the carrier paints its own text, which it draws beside this room.
            QPainter painter(carrier_);
            painter.setPen(ChangedTextColor);
            const int left = left_.value_or(carrier_->width() - width_);
            painter.drawText(QRect(left, 0, width_, carrier_->height()), Qt::AlignCenter,
                             MarkerText);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* carrier_;
    std::optional<int> left_;
    int width_;
    bool shown_ = false;
};

// The widget that shows the control's marker: a button itself, else its first buddy caption.
QWidget* CarrierOf(const QWidget* control) {
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return const_cast<QAbstractButton*>(button);
    if (control->parentWidget() == nullptr)
        return nullptr;
    for (QLabel* label : control->parentWidget()->findChildren<QLabel*>()) {
        if (label->buddy() == control)
            return label;
    }
    return nullptr;
}

Marker* MarkerOf(const QWidget* control) {
    const QWidget* carrier = CarrierOf(control);
    return carrier ? carrier->findChild<Marker*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void ShowMarker(const QWidget* control, bool shown) {
    if (Marker* marker = MarkerOf(control))
        marker->SetShown(shown);
}

} // namespace

void MarkChanged(QWidget* control) {
    QPalette palette = control->palette();
    for (QPalette::ColorRole role : TextRoles)
        palette.setColor(role, ChangedTextColor);
    control->setPalette(palette);
    QFont font = control->font();
    font.setUnderline(true);
    control->setFont(font);
    ShowMarker(control, true);
}

void ClearMark(QWidget* control) {
    // An empty palette or font resolves nothing, so the control takes its parent's again.
    control->setPalette(QPalette());
    control->setFont(QFont());
    ShowMarker(control, false);
}

bool IsMarked(const QWidget* control) {
    return control->palette().color(QPalette::Text) == ChangedTextColor;
}

void ReserveMarkerRoom(QWidget* control) {
    QWidget* carrier = CarrierOf(control);
    if (carrier == nullptr || MarkerOf(control) != nullptr)
        return;
    const int width = carrier->fontMetrics().horizontalAdvance(MarkerText + QLatin1Char(' '));
    if (auto* caption = qobject_cast<QLabel*>(carrier)) {
        // At the caption's right edge, just before the control; the caption's text keeps its
        // place.
        QMargins margins = caption->contentsMargins();
        margins.setRight(margins.right() + width);
        caption->setContentsMargins(margins);
        new Marker(caption, std::nullopt, width);
        return;
    }
    // Behind the button's own caption: the button keeps the room at its end.
    const int end = carrier->sizeHint().width();
    carrier->setMinimumWidth(end + width);
    new Marker(carrier, end, width);
}

bool ShowsMarker(const QWidget* control) {
    const Marker* marker = MarkerOf(control);
    return marker != nullptr && marker->Shown();
}

} // namespace mv47
