#pragma once

#include "pages/ParamBinding.h"

#include <QLabel>

class QHBoxLayout;
class QLineEdit;

namespace mv47 {

// Beside a number box: the numbers it takes, with their unit where the parameter has one
// ("0–255 秒"). The text comes from the box's binding row, so it is the range the value check
// applies. The hint shows and hides with its box and keeps its place when the box keeps its own.
class RangeHint : public QLabel {
    Q_OBJECT
public:
    RangeHint(QLineEdit* box, QWidget* parent);

    const QLineEdit* Box() const { return box_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowBox();

    QLineEdit* box_;
};

// The box with its hint to the right, as one cell of a page's grid.
QHBoxLayout* WithRangeHint(QLineEdit* box);

// What the hint of the row's box says: its range and unit; empty for a row without a range.
QString RangeHintText(const Binding& row);

// Puts RangeHintText into the hints of the row's controls (controls without one are left alone).
void ShowRange(const Binding& row);
void ShowRanges(const Bindings& rows);

} // namespace mv47
