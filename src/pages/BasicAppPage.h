#pragma once

#include "pages/SettingsPage.h"

#include <array>

class QCheckBox;

namespace mv47 {

// Form9 "应用设置——基本应用": four of the module's basic functions, on or off.
class BasicAppPage : public SettingsPage {
    Q_OBJECT
public:
    explicit BasicAppPage(const ToolServices& services, QWidget* parent = nullptr);

protected:
    void FillFromStore() override;
    QStringList QueryIdentifiers() const override;
    QList<WriteItem> WriteItems() override;
    QList<QWidget*> EditableControls() const override;

private:
    // Check1..Check4 in page order; the item order differs ("回测测试" is item 0C, second here).
    std::array<QCheckBox*, 4> boxes_{};
};

} // namespace mv47
