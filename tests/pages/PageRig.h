#pragma once

#include "support/ScriptedPrompts.h"
#include "support/SentFrames.h"
#include "support/ServicesRig.h"
#include "support/WidgetLookup.h"
#include "support/WriteListing.h"

#include <functional>
#include <vector>

namespace mv47::test {

// Scripted prompts that also let a test look at the page at the moment a message is shown.
struct WatchedPrompts : ScriptedPrompts {
    std::function<void(const QString&)> onMessage;
    void Message(const QString& text, const QString& title = {}) override {
        if (onMessage)
            onMessage(text);
        ScriptedPrompts::Message(text, title);
    }
};

// What "设置" says with the port closed and no current parameter file.
inline const QString SavedLocallyOnly = QStringLiteral(u"未连接模块，参数只保存在本机中！");

// An entry of the write list "设置" built.
using SentItem = ListedItem;

// What a settings page is handed in the tool: the tables, a virtual clock, scripted prompts and
// a port wired to a simulated module (closed until OpenPort).
struct PageRig : BasicServicesRig<WatchedPrompts> {
    PageRig() { state.LinkTask = TaskCode::Connected; }

    using Sent = SentFrame;
    // Runs the clock `ms` forward in 1 ms steps and logs every command written meanwhile.
    std::vector<Sent> Run(qint64 ms) { return RunLogged(clock, port, ms); }
};

} // namespace mv47::test
