#pragma once

#include "main/WizardWindow.h"

namespace mv47 {

// Form5 "设置向导": the wizard's introduction and its "下一步".
class WizardIntroPage : public WizardWindow {
    Q_OBJECT
public:
    explicit WizardIntroPage(QWidget* parent = nullptr);

signals:
    void NextRequested(); // Command1 "下一步"
};

} // namespace mv47
