/*
 * Serial line with a module behind it, used on the virtual clock. Open succeeds only for port
 * numbers in `existingPorts`. Writes reach the module only when the line is open on `modulePort`
 * with exactly `moduleSettings`. Answers land in a pending buffer 20 ms after the command,
 * signalled by BytesArrived.
 */
#pragma once

#include "platform/SerialPort.h"
#include "support/VirtualClock.h"

#include <QHash>
#include <QSet>

namespace mv47::test {

// A stand-in line with a module that answers reads at its own settings, 20 ms after a command.
class FakeModuleLine : public SerialPort {
public:
    explicit FakeModuleLine(VirtualClock& clock) : clock_(clock) {}

    // The port number and settings are recorded even when the open fails.
    bool Open(int portNumber, const QString& settings) override {
        open_ = existingPorts.contains(portNumber);
        settings_ = settings;
        portNumber_ = portNumber;
        return open_;
    }
    void Close() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    bool Write(const QByteArray& bytes) override {
        // Frames shorter than 12 bytes, or sent on the wrong port or settings, are accepted and go
        // unanswered.
        if (!open_ || portNumber_ != modulePort || settings_ != moduleSettings || bytes.size() < 12)
            return true;
        // The identifier is bytes 8 to 10 as upper-case hex, giving "000000" for the version read.
        const QString id = QString::fromLatin1(bytes.mid(8, 3).toHex().toUpper());
        if (silent.contains(id))
            return true;
        // The answer echoes the first 11 bytes, then byte 3, then the stored value. An identifier
        // without a stored value gets a single byte 1.
        QByteArray answer = bytes.left(11) + char(3) + values.value(id, QByteArray(1, '\1'));
        // The callback captures `this`, so the line must outlive any answer still scheduled.
        clock_.CallAfter(20, [this, answer] {
            pending_ += answer;
            Q_EMIT BytesArrived();
        });
        return true;
    }
    qint64 BytesWaiting() const override { return pending_.size(); }
    QByteArray ReadAll() override { return std::exchange(pending_, {}); }

    QSet<int> existingPorts{3};
    int modulePort = 3;
    QString moduleSettings = QStringLiteral("9600,N,8,1");
    QSet<QString> silent;
    QHash<QString, QByteArray> values{{QStringLiteral("000000"), QByteArray("V2.0.1")}};

private:
    VirtualClock& clock_;
    bool open_ = false;
    int portNumber_ = 0;
    QString settings_;
    QByteArray pending_;
};

} // namespace mv47::test
