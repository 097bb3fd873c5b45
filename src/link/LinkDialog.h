#pragma once

#include "link/LinkCandidates.h"
#include "link/LinkLists.h"
#include "link/ToolServices.h"
#include "platform/Timer.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QHBoxLayout;
class QPushButton;

namespace mv47 {

// What the connect dialog (Form1) and the change-port dialog (MSCom) share: the port, baud
// rate and format combos, the candidate list built from them and the attempt timer Timer1,
// which fires one second after the search starts and after each attempt.
class LinkDialog : public QDialog {
    Q_OBJECT
public:
    ~LinkDialog() override;

    const LinkLists& Lists() const { return lists_; }
    const QList<LinkCandidate>& CandidateList() const { return candidates_; }
    int CandidateIndex() const { return candidateIndex_; }
    Timer& Timer1() { return *timer1_; }

protected:
    enum class AutoDetectEntries { Offered, LeftOut };

    // Builds the combos and loads the lists (InitLinkLists), selecting port 0, 9600 and N,8,1.
    LinkDialog(ToolServices& services, StatusPanels& panels, const PortLister& listPorts,
               AutoDetectEntries autoDetect, QWidget* parent);

    QPushButton* AddButton(const QString& objectName, const QString& caption);

    // Takes the tries from the combos ("自动识别" walks its whole list), builds the candidate
    // list and arms Timer1. False when a combo offers nothing to choose.
    bool StartSearch();
    // The candidate the next attempt uses, counted as tried; nullopt when all were tried.
    std::optional<LinkCandidate> TakeNextCandidate();
    // Runs a step of a button; a step that fails or throws shows `errorText`.
    void RunOrReport(const QString& errorText, const std::function<bool()>& step);

    // One expiry of Timer1; the timer is already disarmed.
    virtual void OnAttemptTimer() = 0;

    ToolServices& services_;
    StatusPanels& panels_;

private:
    void LoadLists(const PortLister& listPorts, AutoDetectEntries autoDetect);
    void ComputeTries();
    void AutoFind();

    QComboBox* portCombo_ = nullptr;   // Combo1
    QComboBox* baudCombo_ = nullptr;   // Combo2
    QComboBox* formatCombo_ = nullptr; // Combo3
    QHBoxLayout* buttonRow_ = nullptr;
    std::unique_ptr<Timer> timer1_;
    LinkLists lists_;
    QList<LinkCandidate> candidates_; // CandidateList
    qint16 candidateIndex_ = 0;       // CandidateIndex
};

} // namespace mv47
