#pragma once

#include "platform/PortAddress.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace mv47 {

// One combination of port and line settings that a connect dialog tries.
struct LinkCandidate {
    PortAddress address;
    QString settings; // "9600,N,8,1"

    // The port's list key, then the settings: "0039600,N,8,1".
    QString Text() const;
};

// Every combination of the given ports, baud rates and formats: ports outermost, then baud
// rates, formats innermost, each in the order given. A port name without a number gives COM0.
QList<LinkCandidate> BuildCandidateList(const QStringList& portNames, const QStringList& bauds,
                                        const QStringList& formats);

} // namespace mv47
