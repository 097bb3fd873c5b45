/*
 * Puts a label beside a number box that shows the binding row's range and unit. The label mirrors
 * the box's visibility and its keep-place flag through an event filter on the box. ShowRange finds
 * the hint again as a direct child of the control's parent and sets its text from RangeHintText.
 */
#include "pages/RangeHint.h"

#include "core/StoreSlots.h"
#include "pages/PageTexts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>

namespace mv47 {

namespace {

// The unit of a parameter's number, where it has one.
QString UnitOf(int slot) {
    // Only these two slots carry a unit; any other slot gets an empty string and no suffix.
    switch (slot) {
    case Slot::HeartbeatTime:
        return PageTexts::Units::Seconds;
    case Slot::SmsIdLength:
        return PageTexts::Units::Bytes;
    default:
        return {};
    }
}

} // namespace

RangeHint::RangeHint(QLineEdit* box, QWidget* parent) : QLabel(parent), box_(box) {
    setObjectName(box->objectName() + QStringLiteral("Range"));
    // The filter lets the hint follow the box's later show and hide calls. FollowBox then matches
    // the current state once.
    box->installEventFilter(this);
    FollowBox();
}

bool RangeHint::eventFilter(QObject* watched, QEvent* event) {
    // These events fire when the box itself is shown or hidden, not when an ancestor is.
    if (watched == box_ &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        FollowBox();
    return QLabel::eventFilter(watched, event);
}

void RangeHint::FollowBox() {
    QSizePolicy policy = sizePolicy();
    // Copies the box's flag, so a hint beside a box hidden by SetShown also keeps its space.
    policy.setRetainSizeWhenHidden(box_->sizePolicy().retainSizeWhenHidden());
    setSizePolicy(policy);
    // isHidden rather than isVisible, because isVisible is false for any box whose window is not
    // shown yet.
    setVisible(!box_->isHidden());
}

QHBoxLayout* WithRangeHint(QLineEdit* box) {
    auto* cell = new QHBoxLayout;
    cell->setContentsMargins(0, 0, 0, 0);
    cell->addWidget(box);
    // Parented to the box's parent, so ShowRange finds it among that parent's direct children.
    cell->addWidget(new RangeHint(box, box->parentWidget()));
    return cell;
}

QString RangeHintText(const Binding& row) {
    const std::optional<ValueRange> range = row.Range();
    if (!range)
        return {};
    // For example, a range of 0 to 255 on the heartbeat time gives "0–255 秒", while SmsIdLength
    // gets "字节".
    QString text = QStringLiteral("%1–%2").arg(range->minimum).arg(range->maximum);
    if (const QString unit = UnitOf(row.slot); !unit.isEmpty())
        text += QLatin1Char(' ') + unit;
    return text;
}

void ShowRange(const Binding& row) {
    for (QWidget* control : row.form->Controls()) {
        // A control with no parent cannot have a hint beside it.
        if (control->parentWidget() == nullptr)
            continue;
        for (RangeHint* hint :
             control->parentWidget()->findChildren<RangeHint*>(Qt::FindDirectChildrenOnly)) {
            // Several hints can share a parent, so each is matched by the box it follows.
            if (hint->Box() == control)
                hint->setText(RangeHintText(row));
        }
    }
}

void ShowRanges(const Bindings& rows) {
    for (const Binding& row : rows)
        ShowRange(row);
}

} // namespace mv47
