#include "pty/SimServer.h"

#include "pty/PseudoTerminal.h"
#include "pty/PtyLine.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <poll.h>
#include <unistd.h>

namespace mv47::sim {

namespace {

constexpr int HangUpRetryMs = 50;

QByteArray SpacedHex(const QByteArray& bytes) {
    return bytes.toHex(' ').toUpper();
}

} // namespace

bool SimServer::Run(int stopFd) {
    while (true) {
        const auto now = Clock::now();
        // Bytes the line did not take yet are written as soon as it has room again.
        const short lineEvents = short(POLLIN | (unsent_.isEmpty() ? 0 : POLLOUT));
        pollfd fds[2] = {{stopFd, POLLIN, 0}, {terminal_.MasterFd(), lineEvents, 0}};
        // After a hang-up the master stays readable-with-error; look at it again a little later.
        const nfds_t count = lineDown_ ? 1 : 2;
        const std::optional<Clock::duration> timeout =
            lineDown_ ? std::chrono::milliseconds(HangUpRetryMs) : PollTimeout(now);
        lineDown_ = false;
        timespec wait{};
        if (timeout) {
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(*timeout).count();
            wait.tv_sec = time_t(ns / 1'000'000'000);
            wait.tv_nsec = long(ns % 1'000'000'000);
        }
        if (ppoll(fds, count, timeout ? &wait : nullptr, nullptr) < 0) {
            if (errno == EINTR)
                continue;
            perror("mv47-sim: poll");
            return false;
        }
        if (fds[0].revents & POLLIN)
            return true;
        if (count > 1 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR)))
            ReadFromLine(Clock::now());
        const auto after = Clock::now();
        if (!gathered_.isEmpty() && after - lastByte_ >= QuietGap) {
            const QByteArray frame = gathered_;
            gathered_.clear();
            HandleFrame(frame, after);
        }
        WriteDue(after);
    }
}

void SimServer::ReadFromLine(Clock::time_point now) {
    char buffer[4096];
    const ssize_t got = read(terminal_.MasterFd(), buffer, sizeof buffer);
    if (got > 0) {
        gathered_.append(buffer, got);
        // On a wire the bytes arrive one character time after another, after those before them.
        lastByte_ = wire_ ? std::max(now, lastByte_) + got * CharacterTime(model_.Line()) : now;
    } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
        lineDown_ = true; // EIO while no program holds the slave
        unsent_.clear();  // what the closed port did not take is lost, as on a wire
        pacer_.Clear();
    }
}

void SimServer::HandleFrame(const QByteArray& frame, Clock::time_point now) {
    Trace("RX", frame);
    const auto line = ReadPtyLine(terminal_.SlaveFd());
    if (!line || !model_.Accepts(*line)) {
        if (trace_) {
            fprintf(stderr, "mv47-sim: line %s does not reach the module at %s\n",
                    line ? qPrintable(Describe(*line)) : "unknown",
                    qPrintable(Describe(model_.Line())));
        }
        return;
    }
    auto due = now;
    for (const ReplyChunk& chunk : model_.Receive(frame)) {
        due += std::chrono::milliseconds(chunk.delayMs);
        outgoing_.emplace(due, chunk.bytes);
    }
}

void SimServer::WriteDue(Clock::time_point now) {
    while (!outgoing_.empty() && outgoing_.begin()->first <= now) {
        const auto [due, bytes] = *outgoing_.begin();
        outgoing_.erase(outgoing_.begin());
        Trace("TX", bytes);
        if (wire_)
            pacer_.Queue(due, bytes, CharacterTime(model_.Line()));
        else
            unsent_.append(bytes);
    }
    if (wire_)
        unsent_.append(pacer_.TakeSent(now));
    WriteUnsent();
}

void SimServer::WriteUnsent() {
    // A pseudo-terminal takes a few kilobytes at a time, where a module's line would carry a
    // 30001-byte echo whole at its own pace: the rest waits until the line has room again.
    qsizetype written = 0;
    while (written < unsent_.size()) {
        const ssize_t n = write(terminal_.MasterFd(), unsent_.constData() + written,
                                size_t(unsent_.size() - written));
        if (n > 0) {
            written += n;
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            break;
        written = unsent_.size(); // nobody holds the line any more: the rest is lost
    }
    unsent_.remove(0, written);
}

std::optional<SimServer::Clock::duration> SimServer::PollTimeout(Clock::time_point now) const {
    std::optional<Clock::time_point> next;
    const auto consider = [&next](std::optional<Clock::time_point> at) {
        if (at && (!next || *at < *next))
            next = at;
    };
    if (!gathered_.isEmpty())
        consider(lastByte_ + QuietGap);
    if (!outgoing_.empty())
        consider(outgoing_.begin()->first);
    consider(pacer_.NextDue());
    if (!next)
        return std::nullopt;
    return std::clamp<Clock::duration>(*next - now, Clock::duration::zero(),
                                       std::chrono::seconds(60));
}

void SimServer::Trace(const char* direction, const QByteArray& bytes) const {
    if (!trace_)
        return;
    printf("%s %s\n", direction, SpacedHex(bytes).constData());
    fflush(stdout);
}

} // namespace mv47::sim
