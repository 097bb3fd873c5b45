/*
 * Builds the shared shell of the wizard's windows: a captioned frame that takes all spare height
 * above a button row, and a close that hides the window instead of destroying it.
 */
#include "main/WizardWindow.h"

#include "pages/KeptWindow.h"
#include "pages/PageWidgets.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace mv47 {

WizardWindow::WizardWindow(const QString& objectName, const QString& caption, QWidget* parent)
    : QWidget(parent) {
    setObjectName(objectName);
    setWindowTitle(caption);
    frame_ = new QGroupBox(caption, this);
    frame_->setObjectName(QStringLiteral("Frame1"));
    buttons_ = new QHBoxLayout;
    // Added before any button, so every button AddButton appends sits at the right end of the row.
    buttons_->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame_, 1);
    layout->addLayout(buttons_);
}

QPushButton* WizardWindow::AddButton(const QString& name, const QString& caption) {
    QPushButton* button = MakePushButton(name, caption, this);
    buttons_->addWidget(button);
    return button;
}

void WizardWindow::closeEvent(QCloseEvent* event) {
    // The wizard's windows live until the program ends: closing only hides them.
    HideInsteadOfClosing(*this, *event);
}

} // namespace mv47
