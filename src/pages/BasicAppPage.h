#pragma once

#include "pages/SettingsPage.h"

namespace mv47 {

// Form9 "应用设置——基本应用": four of the module's basic functions, on or off.
class BasicAppPage : public SettingsPage {
    Q_OBJECT
public:
    explicit BasicAppPage(const ToolServices& services, QWidget* parent = nullptr);
};

} // namespace mv47
