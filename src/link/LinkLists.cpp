/*
 * Fills the lists the connect dialogs show: ports from a lister, plus fixed baud and format
 * choices, each ending with the auto-detect entry. InitLinkLists also fills ParamIdList, zeroes
 * the tries and clears the session's repower flag. It builds the panel text of an open port.
 */
#include "link/LinkLists.h"

#include "link/ConnectTexts.h"
#include "link/LinkSession.h"
#include "protocol/ParamTable.h"

#include <exception>

namespace mv47 {

void SetPortList(LinkLists& lists, const QList<PortEntry>& ports) {
    lists.PortList.clear();
    lists.PortPaths.clear();
    // PortList and PortPaths grow in step, so entry i of one belongs to entry i of the other.
    // Every branch below keeps their lengths equal.
    for (const PortEntry& port : ports) {
        lists.PortList.append(port.address.Name());
        lists.PortPaths.append(port.devicePath);
    }
    if (lists.PortList.isEmpty()) {
        // The empty entry stands for "no port"; trying it fails to open COM0.
        lists.PortList.append(QString());
        lists.PortPaths.append(QString());
    }
    // The auto-detect entry is always last and has no device path.
    lists.PortList.append(ConnectTexts::AutoDetect);
    lists.PortPaths.append(QString());
}

const QStringList& BaudChoices() {
    // Built once on first call and shared by reference. InitLinkLists copies it before appending
    // the auto-detect entry, so the shared list keeps only the rates.
    static const QStringList texts = {
        QStringLiteral("1200"),  QStringLiteral("2400"),  QStringLiteral("4800"),
        QStringLiteral("9600"),  QStringLiteral("14400"), QStringLiteral("19200"),
        QStringLiteral("38400"), QStringLiteral("57600"), QStringLiteral("115200")};
    return texts;
}

const QStringList& FormatChoices() {
    static const QStringList texts = {QStringLiteral("N,8,1"), QStringLiteral("N,8,2"),
                                      QStringLiteral("O,8,1"), QStringLiteral("O,8,2"),
                                      QStringLiteral("E,8,1"), QStringLiteral("E,8,2")};
    return texts;
}

bool InitLinkLists(LinkLists& lists, SharedState& state, LinkSession& session, UserPrompts& prompts,
                   const PortLister& listPorts) {
    try {
        // An empty lister takes the same warning path as one that throws. listPorts() runs before
        // SetPortList is entered, so on failure the lists, the tries and the state stay as they
        // were. Only exceptions derived from std::exception are caught.
        if (!listPorts)
            throw std::bad_function_call();
        SetPortList(lists, listPorts());
    } catch (const std::exception&) {
        prompts.Warning(ConnectTexts::InitFailed);
        return false;
    }
    FillParamIdList(state);
    lists.BaudList = BaudChoices();
    lists.BaudList.append(ConnectTexts::AutoDetect);
    lists.FormatList = FormatChoices();
    lists.FormatList.append(ConnectTexts::AutoDetect);
    lists.PortTries = 0;
    lists.BaudTries = 0;
    lists.FormatTries = 0;
    // Changes noted before this load no longer trigger the repower reminder.
    session.ForgetModuleChanges();
    return true;
}

QString ConnectedPanelText(const PortAddress& address, const QString& settings) {
    // The prefix, the port name, one space, then the settings.
    return ConnectTexts::ConnectedPanelPrefix + address.Name() + QLatin1Char(' ') + settings;
}

} // namespace mv47
