#pragma once

#include "core/SharedState.h"
#include "link/LinkSession.h"
#include "link/SerialLink.h"
#include "platform/Timer.h"
#include "platform/UserPrompts.h"
#include "protocol/ResponseParser.h"

#include <QString>

namespace mv47 {

// The status bar of the main window, as the link and the jobs see it. Panels count from 1:
// 1 the connection, 2 the source of the parameters, 3 the maker's text.
class StatusPanels {
public:
    virtual ~StatusPanels() = default;
    virtual void SetPanelText(int panel, const QString& text) = 0;
    virtual QString PanelText(int panel) const = 0;
};

// What every window and job is handed: the shared tables and the seams to the platform. The tool
// fills it with Qt implementations, tests with the virtual clock, a simulated port and scripted
// prompts.
struct ToolServices {
    SharedState& state;
    TimerFactory& timers;
    UserPrompts& prompts;
    ResponseParser& parser;
    SerialLink& link;
    LinkSession& session;
};

} // namespace mv47
