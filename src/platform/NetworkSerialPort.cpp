/*
 * Carries a serial line over a TCP socket, raw or as Telnet with the COM-PORT-OPTION. Open either
 * takes up a lingering connection to the same address or connects anew and, for Telnet, negotiates
 * in a blocking wait; the line settings then go out before any data. OnReadyRead decodes Telnet,
 * answers negotiations and buffers data in input_ only while open. Close only starts the linger
 * timer; its timeout, a failing Open or a change of address calls Disconnect, which drops the
 * socket and the buffered input.
 */
#include "platform/NetworkSerialPort.h"

#include "platform/NetworkTexts.h"
#include "platform/PortSettings.h"

#include <QDeadlineTimer>
#include <QtEndian>

namespace mv47 {

namespace {

using namespace telnet;

// The line settings as COM-PORT-OPTION commands: baud rate, data size, parity, stop size, and
// no flow control, as a local port is opened.
QByteArray ComPortSettings(const PortSettings& settings) {
    // The baud rate goes as four bytes, most significant first: 9600 becomes 00 00 25 80.
    QByteArray baud(4, '\0');
    qToBigEndian(quint32(settings.baudRate), baud.data());
    quint8 parity = 1; // none
    if (settings.parity == QSerialPort::OddParity)
        parity = 2;
    else if (settings.parity == QSerialPort::EvenParity)
        parity = 3;
    // Every stop-bit setting other than TwoStop, one and a half included, is sent as 1.
    const quint8 stopSize = settings.stopBits == QSerialPort::TwoStop ? 2 : 1;
    return ComPortCommand(SetBaudRate, baud) +
           ComPortCommand(SetDataSize, QByteArray(1, char(settings.dataBits))) +
           ComPortCommand(SetParity, QByteArray(1, char(parity))) +
           ComPortCommand(SetStopSize, QByteArray(1, char(stopSize))) +
           ComPortCommand(SetControl, QByteArray(1, char(1)));
}

// Any socket error besides these three becomes Other; Connect sends the socket's own error text
// along with it.
PortOpenError ConnectError(QAbstractSocket::SocketError error) {
    switch (error) {
    case QAbstractSocket::HostNotFoundError:
        return PortOpenError::HostNotFound;
    case QAbstractSocket::ConnectionRefusedError:
        return PortOpenError::ConnectionRefused;
    case QAbstractSocket::SocketTimeoutError:
        return PortOpenError::NoAnswer;
    default:
        return PortOpenError::Other;
    }
}

// Options this side uses: binary data both ways (no CR translation) and no go-ahead, and the
// COM-PORT-OPTION from the client.
bool WeWill(quint8 option) {
    return option == Binary || option == SuppressGoAhead || option == ComPortOption;
}
// Unlike WeWill, the COM-PORT-OPTION is left out, so a server's WILL COM-PORT-OPTION is answered
// with DONT.
bool TheyMay(quint8 option) {
    return option == Binary || option == SuppressGoAhead;
}

} // namespace

NetworkSerialPort::NetworkSerialPort(QObject* parent) : SerialPort(parent) {
    connect(&socket_, &QTcpSocket::readyRead, this, &NetworkSerialPort::OnReadyRead);
    connect(&socket_, &QTcpSocket::disconnected, this, &NetworkSerialPort::OnDisconnected);
    linger_.setSingleShot(true);
    linger_.setInterval(Linger);
    connect(&linger_, &QTimer::timeout, this, &NetworkSerialPort::Disconnect);
}

NetworkSerialPort::~NetworkSerialPort() {
    // The signals are cut before abort, so a disconnected signal raised by the abort cannot reach
    // OnDisconnected on an object being destroyed.
    disconnect(&socket_, nullptr, this, nullptr);
    socket_.abort();
}

bool NetworkSerialPort::Open(const PortAddress& address, const QString& settings) {
    Close();
    // Cleared first, so an Open that takes up a lingering connection reports no failure left over
    // from before.
    SetOpenFailure({});
    const auto parsed = ParsePortSettings(settings);
    if (!address.IsNetwork() || !parsed) {
        SetOpenFailure({PortOpenError::Other, {}, settings});
        return false;
    }
    linger_.stop();
    // The connection is reused only while it still stands and the address compares equal, host
    // case ignored; otherwise the old one is dropped first.
    if (!connected_ || address != connectedTo_) {
        Disconnect();
        telnet_ = address.GetKind() == PortAddress::Kind::Rfc2217;
        // Connect and AwaitComPortOption record their own reason for failing; Disconnect then
        // clears the half-made connection.
        if (!Connect(address) || (telnet_ && !AwaitComPortOption())) {
            Disconnect();
            return false;
        }
        connectedTo_ = address;
    }
    // Sent on every Open, on a reused connection too, since each Open may bring other settings.
    if (telnet_) {
        socket_.write(ComPortSettings(*parsed));
        socket_.flush();
    }
    // Set only now: data arriving during the negotiation is dropped by OnReadyRead.
    open_ = true;
    return true;
}

void NetworkSerialPort::Disconnect() {
    linger_.stop();
    open_ = false;
    connected_ = false;
    input_.clear();
    if (socket_.state() != QAbstractSocket::UnconnectedState)
        socket_.abort();
}

bool NetworkSerialPort::Connect(const PortAddress& address) {
    // The decoder and negotiation record start afresh for each connection, so replies made on an
    // earlier connection don't count as already sent.
    decoder_ = {};
    comPort_ = Option::Unasked;
    sent_.clear();
    input_.clear();
    socket_.connectToHost(address.Host(), address.TcpPort());
    if (!socket_.waitForConnected(int(ConnectPatience.count()))) {
        SetOpenFailure({ConnectError(socket_.error()), {}, socket_.errorString()});
        return false;
    }
    // Turns off Nagle's delay so short writes go out at once.
    socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connected_ = true;
    return true;
}

bool NetworkSerialPort::AwaitComPortOption() {
    Offer(Will, Binary);
    Offer(Do, Binary);
    Offer(Will, SuppressGoAhead);
    Offer(Do, SuppressGoAhead);
    Offer(Will, ComPortOption);
    socket_.flush();
    const QDeadlineTimer deadline(ConnectPatience);
    // waitForReadyRead lets readyRead and disconnected fire inside the loop: OnReadyRead →
    // AnswerNegotiations sets comPort_, OnDisconnected clears connected_.
    while (connected_ && comPort_ == Option::Unasked && !deadline.hasExpired())
        socket_.waitForReadyRead(int(deadline.remainingTime()));
    if (connected_ && comPort_ == Option::Accepted)
        return true;
    // A closed connection outranks a refusal; when neither happened, the deadline passed and the
    // error is NoAnswer.
    const PortOpenError error = !connected_                   ? PortOpenError::ServerClosed
                                : comPort_ == Option::Refused ? PortOpenError::OptionRefused
                                                              : PortOpenError::NoAnswer;
    SetOpenFailure({error, {}, {}});
    return false;
}

void NetworkSerialPort::Offer(quint8 verb, quint8 option) {
    // Recorded so that AnswerNegotiations does not answer the server's reply to this offer, which
    // would otherwise start an endless exchange.
    sent_.append({verb, option});
    socket_.write(TelnetNegotiationBytes(verb, option));
}

void NetworkSerialPort::AnswerNegotiations() {
    for (const TelnetNegotiation& heard : decoder_.TakeNegotiations()) {
        if (heard.option == ComPortOption && (heard.verb == Do || heard.verb == Dont))
            comPort_ = heard.verb == Do ? Option::Accepted : Option::Refused;
        // Each request gets one answer: agreement where this side uses the option, refusal
        // otherwise; an answer to what this side asked for is not answered again.
        quint8 agree = 0;
        quint8 refuse = 0;
        bool wanted = false;
        switch (heard.verb) {
        case Do:
            agree = Will, refuse = Wont, wanted = WeWill(heard.option);
            break;
        case Will:
            agree = Do, refuse = Dont, wanted = TheyMay(heard.option);
            break;
        default:
            continue; // WONT and DONT need no answer
        }
        const quint8 reply = wanted ? agree : refuse;
        // After Offer(Will, Binary) the server's DO BINARY asks for WILL, which is already in
        // sent_, so nothing more is sent.
        if (!sent_.contains(TelnetNegotiation{reply, heard.option}))
            Offer(reply, heard.option);
    }
    // Subnegotiations are taken only to empty the decoder; their content is not used.
    decoder_.TakeSubnegotiations(); // the server's confirmations of the settings
}

void NetworkSerialPort::Close() {
    open_ = false;
    input_.clear();
    // Only a standing connection lingers: 2000 ms later Disconnect runs unless an Open stops the
    // timer first.
    if (connected_)
        linger_.start();
}

bool NetworkSerialPort::Write(const QByteArray& bytes) {
    if (!open_)
        return false;
    const QByteArray wire = telnet_ ? EscapeTelnetData(bytes) : bytes;
    if (socket_.write(wire) != wire.size())
        return false;
    socket_.flush();
    return open_;
}

QByteArray NetworkSerialPort::ReadAll() {
    // Hands over the buffer and leaves it empty, so BytesWaiting drops to 0.
    return std::exchange(input_, {});
}

void NetworkSerialPort::OnReadyRead() {
    const QByteArray bytes = socket_.readAll();
    // The decoder is fed even while the port is closed, so negotiations on a lingering connection
    // still get their answers.
    const QByteArray data = telnet_ ? decoder_.Feed(bytes) : bytes;
    if (telnet_) {
        AnswerNegotiations();
        socket_.flush();
    }
    if (data.isEmpty() || !open_)
        return; // a closed port drops what arrives, as a local one does
    input_.append(data);
    Q_EMIT BytesArrived();
}

void NetworkSerialPort::OnDisconnected() {
    connected_ = false;
    linger_.stop();
    // Losing a connection that is not open (lingering, or still inside Open) emits nothing;
    // connected_ false makes the next Open connect anew.
    if (!open_)
        return; // a failing Open says so itself
    open_ = false;
    // Bytes not yet read are dropped with the connection, as with an unplugged adapter.
    input_.clear();
    Q_EMIT PortLost(NetworkTexts::ServerClosed);
}

} // namespace mv47
