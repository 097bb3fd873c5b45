#include "link/SerialLink.h"

#include "link/LinkTexts.h"
#include "protocol/ResponseParser.h"

namespace mv47 {

SerialLink::SerialLink(SharedState& state, SerialPort& port, TimerFactory& timers,
                       UserPrompts& prompts, ResponseParser& parser, QObject* parent)
    : QObject(parent), state_(state), port_(port), prompts_(prompts), parser_(parser),
      quietTimer_(timers.CreateTimer(0ms, [this] { OnQuiet(); })) {
    connect(&port_, &SerialPort::BytesArrived, this, &SerialLink::OnBytesArrived);
}

SerialLink::~SerialLink() = default;

std::chrono::milliseconds SerialLink::QuietIntervalFor(const QString& settings) {
    const QString baud = settings.section(QLatin1Char(','), 0, 0).trimmed();
    if (baud == QLatin1String("1200"))
        return 300ms;
    if (baud == QLatin1String("2400"))
        return 200ms;
    return 100ms;
}

bool SerialLink::OpenPort(const PortAddress& address, const QString& settings) {
    quietTimer_->SetInterval(QuietIntervalFor(settings));
    if (port_.IsOpen())
        port_.Close();
    address_ = address;
    settings_ = settings;
    return port_.Open(address, settings);
}

void SerialLink::ClosePort() {
    quietTimer_->Disarm();
    state_.RxCount = 0;
    if (port_.IsOpen())
        port_.Close();
}

void SerialLink::SendFrame(const FrameBuffer& buffer, int count) {
    if (count < 1 || count > FrameBufferSize) {
        prompts_.Message(LinkTexts::SendFailed);
        return;
    }
    SendBytes(QByteArray(reinterpret_cast<const char*>(buffer.data()), count));
}

void SerialLink::SendBytes(const QByteArray& bytes) {
    if (!port_.IsOpen())
        return; // the sender's watchdog tells the user in its own time
    if (bytes.isEmpty() || !port_.Write(bytes))
        prompts_.Message(LinkTexts::SendFailed);
}

void SerialLink::OnBytesArrived() {
    ComTR();
    quietTimer_->Arm();
}

void SerialLink::ComTR() {
    // All waiting bytes are taken per notification; the quiet interval counts from the last.
    while (port_.IsOpen() && port_.BytesWaiting() > 0) {
        const QByteArray bytes = port_.ReadAll();
        if (bytes.isEmpty())
            break;
        quietTimer_->Disarm();
        for (char byte : bytes)
            state_.GatherByte(quint8(byte));
        quietTimer_->Arm();
    }
}

void SerialLink::OnQuiet() {
    quietTimer_->Disarm();
    parser_.ParseResponse(); // leaves RxCount at 0 for the next frame
}

} // namespace mv47
