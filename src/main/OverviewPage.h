#pragma once

#include "link/ToolServices.h"
#include "pages/ParamBinding.h"
#include "protocol/ServerType.h"

#include <QWidget>
#include <array>
#include <bitset>
#include <functional>
#include <memory>
#include <optional>

class QGridLayout;
class QLabel;
class QLineEdit;

namespace mv47 {

// The read-only parameter overview "参数概况" (Form4): the versions, the application parameters
// and the three channels as the parameter store holds them. Rows that depend on a mode or a
// switch are shown only when it calls for them. A click on the module-version caption asks the
// module for its version caption.
class OverviewPage : public QWidget {
    Q_OBJECT
public:
    // How a box shows its parameter: a form on the box.
    using FormMaker = std::function<std::unique_ptr<ValueForm>(QLineEdit*)>;

    explicit OverviewPage(ToolServices& services, QWidget* parent = nullptr);

    // Fills every box from the store; each step on its own, so a malformed slot only leaves its
    // own box as it was.
    void UpdataChange();

private:
    struct Row {
        QLabel* caption = nullptr;
        QLineEdit* box = nullptr;
    };
    static constexpr int BoxCount = 34; // Text1 .. Text33
    static constexpr int NoSlot = -1;

    void BuildVersionFrame(QGridLayout* grid);
    void BuildApplicationFrame(QGridLayout* grid);
    void BuildChannelFrame(QGridLayout* grid);
    // A box with its caption; a box that shows a parameter names its slot and becomes a binding
    // row, showing the parameter's text as it is unless a form says otherwise. The box may span
    // several columns.
    void AddRow(QGridLayout* grid, int row, int column, int box, const QString& caption,
                int slot = NoSlot, const FormMaker& makeForm = nullptr, int columnSpan = 1);
    void AddRowName(QGridLayout* grid, int row, const QString& name);

    void SetShown(int box, bool shown);
    void Show(int box);

    void ShowModeRows();
    void ShowSerialRows();
    void ShowSmsRows();
    void ShowGprsRows();
    void FillBoundRows();

    ToolServices& services_;
    std::array<Row, BoxCount> rows_{};
    Bindings bound_;               // the boxes that show a parameter ...
    std::vector<int> boundBoxes_;  // ... and their numbers
    std::bitset<BoxCount> toShow_; // the rows UpdataChange shows
    int labelCount_ = 0;
    std::optional<ServerType> shownServerType_; // the server type the page shows
};

} // namespace mv47
