#pragma once

#include "core/SharedState.h"
#include "link/SerialLink.h"
#include "link/ToolServices.h"
#include "model/ModuleModel.h"
#include "protocol/ResponseParser.h"
#include "support/ScriptedPrompts.h"
#include "support/SimulatedSerialPort.h"
#include "support/VirtualClock.h"

namespace mv47::test {

// The tool's services on a virtual clock, scripted prompts and a port wired to a simulated
// module (closed until OpenPort). `Prompts` lets a fixture use a richer recorder.
template <class Prompts = ScriptedPrompts> struct BasicServicesRig {
    VirtualClock clock;
    SharedState state;
    Prompts prompts;
    ResponseParser parser{state};
    sim::ModuleModel module;
    SimulatedSerialPort port{clock, module};
    SerialLink link{state, port, clock, prompts, parser};
    LinkSession session{state, parser};
    ToolServices services{state, clock, prompts, parser, link, session};

    bool OpenPort() { return link.OpenPort(PortAddress::Local(1), QStringLiteral("9600,N,8,1")); }
};

using ServicesRig = BasicServicesRig<>;

} // namespace mv47::test
