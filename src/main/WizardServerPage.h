#pragma once

#include "core/SharedState.h"
#include "main/WizardEntries.h"
#include "main/WizardWindow.h"
#include "pages/ParamBinding.h"

class QLineEdit;
class QRadioButton;

namespace mv47 {

// Form7 "设置向导——GPRS信道信息": the identity address and the centre-station server, either
// the user's own ("自建服务器", with its address, port and domain) or the maker's.
class WizardServerPage : public WizardWindow {
    Q_OBJECT
public:
    explicit WizardServerPage(const SharedState& state, QWidget* parent = nullptr);

    // Fills the controls from the store: the maker's server selects Option2 and leaves the
    // address rows as they are; any other server type selects Option1 with the stored address.
    void ShowData();
    ServerEntries Entries() const;

signals:
    void BackRequested();   // Command2 "上一步"
    void FinishRequested(); // Command1 "完成设置"

private:
    void ShowAddressRows();

    const SharedState& state_;
    QLineEdit* text1_ = nullptr; // identity address
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QLineEdit* text2_ = nullptr; // main address
    QLineEdit* text3_ = nullptr; // main port
    QLineEdit* text4_ = nullptr; // main domain
    Bindings identityRow_;       // the identity address
    Bindings serverRows_;        // the own server's address, port and domain
    QList<QWidget*> addressRows_;
};

} // namespace mv47
