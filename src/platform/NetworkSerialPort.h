#pragma once

#include "platform/SerialPort.h"
#include "platform/TelnetStream.h"

#include <QTcpSocket>
#include <QTimer>
#include <chrono>

namespace mv47 {

// A serial line on a serial device server, over TCP. On a tcp:// address the bytes travel as
// they are and the line settings are the server's. On an rfc2217:// address the stream is
// Telnet: data has 0xFF doubled both ways, and every Open sends the settings with the
// COM-PORT-OPTION, so the server sets its serial line as a local port would be set. Nothing
// waits for the server to confirm a setting: the settings go ahead of the data in the stream.
//
// Open connects and, for RFC 2217, waits for the server to accept the option, each for at most
// ConnectPatience, blocking the caller meanwhile. A closed port keeps its connection for Linger,
// unused: an Open on the same address within that time (a search trying the next baud rate a
// second later) takes it up again instead of connecting anew, which servers such as ser2net
// refuse while they are still tearing the last connection down.
class NetworkSerialPort : public SerialPort {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds ConnectPatience{5000};
    static constexpr std::chrono::milliseconds Linger{2000};

    explicit NetworkSerialPort(QObject* parent = nullptr);
    ~NetworkSerialPort() override;

    bool Open(const PortAddress& address, const QString& settings) override;
    void Close() override;
    bool IsOpen() const override { return open_; }
    bool Write(const QByteArray& bytes) override;
    qint64 BytesWaiting() const override { return input_.size(); }
    QByteArray ReadAll() override;

private:
    bool Connect(const PortAddress& address);
    void Disconnect();
    bool AwaitComPortOption();
    void Offer(quint8 verb, quint8 option);
    void AnswerNegotiations();
    void OnReadyRead();
    void OnDisconnected();

    QTcpSocket socket_;
    QTimer linger_;
    PortAddress connectedTo_;
    bool connected_ = false; // the connection stands
    bool open_ = false;      // and Open has finished with it
    bool telnet_ = false;
    TelnetDecoder decoder_;
    enum class Option { Unasked, Accepted, Refused };
    Option comPort_ = Option::Unasked;
    QList<TelnetNegotiation> sent_; // what this side offered or asked for since connecting
    QByteArray input_;
};

} // namespace mv47
