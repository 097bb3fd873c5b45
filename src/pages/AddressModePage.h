#pragma once

#include "pages/ApplicationModeFields.h"
#include "pages/SettingsPage.h"

class QComboBox;
class QLineEdit;

namespace mv47 {

// Form8 "应用设置——串口地址模式": the module's application mode and the address settings that
// some modes need. Which fields show depends only on the selected mode.
class AddressModePage : public SettingsPage {
    Q_OBJECT
public:
    explicit AddressModePage(const ToolServices& services, QWidget* parent = nullptr);

    // The ten modes in list order (not code order).
    static QStringList ModeEntries();

protected:
    void FillFromStore() override;
    QStringList QueryIdentifiers() const override;
    QList<WriteItem> WriteItems() override;
    QList<QWidget*> EditableControls() const override;

private:
    void OnModeSelected();
    void ShowFieldsForMode();

    QComboBox* combo1_ = nullptr; // application mode
    QComboBox* combo2_ = nullptr; // address type
    QLineEdit* text1_ = nullptr;  // address length
    QLineEdit* text2_ = nullptr;  // start position
    QLineEdit* text3_ = nullptr;  // group maximum
    QLineEdit* text4_ = nullptr;  // target address
    QLineEdit* text5_ = nullptr;  // default phone number
    ModeFieldGroups fieldGroups_;
};

} // namespace mv47
