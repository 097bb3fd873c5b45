#pragma once

#include "link/LinkCandidates.h"
#include "link/LinkLists.h"
#include "link/ToolServices.h"
#include "platform/Timer.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QHBoxLayout;
class QPushButton;

namespace mv47 {

// What the connect dialog (Form1) and the change-port dialog (MSCom) share: the port, baud
// rate and format combos and the candidate list built from them. Each dialog has its attempt
// timer Timer1, which fires one second after the click.
class LinkDialog : public QDialog {
    Q_OBJECT
public:
    ~LinkDialog() override;

    const LinkLists& Lists() const { return lists_; }
    virtual Timer& Timer1() = 0;

protected:
    enum class AutoDetectEntries { Offered, LeftOut };

    // Builds the combos and loads the lists (InitLinkLists), selecting port 0, 9600 and N,8,1.
    LinkDialog(ToolServices& services, StatusPanels& panels, const PortLister& listPorts,
               AutoDetectEntries autoDetect, QWidget* parent);

    QPushButton* AddButton(const QString& objectName, const QString& caption);

    // Takes the tries from the combos ("自动识别" walks its whole list) and builds the
    // candidate list (AutoFind). False when a combo offers nothing to choose.
    bool ChosenCandidates(QList<LinkCandidate>& candidates);
    // Runs a step of a button; a step that fails or throws shows `errorText`.
    void RunOrReport(const QString& errorText, const std::function<bool()>& step);

    ToolServices& services_;
    StatusPanels& panels_;

private:
    void LoadLists(const PortLister& listPorts, AutoDetectEntries autoDetect);
    void ComputeTries();

    QComboBox* portCombo_ = nullptr;   // Combo1
    QComboBox* baudCombo_ = nullptr;   // Combo2
    QComboBox* formatCombo_ = nullptr; // Combo3
    QHBoxLayout* buttonRow_ = nullptr;
    LinkLists lists_;
};

} // namespace mv47
