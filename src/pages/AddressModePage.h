#pragma once

#include "pages/ApplicationModeFields.h"
#include "pages/SettingsPage.h"

namespace mv47 {

// Form8 "应用设置——串口地址模式": the module's application mode and the address settings that
// some modes need. Which fields show depends only on the selected mode.
class AddressModePage : public SettingsPage {
    Q_OBJECT
public:
    explicit AddressModePage(const ToolServices& services, QWidget* parent = nullptr);

    // The ten modes in list order (not code order).
    static QStringList ModeEntries();

private:
    void OnModeSelected();
    void ShowFieldsForMode();

    ModeControls controls_;
    ModeFieldGroups fieldGroups_;
};

} // namespace mv47
