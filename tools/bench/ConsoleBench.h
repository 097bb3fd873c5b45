#pragma once

#include <QString>
#include <functional>

namespace mv47::bench {

// The test console in-process on real timers and a real port against an echoing mv47-sim: the
// time from "发送数据" to the frame handed to the port for 30001 bytes of data, and the event
// loop's longest stall while the 30001-byte echo is taken in and logged.
void ConsoleFigures(const QString& portFolder, const std::function<void(const QString&)>& print);

} // namespace mv47::bench
