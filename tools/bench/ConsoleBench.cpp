#include "ConsoleBench.h"

#include "BenchSimulator.h"
#include "TimedSerialPort.h"
#include "TimedTimers.h"
#include "consoleui/TestConsole.h"
#include "link/LinkSession.h"
#include "link/SerialLink.h"
#include "link/ToolServices.h"
#include "platform/AddressedPort.h"
#include "platform/UnattendedPrompts.h"
#include "protocol/CodeTables.h"
#include "protocol/ParamTable.h"
#include "protocol/ResponseParser.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

namespace mv47::bench {

namespace {
constexpr int ModeSlot = 38;    // the application mode
constexpr int PassiveSlot = 36; // the passive flag
constexpr int FrameBytes = 30001;
constexpr int Baud = 115200;
constexpr double DisplayFrameMs = 1000.0 / 60; // one frame of a 60 Hz screen
} // namespace

void ConsoleFigures(const QString& portFolder, const std::function<void(const QString&)>& print) {
    const QString baud = QString::number(Baud);
    BenchSimulator module(portFolder, 45, {"--data-mode", "--baud", baud});
    if (!module.Ready())
        return print("console: simulator did not start");
    SharedState state;
    FillParamIdList(state);
    // The simulator's factory settings, active and application mode 0: user data travels
    // without a header, so the frame on the wire is the 30001 bytes of data and nothing else
    // (a header would make the frame longer than the send buffer, and the send is refused).
    state.Params.TakeRead(ModeSlot, quint32(0));
    state.Params.TakeRead(PassiveSlot, quint32(0));
    TimedTimerFactory timers;
    AddressedPort port{SystemSerialPorts()};
    TimedSerialPort timed(port);
    UnattendedPrompts prompts;
    ResponseParser parser(state);
    SerialLink link(state, timed, timers, prompts, parser);
    LinkSession session(state, parser);
    ToolServices services{state, timers, prompts, parser, link, session};
    if (!link.OpenPort(PortAddress::Local(45), baud + QStringLiteral(",N,8,1")))
        return print("console: the simulator's port did not open");

    TestConsole console(services);
    console.show();
    if (auto* hex = console.findChild<QRadioButton*>(QStringLiteral("Option1_0")))
        hex->setChecked(true);
    QString data;
    data.reserve(FrameBytes * 3);
    for (int i = 0; i < FrameBytes; ++i)
        data += QStringLiteral("%1 ").arg(i % 256, 2, 16, QLatin1Char('0')).toUpper();
    if (auto* text = console.findChild<QLineEdit*>(QStringLiteral("Text2")))
        text->setText(data.trimmed());
    // The window is laid out and painted with its text before the click, as it is on screen
    // when the user clicks: only the send and the echo are measured.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    // A tick every millisecond; the longest gap between two ticks is the longest stall.
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    qint64 longestStall = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestStall = std::max(longestStall, now - lastTick);
        lastTick = now;
    });

    timed.ClearEvents();
    timers.ClearExpiries();
    const qint64 clickNs = timed.NowNs();
    const bool sent = console.SendData();
    const qint64 sendDoneNs = timed.NowNs();
    qint64 handedNs = -1;
    qint64 sentBytes = 0;
    for (const auto& event : timed.Events())
        if (event.kind == TimedSerialPort::Event::Sent) {
            handedNs = event.atNs;
            sentBytes = event.bytes;
            break;
        }
    lastTick = clock.nsecsElapsed();
    ticker.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (console.Record().ReceivedBytes() >= FrameBytes)
            loop.quit();
    });
    poll.start();
    if (sent) {
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    ticker.stop();

    // The tool's part of a send, against the time the frame then takes on a real line.
    const double lineMs = FrameBytes * 10 * 1000.0 / Baud;
    const double handedMs = handedNs >= 0 ? (handedNs - clickNs) / 1e6 : -1.0;
    const double stallMs = longestStall / 1e6;
    print(QStringLiteral("console, %1-byte frame at %2 baud: \"发送数据\" to the frame handed to "
                         "the port %3 ms (%4 bytes; the whole click %5 ms), ratio to its %6 ms "
                         "on the line %7%8")
              .arg(FrameBytes)
              .arg(Baud)
              .arg(handedMs, 0, 'f', 2)
              .arg(sentBytes)
              .arg((sendDoneNs - clickNs) / 1e6, 0, 'f', 2)
              .arg(lineMs, 0, 'f', 0)
              .arg(handedMs / lineMs, 0, 'f', 4)
              .arg(sent ? QString()
                        : QStringLiteral(" (NOT SENT: %1)").arg(prompts.messages.join(u"; "))));
    // The quiet timer's expiry takes the echo in: parse, display and log.
    double takeInMs = 0;
    for (const auto& expiry : timers.Expiries())
        if (expiry.interval == SerialLink::QuietIntervalFor(baud))
            takeInMs = std::max(takeInMs, expiry.handlerNs / 1e6);
    print(QStringLiteral("console, echo of %1 bytes logged: longest event-loop stall %2 ms "
                         "(taking the frame in: %3 ms), ratio to one frame of a 60 Hz screen %4")
              .arg(console.Record().ReceivedBytes())
              .arg(stallMs, 0, 'f', 1)
              .arg(takeInMs, 0, 'f', 1)
              .arg(stallMs / DisplayFrameMs, 0, 'f', 2));
}

} // namespace mv47::bench
