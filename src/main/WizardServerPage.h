#pragma once

#include "core/SharedState.h"
#include "link/WriteList.h"
#include "main/WizardWindow.h"
#include "pages/ParamBinding.h"

#include <QList>
#include <optional>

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
    // The message of the first check the entries fail ("完成设置"); nullopt when they pass. The
    // own server's address is checked last: it must be four numbers 0..255 parted by dots.
    std::optional<QString> Problem() const;
    // 000D01 and the server items, in write order: with the own server its type, address, port
    // and domain; with the maker's server (public server 2, "岚蔚") only its type; with neither
    // no server item. Call only when Problem() passes.
    QList<WriteItem> WriteItems() const;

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
    Bindings serverRows_;        // the own server's address, port and domain, in write order
    QList<QWidget*> addressRows_;
};

} // namespace mv47
