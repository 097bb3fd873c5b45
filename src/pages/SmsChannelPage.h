#pragma once

#include "pages/SettingsPage.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace mv47 {

// The identification content that goes with a length: its first 2 × n hex digits, n the number
// in `lengthText`. A length that is no number (or negative) leaves the content as it is.
QString IdentificationContent(const QString& content, const QString& lengthText);

// Form12 "信道设置——短信信道": the SMS security policy, a switch and an identification pattern
// (start position, length 1..4 bytes, the bytes as hex digits of their Unicode code).
class SmsChannelPage : public SettingsPage {
    Q_OBJECT
public:
    static constexpr int MaxStartPosition = 255;
    static constexpr int MaxIdLength = 4;

    explicit SmsChannelPage(const ToolServices& services, QWidget* parent = nullptr);

protected:
    void FillFromStore() override;
    QStringList QueryIdentifiers() const override;
    QList<WriteItem> WriteItems() override;
    QList<QWidget*> EditableControls() const override;

private:
    void ShowPatternFields();

    QCheckBox* check1_ = nullptr;   // security policy
    QLineEdit* text6_ = nullptr;    // start position
    QLineEdit* text1_ = nullptr;    // identification length
    QLineEdit* text2_ = nullptr;    // identification content
    QList<QWidget*> patternFields_; // the three fields and their four labels
};

} // namespace mv47
