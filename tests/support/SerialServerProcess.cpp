/*
 * Starts ser2net as a child process, configured wholly on its command line, with one device behind
 * two loopback ports picked free at construction: a Telnet RFC 2217 accepter and a raw TCP
 * accepter. The constructor reports its outcome through ready_ and failure_ instead of throwing.
 * It fails when ser2net is missing, does not start, or is not listening on both ports within five
 * seconds. Stop, also run by the destructor, kills the process, which closes the connections it
 * served.
 */
#include "support/SerialServerProcess.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>

namespace mv47::test {

namespace {

const QString Loopback = QStringLiteral("127.0.0.1");

// Port 0 lets the system pick an unused port, and the probe closes on return, leaving it free for
// ser2net; the result is 0 when listening fails.
quint16 FreePort() {
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

PortAddress NetworkAddress(const char* scheme, quint16 port) {
    return *PortAddress::ParseNetwork(
        QStringLiteral("%1://%2:%3").arg(QLatin1String(scheme), Loopback).arg(port));
}

// Whether something listens on the port. Found without connecting: ser2net takes a connection
// as a client and refuses the next one until it has torn this one down.
bool Listens(quint16 port) {
    // Binding fails when the port is already taken, which is read here as ser2net listening on it.
    QTcpServer probe;
    return !probe.listen(QHostAddress::LocalHost, port);
}

} // namespace

QString SerialServerProcess::Program() {
    // PATH is searched first, then the sbin folders, which an ordinary user's PATH may leave out.
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("ser2net"));
    if (!onPath.isEmpty())
        return onPath;
    return QStandardPaths::findExecutable(QStringLiteral("ser2net"),
                                          {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
}

SerialServerProcess::SerialServerProcess(const QString& devicePath, const QString& lineSettings,
                                         Forwarding forwarding)
    : rfc2217Port_(FreePort()), tcpPort_(FreePort()) {
    const QString program = Program();
    if (program.isEmpty()) {
        failure_ = QStringLiteral("ser2net is not installed");
        return;
    }
    // Both connections share this connector, so one device is served on both ports; with AtOnce
    // the connector also carries "chardelay: false".
    QStringList connector{
        QStringLiteral("  connector: serialdev,%1,%2,local").arg(devicePath, lineSettings)};
    if (forwarding == Forwarding::AtOnce)
        connector << QStringLiteral("  options:") << QStringLiteral("    chardelay: false");
    const QStringList config =
        QStringList{
            QStringLiteral("connection: &rfc2217"),
            QStringLiteral("  accepter: telnet(rfc2217),tcp,%1,%2").arg(Loopback).arg(rfc2217Port_),
        } +
        connector +
        QStringList{
            QStringLiteral("connection: &raw"),
            QStringLiteral("  accepter: tcp,%1,%2").arg(Loopback).arg(tcpPort_),
        } +
        connector;
    // -n: stay in the foreground; -u: no UUCP lock files.
    QStringList arguments{QStringLiteral("-n"), QStringLiteral("-u")};
    // Each configuration line is passed as a separate -Y argument, in the order built above.
    for (const QString& line : config)
        arguments << QStringLiteral("-Y") << line;
    // Channels are merged so that the failure text below includes whatever ser2net wrote to either
    // stream.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start(program, arguments);
    if (!process_.waitForStarted(5000)) {
        failure_ = QStringLiteral("ser2net did not start: %1").arg(process_.errorString());
        return;
    }
    const QDeadlineTimer deadline(5000);
    // Polls every 20 ms for up to five seconds, and stops early if ser2net exits.
    while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
        if (Listens(rfc2217Port_) && Listens(tcpPort_)) {
            ready_ = true;
            return;
        }
        QThread::msleep(20);
    }
    failure_ = QStringLiteral("ser2net does not listen: %1")
                   .arg(QString::fromLocal8Bit(process_.readAll()));
}

SerialServerProcess::~SerialServerProcess() {
    Stop();
}

PortAddress SerialServerProcess::Rfc2217() const {
    return NetworkAddress("rfc2217", rfc2217Port_);
}

PortAddress SerialServerProcess::Tcp() const {
    return NetworkAddress("tcp", tcpPort_);
}

void SerialServerProcess::Stop() {
    if (process_.state() == QProcess::NotRunning)
        return;
    // Kills the process and waits up to five seconds for it to end before returning.
    process_.kill();
    process_.waitForFinished(5000);
}

PortAddress UnservedAddress(PortAddress::Kind kind) {
    // FreePort leaves the port unbound, so nothing listens there unless something else takes it
    // meanwhile.
    return NetworkAddress(kind == PortAddress::Kind::Tcp ? "tcp" : "rfc2217", FreePort());
}

} // namespace mv47::test
