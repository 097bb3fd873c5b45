#pragma once

#include "platform/SerialPort.h"
#include "support/VirtualClock.h"

#include <QList>

namespace mv47::test {

// Passes everything to the port behind it and notes each open and write with the time on the
// virtual clock (and each receive notification), so a test can read the attempts and sends of a job
// as a timeline.
class RecordingPort : public SerialPort {
public:
    struct OpenCall {
        qint64 at = 0;
        PortAddress address;
        QString settings;
        bool opened = false;
    };
    struct WriteCall {
        qint64 at = 0;
        QByteArray bytes;
    };

    RecordingPort(SerialPort& inner, const VirtualClock& clock) : inner_(inner), clock_(clock) {
        connect(&inner_, &SerialPort::BytesArrived, this, [this] {
            arrivals.append(clock_.Now());
            Q_EMIT BytesArrived();
        });
        connect(&inner_, &SerialPort::PortLost, this, &SerialPort::PortLost);
    }

    bool Open(const PortAddress& address, const QString& settings) override {
        const bool opened = inner_.Open(address, settings);
        SetOpenFailure(inner_.LastOpenFailure());
        opens.append({clock_.Now(), address, settings, opened});
        return opened;
    }
    void Close() override { inner_.Close(); }
    bool IsOpen() const override { return inner_.IsOpen(); }
    bool Write(const QByteArray& bytes) override {
        writes.append({clock_.Now(), bytes});
        return inner_.Write(bytes);
    }
    qint64 BytesWaiting() const override { return inner_.BytesWaiting(); }
    QByteArray ReadAll() override { return inner_.ReadAll(); }

    QList<OpenCall> opens;
    QList<WriteCall> writes;
    QList<qint64> arrivals; // times of the receive notifications

private:
    SerialPort& inner_;
    const VirtualClock& clock_;
};

} // namespace mv47::test
