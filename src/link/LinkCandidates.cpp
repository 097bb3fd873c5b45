#include "link/LinkCandidates.h"

#include "link/LinkLists.h"

namespace mv47 {

QString LinkCandidate::Text() const {
    return QStringLiteral("%1").arg(portNumber, 3, 10, QLatin1Char('0')) + settings;
}

QList<LinkCandidate> BuildCandidateList(const QStringList& portNames, const QStringList& bauds,
                                        const QStringList& formats) {
    QList<LinkCandidate> candidates;
    candidates.reserve(portNames.size() * bauds.size() * formats.size());
    for (const QString& port : portNames) {
        const int number = PortNumberOf(port);
        for (const QString& baud : bauds) {
            for (const QString& format : formats)
                candidates.append({number, baud + QLatin1Char(',') + format});
        }
    }
    return candidates;
}

} // namespace mv47
