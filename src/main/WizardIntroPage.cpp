/*
 * Builds the wizard's first window: a wrapped introduction text in the frame and a single 下一步
 * button.
 */
#include "main/WizardIntroPage.h"

#include "main/WizardTexts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mv47 {

WizardIntroPage::WizardIntroPage(QWidget* parent)
    : WizardWindow(QStringLiteral("Form5"), WizardTexts::IntroCaption, parent) {
    auto* text = new QLabel(WizardTexts::IntroText, Frame());
    text->setObjectName(QStringLiteral("Label1"));
    text->setWordWrap(true);
    auto* layout = new QVBoxLayout(Frame());
    layout->addWidget(text);
    layout->addStretch();

    QPushButton* next = AddButton(QStringLiteral("Command1"), WizardTexts::Next);
    // The page acts on nothing itself: the click is only passed on as NextRequested for the
    // wizard's flow to handle.
    connect(next, &QPushButton::clicked, this, &WizardIntroPage::NextRequested);
}

} // namespace mv47
