#pragma once

#include "model/LineSetting.h"
#include "model/ModuleModel.h"
#include "platform/SerialPort.h"
#include "support/VirtualClock.h"

#include <QList>
#include <QPair>
#include <map>
#include <memory>

namespace mv47::test {

// A serial port wired in-process to a simulated module, on the virtual clock. Each write is
// handed to the module as one frame; the module's reply arrives `LineDelayMs` later (plus the
// delays of its own chunks) as BytesArrived notifications. The module hears the tool, and
// answers, only when the port is the module's port and was opened with the module's own
// serial setting ("9600,N,8,1" parsed to baud, parity, data and stop bits).
//
// Bytes still on the way when the port is closed or reopened are lost, as on a wire.
// The port may be destroyed before the clock: late deliveries then do nothing.
class SimulatedSerialPort : public SerialPort {
public:
    SimulatedSerialPort(VirtualClock& clock, sim::ModuleModel& module);
    ~SimulatedSerialPort() override = default;

    bool Open(const PortAddress& address, const QString& settings) override;
    void Close() override;
    bool IsOpen() const override { return open_; }
    bool Write(const QByteArray& bytes) override;
    qint64 BytesWaiting() const override { return input_.size(); }
    QByteArray ReadAll() override;

    // Wiring. By default COM1 is present and the module hangs on it.
    void SetPresentPorts(const QList<PortAddress>& ports) { presentPorts_ = ports; }
    QList<PortAddress> PresentPorts() const { return presentPorts_; }
    void SetModulePort(const PortAddress& port) { modulePort_ = port; } // COM0: no module anywhere
    void SetRefuseOpen(bool refuse) { refuseOpen_ = refuse; }           // every Open fails
    // Opening this port fails as the system would report it (a port not present: NotFound).
    void SetOpenError(const PortAddress& port, PortOpenError error, const QString& devicePath) {
        openErrors_.insert_or_assign(port, PortOpenFailure{error, devicePath, {}});
    }
    void SetFailWrites(bool fail) { failWrites_ = fail; } // Write reports failure
    void SetLineDelayMs(int ms) { lineDelayMs_ = ms; }    // default 5
    // Every reply chunk arrives in pieces of `pieceSize` bytes, `gapMs` apart (0: whole).
    void SetPieces(int pieceSize, int gapMs);

    // Wired as `other` is (ports present, module port, open failures, delays, pieces): another
    // port object on the same machine, as a search over several ports at once opens them.
    void SetWiringLike(const SimulatedSerialPort& other) {
        presentPorts_ = other.presentPorts_;
        modulePort_ = other.modulePort_;
        refuseOpen_ = other.refuseOpen_;
        openErrors_ = other.openErrors_;
        failWrites_ = other.failWrites_;
        lineDelayMs_ = other.lineDelayMs_;
        pieceSize_ = other.pieceSize_;
        pieceGapMs_ = other.pieceGapMs_;
    }

    // The device side.
    // Raw bytes reach the port after `delayMs` if it is open then (whatever its settings).
    void InjectAfter(qint64 delayMs, const QByteArray& bytes);
    // The open port's device goes away: the port closes, PortLost is emitted and the port
    // is no longer present (SetPresentPorts brings it back).
    void Remove(const QString& reason = QStringLiteral("device removed"));

    // Record.
    const QList<QByteArray>& Written() const { return written_; }
    void ClearWritten() { written_.clear(); }
    QList<QPair<PortAddress, QString>> OpenAttempts() const { return openAttempts_; }
    PortAddress OpenedPort() const { return openedPort_; } // of the last successful Open
    QString OpenedSettings() const { return openedSettings_; }

private:
    bool ModuleHears() const;
    void Deliver(qint64 delayMs, const QByteArray& bytes, bool onlySameOpening);

    VirtualClock& clock_;
    sim::ModuleModel& module_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true); // watched by late deliveries

    QList<PortAddress> presentPorts_{PortAddress::Local(1)};
    PortAddress modulePort_ = PortAddress::Local(1);
    bool refuseOpen_ = false;
    std::map<PortAddress, PortOpenFailure> openErrors_;
    bool failWrites_ = false;
    int lineDelayMs_ = 5;
    int pieceSize_ = 0;
    int pieceGapMs_ = 0;

    bool open_ = false;
    quint64 opening_ = 0; // counts successful opens, to drop bytes meant for an earlier one
    sim::LineSetting line_;
    QByteArray input_;

    QList<QByteArray> written_;
    QList<QPair<PortAddress, QString>> openAttempts_;
    PortAddress openedPort_;
    QString openedSettings_;
};

} // namespace mv47::test
