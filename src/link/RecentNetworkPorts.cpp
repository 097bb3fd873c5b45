/*
 * Keeps the recent network addresses as a string list in the user's native settings: loading
 * parses and filters the stored names, and remembering reloads that list, moves the address to the
 * front and writes back at most RecentNetworkPortCount names.
 */
#include "link/RecentNetworkPorts.h"

#include <QSettings>

namespace mv47 {

namespace {

const QString Organisation = QStringLiteral("mv47tool");
const QString Key = QStringLiteral("NetworkPorts/recent");

} // namespace

QList<PortAddress> LoadRecentNetworkPorts() {
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organisation,
                             Organisation);
    QList<PortAddress> recent;
    for (const QString& name : settings.value(Key).toStringList()) {
        const auto address = PortAddress::ParseNetwork(name);
        // Names that do not parse, repeats and entries past the limit are dropped, so any stored
        // list yields at most RecentNetworkPortCount distinct addresses.
        if (address && !recent.contains(*address) && recent.size() < RecentNetworkPortCount)
            recent << *address;
    }
    return recent;
}

void RememberNetworkPort(const PortAddress& address) {
    if (!address.IsNetwork())
        return;
    QList<PortAddress> recent = LoadRecentNetworkPorts();
    // Removing before prepending keeps each address once: remembering B over [A, B, C] gives [B,
    // A, C].
    recent.removeAll(address);
    recent.prepend(address);
    QStringList names;
    for (qsizetype i = 0; i < recent.size() && i < RecentNetworkPortCount; ++i)
        names << recent[i].Name();
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organisation, Organisation);
    settings.setValue(Key, names);
}

} // namespace mv47
