#pragma once

#include "core/SharedState.h"
#include "platform/PortNames.h"
#include "platform/UserPrompts.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace mv47 {

class LinkSession;

inline constexpr int StatusPanelLink = 1;   // "已连接 COM3 9600,N,8,1" or "未连接"
inline constexpr int StatusPanelSource = 2; // where the parameters in the store came from

// The choices the connect dialogs offer. Each list ends with "自动识别".
struct LinkLists {
    QStringList PortList;   // port names in the order found, then "自动识别"
    QStringList PortPaths;  // the device behind each PortList entry ("" where there is none)
    QStringList BaudList;   // "1200" .. "115200", then "自动识别"
    QStringList FormatList; // "N,8,1" .. "E,8,2", then "自动识别"
    qint16 PortTries = 0;   // how many of each list auto-detection walks through
    qint16 BaudTries = 0;
    qint16 FormatTries = 0;
};

// The baud rates and frame formats the connect dialogs offer, in their order, without the last
// entry "自动识别". The serial channel page offers the same lists.
const QStringList& BaudChoices();
const QStringList& FormatChoices();

// Lists the machine's serial ports; tests hand in a fixed list.
using PortLister = std::function<QList<PortEntry>()>;

// Builds the three lists from the ports found, fills ParamIdList, sets the tries to 0 and clears
// the session's RepowerPending. A lister that fails shows "初始化失败！" and returns false; the
// lists then hold what was built before the failure.
bool InitLinkLists(LinkLists& lists, SharedState& state, LinkSession& session, UserPrompts& prompts,
                   const PortLister& listPorts = ListSerialPorts);

// Puts the ports found into PortList and PortPaths, "自动识别" last; no port at all gives the
// one empty entry.
void SetPortList(LinkLists& lists, const QList<PortEntry>& ports);

// The text shown in the first status panel once a port is open: "已连接 COM3 9600,N,8,1".
QString ConnectedPanelText(const PortAddress& address, const QString& settings);

} // namespace mv47
