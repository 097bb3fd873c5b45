#pragma once

#include "core/SharedState.h"
#include "link/WriteList.h"
#include "main/WizardWindow.h"
#include "pages/ApplicationModeFields.h"

#include <QList>
#include <optional>

namespace mv47 {

// Form6 "设置向导——应用模式": the mode of the serial address parsing and the values that mode
// needs. The three optional groups (target address; address type, length, start position and
// group maximum; default phone number) share one place under the mode list, at most one shown.
class WizardModePage : public WizardWindow {
    Q_OBJECT
public:
    explicit WizardModePage(const SharedState& state, QWidget* parent = nullptr);

    // Fills the controls from the store; a list takes its slot only when the slot names one of
    // its entries, otherwise it keeps its selection (none when the wizard is new).
    void ShowData();
    // The message of the first check the entries fail ("下一步"); nullopt when they pass.
    std::optional<QString> Problem() const;
    // 000F02 and the items of the chosen mode, in write order. Call only when Problem() passes.
    QList<WriteItem> WriteItems() const;

signals:
    void BackRequested(); // Command2 "上一步"
    void NextRequested(); // Command1 "下一步"

private:
    void ShowFieldsForMode();

    const SharedState& state_;
    ModeControls controls_;
    ModeFieldGroups fieldGroups_;
    Bindings rows_; // how the controls show the store, are checked and written
};

} // namespace mv47
