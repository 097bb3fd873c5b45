/*
 * Builds the lines of the ports command. Each local serial port gets one line with its COM name,
 * device path, any system description, and whether the current user may read and write the device.
 * These are followed by one line per network address where a module was found before.
 */
#include "ctl/PortListing.h"

#include "link/RecentNetworkPorts.h"
#include "platform/PortDescription.h"
#include "platform/PortNames.h"

#include <QFile>
#include <unistd.h>

namespace mv47::ctl {

QStringList PortListingLines(const CtlTexts& texts) {
    QStringList lines;
    for (const PortEntry& entry : ListSerialPorts()) {
        QStringList fields{entry.address.Name(), entry.devicePath};
        const QString description = DescribePort(entry.devicePath);
        if (!description.isEmpty())
            fields << description;
        const QByteArray device = QFile::encodeName(entry.devicePath);
        fields << (::access(device.constData(), R_OK | W_OK) == 0 ? texts.mayOpen
                                                                  : texts.mayNotOpen);
        lines << fields.join(QStringLiteral("  "));
    }
    for (const PortAddress& address : LoadRecentNetworkPorts())
        lines << address.Name() + QStringLiteral("  ") + texts.networkPort;
    return lines;
}

} // namespace mv47::ctl
