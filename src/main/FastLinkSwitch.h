#pragma once

#include <QObject>

class QAction;
class QLabel;
class QStatusBar;

namespace mv47 {

class SerialLink;

// Makes a menu entry ("快速通信") the switch of the link's pace, kept per user; a note in the
// status bar says so while the fast pace is on. The link starts at the pace the user chose last.
class FastLinkSwitch : public QObject {
    Q_OBJECT
public:
    FastLinkSwitch(SerialLink& link, QAction& entry, QStatusBar& bar, QObject* parent = nullptr);

private:
    void Apply(bool fast);

    SerialLink& link_;
    QLabel* note_ = nullptr;
};

} // namespace mv47
