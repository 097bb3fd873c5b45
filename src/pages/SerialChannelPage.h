#pragma once

#include "pages/SettingsPage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace mv47 {

// Form10 "信道设置——串口信道": the module's user-side serial line (baud rate and character
// format) and whether it talks to the user's device actively or passively, with the device
// address for passive mode.
class SerialChannelPage : public SettingsPage {
    Q_OBJECT
public:
    explicit SerialChannelPage(const ToolServices& services, QWidget* parent = nullptr);

protected:
    bool CheckBeforeWrite() override;

private:
    // An option became selected: the address shows for passive mode only, the option turns red
    // and the other one normal.
    void OnModeSelected(QRadioButton* selected, QRadioButton* other);
    void ShowPassiveAddress(bool shown);

    QComboBox* combo2_ = nullptr;     // baud rate
    QComboBox* combo3_ = nullptr;     // character format
    QRadioButton* option1_ = nullptr; // active mode
    QRadioButton* option2_ = nullptr; // passive mode
    QLineEdit* text1_ = nullptr;      // passive address
    QLabel* label5_ = nullptr;        // "被动地址："
};

} // namespace mv47
