/*
 * Persists the port, baud rate and format of a link in the user's native settings under one group,
 * and reads them back only when all three are set. PreferKnownCandidate reorders a candidate list
 * so that link is tried first, and KnownLinkOf splits a settings text into the baud and format
 * that are stored.
 */
#include "link/LastKnownLink.h"

#include <QSettings>

namespace mv47 {

namespace {

const QString Organisation = QStringLiteral("mv47tool");
const QString Group = QStringLiteral("LastKnownLink");

} // namespace

std::optional<KnownLink> LoadLastKnownLink() {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organisation, Organisation);
    settings.beginGroup(Group);
    KnownLink link{settings.value(QStringLiteral("port")).toString(),
                   settings.value(QStringLiteral("baud")).toString(),
                   settings.value(QStringLiteral("format")).toString()};
    // A link missing any of its three texts, such as one never saved, gives nullopt rather than a
    // partial link.
    if (link.port.isEmpty() || link.baud.isEmpty() || link.format.isEmpty())
        return std::nullopt;
    return link;
}

void SaveLastKnownLink(const KnownLink& link) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organisation, Organisation);
    settings.beginGroup(Group);
    settings.setValue(QStringLiteral("port"), link.port);
    settings.setValue(QStringLiteral("baud"), link.baud);
    settings.setValue(QStringLiteral("format"), link.format);
}

QList<LinkCandidate> PreferKnownCandidate(QList<LinkCandidate> candidates, const KnownLink& known) {
    // The stored parts are joined back as baud, comma, format ("9600" and "N,8,1" give
    // "9600,N,8,1"). The port is compared by its parsed address, not by its name. Only the first
    // match moves, and the entries before it shift down one.
    const QString settings = known.baud + QLatin1Char(',') + known.format;
    const PortAddress address = PortAddress::FromName(known.port);
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        if (candidates[i].address == address && candidates[i].settings == settings) {
            candidates.move(i, 0);
            break;
        }
    }
    return candidates;
}

KnownLink KnownLinkOf(const QString& port, const QString& settings) {
    // The split is at the first comma only: "9600,N,8,1" gives "9600" and "N,8,1". A text without
    // a comma becomes the baud whole, with an empty format that LoadLastKnownLink would later
    // refuse.
    const qsizetype comma = settings.indexOf(QLatin1Char(','));
    if (comma < 0)
        return {port, settings, {}};
    return {port, settings.left(comma), settings.mid(comma + 1)};
}

} // namespace mv47
