/*
 * Builds the list of port and settings pairs that a connect dialog tries, and the key text of one
 * pair.
 */
#include "link/LinkCandidates.h"

namespace mv47 {

QString LinkCandidate::Text() const {
    // No separator is put between the key and the settings.
    return address.ListKey() + settings;
}

QList<LinkCandidate> BuildCandidateList(const QStringList& portNames, const QStringList& bauds,
                                        const QStringList& formats) {
    QList<LinkCandidate> candidates;
    // The product of the three sizes: 3 ports, 9 rates and 6 formats give 162 candidates.
    candidates.reserve(portNames.size() * bauds.size() * formats.size());
    for (const QString& port : portNames) {
        const PortAddress address = PortAddress::FromName(port);
        for (const QString& baud : bauds) {
            for (const QString& format : formats)
                candidates.append({address, baud + QLatin1Char(',') + format});
        }
    }
    return candidates;
}

} // namespace mv47
