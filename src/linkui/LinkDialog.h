#pragma once

#include "link/LinkCandidates.h"
#include "link/LinkLists.h"
#include "link/ToolServices.h"
#include "platform/Timer.h"

#include <QDialog>
#include <functional>
#include <memory>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace mv47 {

namespace test {
struct LinkProbe;
} // namespace test

// What the connect dialog (Form1) and the change-port dialog (MSCom) share: the port, baud
// rate and format combos and the candidate list built from them. Each dialog has its attempt
// timer Timer1, which fires one second after the click. While a dialog is shown its port list
// is read afresh about once a second (ports come and go with USB adapters); the COM numbers
// stay those of the devices, and the chosen entry stays chosen while its port is there.
//
// After the local ports the port list names the network addresses a module was last found on,
// then "网络串口…", which asks for another one (NetworkPortDialog). "自动识别" walks the local
// ports only: a network address is tried when it is chosen. While a tcp:// address is chosen the
// dialog says that the line settings are the server's.
class LinkDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds PortRefreshInterval = 1000ms;

    ~LinkDialog() override;

protected:
    enum class AutoDetectEntries { Offered, LeftOut };

    // Builds the combos and loads the lists (InitLinkLists), selecting port 0, 9600 and N,8,1.
    LinkDialog(ToolServices& services, StatusPanels& panels, const PortLister& listPorts,
               AutoDetectEntries autoDetect, QWidget* parent);

    QPushButton* AddButton(const QString& objectName, const QString& caption);
    // Puts a widget between the lists and the buttons.
    void AddBelowLists(QWidget* widget);
    // Selects these entries where the lists have them.
    void Preselect(const QString& port, const QString& baud, const QString& format);
    // Whether the user can change the choices (not while a search runs).
    void SetChoicesEnabled(bool enabled);
    // The port list is not refreshed while this says no.
    virtual bool MayRefreshPorts() const { return true; }

    // Takes the tries from the combos ("自动识别" walks its whole list) and builds the
    // candidate list (AutoFind). False when a combo offers nothing to choose.
    bool ChosenCandidates(QList<LinkCandidate>& candidates);
    // Runs a step of a button; a step that fails or throws shows `errorText`.
    void RunOrReport(const QString& errorText, const std::function<bool()>& step);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    ToolServices& services_;
    StatusPanels& panels_;

private:
    friend struct test::LinkProbe;
    // Reads the machine's ports again and updates the port list.
    void RefreshPorts();
    void LoadLists(AutoDetectEntries autoDetect);
    void FillPortCombo(const QString& selected);
    void ComputeTries();
    void OnPortActivated(int index);
    void AskForNetworkPort();
    // Lists the address first among the network addresses and chooses it.
    void AddNetworkPort(const PortAddress& address);
    void OnPortChosen();

    QComboBox* portCombo_ = nullptr;   // Combo1
    QComboBox* baudCombo_ = nullptr;   // Combo2
    QComboBox* formatCombo_ = nullptr; // Combo3
    QVBoxLayout* layout_ = nullptr;
    QHBoxLayout* buttonRow_ = nullptr;
    QLabel* serverSettingsNote_ = nullptr;
    LinkLists lists_;
    QList<PortAddress> networkPorts_; // listed after the local ports, newest first
    QString portBefore_;              // the entry chosen before "网络串口…"
    PortLister listPorts_;
    bool autoDetectOffered_ = false;
    std::unique_ptr<Timer> portRefresh_;
};

} // namespace mv47
