#pragma once

#include "pages/SettingsPage.h"
#include "pages/ValueForms.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace mv47 {

// Form12 "信道设置——短信信道": the SMS security policy, a switch and an identification pattern
// (start position, length 1..4 bytes, the bytes as hex digits of their Unicode code).
class SmsChannelPage : public SettingsPage {
    Q_OBJECT
public:
    static constexpr int MaxStartPosition = 255;
    static constexpr int MaxIdLength = 4;

    explicit SmsChannelPage(const ToolServices& services, QWidget* parent = nullptr);

protected:
    void AfterFill() override;
    void PrepareWrite() override;

private:
    void ShowPatternFields();
    // Label5: the digits of the content a write sends.
    void ShowDigitsSent();

    QCheckBox* check1_ = nullptr;   // security policy
    QLineEdit* text6_ = nullptr;    // start position
    QLineEdit* text1_ = nullptr;    // identification length
    QLineEdit* text2_ = nullptr;    // identification content
    QLabel* digitsSent_ = nullptr;  // Label5
    QList<QWidget*> patternFields_; // the three fields and their four labels
};

} // namespace mv47
