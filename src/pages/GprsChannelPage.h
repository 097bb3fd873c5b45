#pragma once

#include "pages/SettingsPage.h"
#include "protocol/CommandFrame.h"
#include "protocol/ServerType.h"

#include <utility>
#include <vector>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace mv47 {

class IdentityChange;

// Form11 "信道设置——GPRS信道": the module's identity, heartbeat and registration counts, and its
// centre station: the user's own server with its own network settings, or one of the maker's two
// public servers with fixed ones. With public server 2 the identity address is changed through
// the maker's server, in the frame Frame2.
class GprsChannelPage : public SettingsPage {
    Q_OBJECT
public:
    // The most characters one write frame carries: its length byte and one byte each fill the
    // frame buffer after the header (88).
    static constexpr int MaxDomainChars = FrameBufferSize - ValueStart - 1;

    explicit GprsChannelPage(const ToolServices& services, QWidget* parent = nullptr);

    // Frame2 "岚蔚服务器信息", where the identity address change lives.
    QGroupBox* IdentityFrame() const { return frame2_; }
    // The identity address change that fills Frame2.
    IdentityChange& Identity() const { return *identity_; }

protected:
    void AfterFill() override;
    void PrepareWrite() override;
    std::optional<WrittenValue> PresetValue(int slot) const override;
    void OnWriteDone() override;

private:
    QRadioButton* OptionOf(ServerType choice) const;
    // Option2, else Option1, else public server 1 (also when no option is selected).
    ServerType SelectedServer() const;
    // An option became selected: its fields, its colour red and the other two normal.
    void OnServerSelected(ServerType choice);
    void ShowFieldsFor(ServerType choice);
    // With a public server: the main address, port and domain its write fixes, greyed, in place
    // of the own server's rows.
    void ShowFixedServer(ServerType choice);

    QLineEdit* text1_ = nullptr;      // identity address
    QLineEdit* text2_ = nullptr;      // internal code (read-only)
    QLineEdit* text3_ = nullptr;      // group number, decimal
    QLineEdit* text4_ = nullptr;      // heartbeat time
    QLineEdit* text5_ = nullptr;      // failure count
    QLineEdit* text13_ = nullptr;     // registration failure count
    QLineEdit* text12_ = nullptr;     // interval
    QRadioButton* option1_ = nullptr; // own server
    QRadioButton* option3_ = nullptr; // public server 1
    QRadioButton* option2_ = nullptr; // public server 2
    QComboBox* combo1_ = nullptr;     // network mode
    QComboBox* combo2_ = nullptr;     // single or main/backup channel
    QLineEdit* text7_ = nullptr;      // main address
    QLineEdit* text6_ = nullptr;      // main port
    QLineEdit* text10_ = nullptr;     // main domain
    QLineEdit* text9_ = nullptr;      // backup address
    QLineEdit* text8_ = nullptr;      // backup port
    QLineEdit* text11_ = nullptr;     // backup domain
    QGroupBox* frame2_ = nullptr;
    IdentityChange* identity_ = nullptr; // a child of Frame2
    QList<QWidget*> networkModeRow_;     // caption and Combo1
    QList<QWidget*> channelRow_;         // caption and Combo2
    QList<QWidget*> serverRows_;         // main and backup address, port, domain with captions
    // The main address, port and domain a public server's write fixes, read-only; with their
    // captions in fixedServerRows_.
    std::vector<std::pair<int, QLineEdit*>> fixedBoxes_;
    QList<QWidget*> fixedServerRows_;
};

} // namespace mv47
