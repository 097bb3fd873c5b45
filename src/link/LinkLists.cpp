#include "link/LinkLists.h"

#include "link/ConnectTexts.h"
#include "protocol/ParamTable.h"

#include <exception>

namespace mv47 {

void SetPortList(LinkLists& lists, const QList<PortEntry>& ports) {
    lists.PortList.clear();
    lists.PortPaths.clear();
    for (const PortEntry& port : ports) {
        lists.PortList.append(port.name);
        lists.PortPaths.append(port.devicePath);
    }
    if (lists.PortList.isEmpty()) {
        // The empty entry stands for "no port"; trying it fails to open port 000.
        lists.PortList.append(QString());
        lists.PortPaths.append(QString());
    }
    lists.PortList.append(ConnectTexts::AutoDetect);
    lists.PortPaths.append(QString());
}

const QStringList& BaudChoices() {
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

bool InitLinkLists(LinkLists& lists, SharedState& state, UserPrompts& prompts,
                   const PortLister& listPorts) {
    try {
        if (!listPorts)
            throw std::bad_function_call();
        SetPortList(lists, listPorts());
    } catch (const std::exception&) {
        prompts.Message(ConnectTexts::InitFailed);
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
    state.RepowerPending = false;
    return true;
}

int PortNumberOf(const QString& portName) {
    const int at = portName.lastIndexOf(QStringLiteral("COM"));
    const QString tail = at < 0 ? portName : portName.mid(at + 3);
    // Like a numeric conversion of the tail: leading blanks skipped, digits up to the first
    // other character.
    const QString trimmed = tail.trimmed();
    qsizetype digits = 0;
    while (digits < trimmed.size() && trimmed.at(digits).isDigit() &&
           trimmed.at(digits).unicode() < 128)
        ++digits;
    bool ok = false;
    const int number = trimmed.left(digits).toInt(&ok);
    return ok ? number : 0;
}

QString ConnectedPanelText(int portNumber, const QString& settings) {
    return ConnectTexts::ConnectedPanelPrefix + QString::number(portNumber) + QLatin1Char(' ') +
           settings;
}

} // namespace mv47
