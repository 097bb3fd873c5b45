#pragma once

#include "link/LinkCandidates.h"

#include <QList>
#include <QString>
#include <optional>

namespace mv47 {

// The port and line settings of the last successful connection, kept per user so the next start
// tries them first.
struct KnownLink {
    QString port;   // "COM3"
    QString baud;   // "9600"
    QString format; // "N,8,1"
};

std::optional<KnownLink> LoadLastKnownLink();
void SaveLastKnownLink(const KnownLink& link);

// The candidates with the last-known one moved to the front; the others keep their order. The
// list is unchanged when the last-known candidate is not in it.
QList<LinkCandidate> PreferKnownCandidate(QList<LinkCandidate> candidates, const KnownLink& known);

// Splits a settings text "9600,N,8,1" into baud rate and format.
KnownLink KnownLinkOf(const QString& port, const QString& settings);

} // namespace mv47
