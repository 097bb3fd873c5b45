#include "ConsoleBench.h"

#include "BenchSimulator.h"
#include "TimedSerialPort.h"
#include "consoleui/TestConsole.h"
#include "ctl/CtlPrompts.h"
#include "link/LinkSession.h"
#include "link/SerialLink.h"
#include "link/ToolServices.h"
#include "platform/QtSerialPort.h"
#include "platform/QtTimer.h"
#include "protocol/ParamTable.h"
#include "protocol/ResponseParser.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

namespace mv47::bench {

void ConsoleFigures(const QString& portFolder, const std::function<void(const QString&)>& print) {
    BenchSimulator module(portFolder, 45, {"--data-mode"});
    if (!module.Ready())
        return print("console: simulator did not start");
    SharedState state;
    FillParamIdList(state);
    state.ParamStore[38] = QStringLiteral(u"GPRS格式传输");
    state.ParamStore[36] = QStringLiteral(u"关闭");
    QtTimerFactory timers;
    QtSerialPort port;
    TimedSerialPort timed(port);
    ctl::CtlPrompts prompts;
    ResponseParser parser(state);
    SerialLink link(state, timed, timers, prompts, parser);
    LinkSession session(state, parser);
    ToolServices services{state, timers, prompts, parser, link, session};
    link.OpenPort(45, QStringLiteral("115200,N,8,1"));

    TestConsole console(services);
    console.show();
    if (auto* hex = console.findChild<QRadioButton*>(QStringLiteral("Option1_0")))
        hex->setChecked(true);
    QString data;
    data.reserve(30001 * 3);
    for (int i = 0; i < 30001; ++i)
        data += QStringLiteral("%1 ").arg(i % 256, 2, 16, QLatin1Char('0')).toUpper();
    if (auto* text = console.findChild<QLineEdit*>(QStringLiteral("Text2")))
        text->setText(data.trimmed());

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
    const qint64 clickNs = timed.NowNs();
    const bool sent = console.SendData();
    qint64 onWireNs = -1;
    for (const auto& event : timed.Events())
        if (event.kind == TimedSerialPort::Event::Sent) {
            onWireNs = event.atNs;
            break;
        }
    lastTick = clock.nsecsElapsed();
    ticker.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (console.Record().ReceivedBytes() >= 30001)
            loop.quit();
    });
    poll.start();
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    ticker.stop();
    print(QStringLiteral(
              "console, 30001 bytes: \"发送数据\" to the frame handed to the port %1 ms%2; "
              "echo of %3 bytes logged, longest event-loop stall %4 ms")
              .arg(onWireNs >= 0 ? (onWireNs - clickNs) / 1e6 : -1.0, 0, 'f', 2)
              .arg(sent ? QString() : QStringLiteral(" (NOT SENT)"))
              .arg(console.Record().ReceivedBytes())
              .arg(longestStall / 1e6, 0, 'f', 1));
}

} // namespace mv47::bench
