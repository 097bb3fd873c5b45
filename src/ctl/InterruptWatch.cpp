#include "ctl/InterruptWatch.h"

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace mv47::ctl {

namespace {

int wakeFds[2] = {-1, -1};

void OnSigint(int) {
    std::signal(SIGINT, SIG_DFL); // the next Ctrl+C is not held up
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeFds[0], &byte, 1);
}

} // namespace

InterruptWatch::InterruptWatch() {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, wakeFds) != 0)
        return; // without it Ctrl+C keeps its default: the program ends at once
    notifier_ = std::make_unique<QSocketNotifier>(wakeFds[1], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(wakeFds[1], &byte, 1);
        notifier_->setEnabled(false);
        interrupted_ = true;
        Q_EMIT Interrupt();
    });
    std::signal(SIGINT, OnSigint);
}

InterruptWatch::~InterruptWatch() {
    std::signal(SIGINT, SIG_DFL);
    notifier_.reset();
    for (int& fd : wakeFds) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

} // namespace mv47::ctl
