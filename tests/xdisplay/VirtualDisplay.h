#pragma once

#include <QString>
#include <sys/types.h>

namespace mv47::test {

// A virtual X display (Xvfb) of its own, on a free display number the server picks itself,
// optionally with a window manager (openbox) drawing frames around the windows. Both stop when
// the display is destroyed. Missing programs leave the display not running; Why() says which.
class VirtualDisplay {
public:
    // `screen` as Xvfb takes it, e.g. "1024x600x24".
    VirtualDisplay(const QString& screen, bool withWindowManager);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool IsRunning() const { return !name_.isEmpty(); }
    QString Name() const { return name_; } // ":7"
    QString Why() const { return why_; }
    bool HasWindowManager() const { return windowManager_ > 0; }

private:
    bool StartServer(const QString& screen);
    bool StartWindowManager();

    pid_t server_ = -1;
    pid_t windowManager_ = -1;
    QString name_;
    QString why_;
};

} // namespace mv47::test
