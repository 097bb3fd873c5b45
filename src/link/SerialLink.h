#pragma once

#include "core/SharedState.h"
#include "link/LinkPace.h"
#include "platform/SerialPort.h"
#include "platform/Timer.h"
#include "platform/UserPrompts.h"
#include "protocol/AnswerLength.h"
#include "protocol/CommandFrame.h"

#include <QObject>
#include <memory>

namespace mv47 {

class ResponseParser;

// Everything between frames and the port: opening it, sending frames, and gathering received
// bytes into one frame that is handed to the parser when the line has gone quiet.
//
// At the fast pace an answer to a command is handed on as soon as the bytes its parameter needs
// are in and the line has then stayed quiet for the guard; a byte within the guard, or an answer
// whose length cannot be told, is framed by silence as at the standard pace.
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
    Timer& GuardTimer() { return *guardTimer_; }

    void SetPace(LinkPace pace) { pace_ = pace; }
    LinkPace Pace() const { return pace_; }

    // Quiet time after the last byte before a frame is parsed: 300 ms at 1200 baud, 200 ms at
    // 2400, 100 ms otherwise.
    static std::chrono::milliseconds QuietIntervalFor(const QString& settings);

private:
    void Send(const QByteArray& bytes);
    void OnBytesArrived();
    bool ComTR(); // true when bytes were gathered
    void OnQuiet();
    void FrameByLength();
    void OnGuard();

    SharedState& state_;
    SerialPort& port_;
    UserPrompts& prompts_;
    ResponseParser& parser_;
    std::unique_ptr<Timer> quietTimer_;
    std::unique_ptr<Timer> guardTimer_;
    LinkPace pace_ = LinkPace::Standard;
    AnswerTo answerTo_ = AnswerTo::Nothing; // what the last thing sent was
    bool framingByLength_ = false;          // the frame being gathered ends by its length
    PortAddress address_;
    QString settings_;
};

} // namespace mv47
