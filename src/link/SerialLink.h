#pragma once

#include "core/SharedState.h"
#include "platform/SerialPort.h"
#include "platform/Timer.h"
#include "platform/UserPrompts.h"
#include "protocol/CommandFrame.h"

#include <QObject>
#include <memory>

namespace mv47 {

class ResponseParser;

// Everything between frames and the port: opening it, sending frames, and gathering received
// bytes into one frame that is handed to the parser when the line has gone quiet.
class SerialLink : public QObject {
    Q_OBJECT
public:
    SerialLink(SharedState& state, SerialPort& port, TimerFactory& timers, UserPrompts& prompts,
               ResponseParser& parser, QObject* parent = nullptr);
    ~SerialLink() override;

    // Sets the quiet interval from the baud rate, closes the port when open and opens it with
    // the settings text ("9600,N,8,1"). False when the port cannot be opened.
    bool OpenPort(const PortAddress& address, const QString& settings);
    // Closes the port; the frame being gathered is dropped.
    void ClosePort();
    bool IsOpen() const { return port_.IsOpen(); }
    SerialPort& Port() { return port_; }
    const PortAddress& Address() const { return address_; }
    QString Settings() const { return settings_; }

    // Sends bytes 0..count-1 of the buffer in one write. A closed port sends nothing and says
    // nothing; a count outside the buffer or a failing write shows "请打开串口，再发送数据！".
    void SendFrame(const FrameBuffer& buffer, int count);
    void SendFrame(const CommandFrame& frame) { SendFrame(frame.buffer, frame.count); }
    // Data of the test console, which is not a command frame.
    void SendBytes(const QByteArray& bytes);

    Timer& QuietTimer() { return *quietTimer_; }

    // Quiet time after the last byte before a frame is parsed: 300 ms at 1200 baud, 200 ms at
    // 2400, 100 ms otherwise.
    static std::chrono::milliseconds QuietIntervalFor(const QString& settings);

private:
    void OnBytesArrived();
    void ComTR();
    void OnQuiet();

    SharedState& state_;
    SerialPort& port_;
    UserPrompts& prompts_;
    ResponseParser& parser_;
    std::unique_ptr<Timer> quietTimer_;
    PortAddress address_;
    QString settings_;
};

} // namespace mv47
