#include "main/WizardWindow.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMdiSubWindow>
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
    buttons_->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame_, 1);
    layout->addLayout(buttons_);
}

QPushButton* WizardWindow::AddButton(const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    buttons_->addWidget(button);
    return button;
}

void WizardWindow::closeEvent(QCloseEvent* event) {
    // The wizard's windows live until the program ends: closing only hides them.
    event->ignore();
    if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget()))
        window->hide();
    else
        hide();
}

} // namespace mv47
