#pragma once

#include "RecordingPort.h"
#include "link/LinkLists.h"
#include "link/SerialLink.h"
#include "link/ToolServices.h"
#include "model/ModuleModel.h"
#include "platform/SerialPortFactory.h"
#include "protocol/ResponseParser.h"
#include "support/QtPrinters.h"
#include "support/ScriptedPrompts.h"
#include "support/SentFrames.h"
#include "support/SimulatedSerialPort.h"
#include "support/VirtualClock.h"

#include <QHash>

namespace mv47::test {

class FakeStatusPanels : public StatusPanels {
public:
    void SetPanelText(int panel, const QString& text) override { texts[panel] = text; }
    QString PanelText(int panel) const override { return texts.value(panel); }
    QHash<int, QString> texts;
};

// The link as the connect dialogs and the start-up read see it, on the virtual clock, with a
// simulated module on COM3 set to 9600,N,8,1.
struct ConnectRig {
    ConnectRig() {
        line.SetPresentPorts({PortAddress::Local(3)});
        line.SetModulePort(PortAddress::Local(3));
    }

    SharedState state;
    VirtualClock clock;
    ScriptedPrompts prompts;
    ResponseParser parser{state};
    sim::ModuleModel module;
    SimulatedSerialPort line{clock, module};
    RecordingPort port{line, clock};
    SerialLink link{state, port, clock, prompts, parser};
    LinkSession session{state, parser};
    ToolServices services{state, clock, prompts, parser, link, session};
    FakeStatusPanels panels;

    static PortLister Ports(QList<PortEntry> ports) {
        return [ports] { return ports; };
    }
    static PortLister OnePort() {
        return Ports({{PortAddress::Local(3), QStringLiteral("/dev/ttyUSB0")}});
    }

    // The ports a search over several ports opens: more lines to the same module, wired as
    // `line` is when each is made, kept in `searchPorts`.
    SerialPortFactory SearchPorts() {
        return [this](const PortAddress&) -> std::unique_ptr<SerialPort> {
            auto port = std::make_unique<SimulatedSerialPort>(clock, module);
            port->SetWiringLike(line);
            searchPorts.append(port.get());
            return port;
        };
    }
    QList<SimulatedSerialPort*> searchPorts;

    QStringList OpenedSettings() const {
        QStringList settings;
        for (const auto& call : port.opens)
            settings << call.settings;
        return settings;
    }
    // The identifiers of the read commands sent, in order ("000000", ...).
    QStringList SentIds() const {
        QStringList ids;
        for (const auto& call : port.writes)
            ids << IdOf(call.bytes);
        return ids;
    }
};

} // namespace mv47::test
