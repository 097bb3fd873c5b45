#pragma once

#include <QWidget>

class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace mv47 {

// What the three windows of the setup wizard have in common: one frame whose caption repeats the
// window's caption, a row of buttons at the bottom right, and a close that only hides the window
// so that what was entered stays.
class WizardWindow : public QWidget {
    Q_OBJECT
public:
    WizardWindow(const QString& objectName, const QString& caption, QWidget* parent = nullptr);

protected:
    QGroupBox* Frame() const { return frame_; }
    // A button at the right end of the button row.
    QPushButton* AddButton(const QString& name, const QString& caption);

    void closeEvent(QCloseEvent* event) override;

private:
    QGroupBox* frame_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
};

} // namespace mv47
