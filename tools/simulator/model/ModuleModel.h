#pragma once

#include "model/DataModeEcho.h"
#include "model/IdentityDialogue.h"
#include "model/LineSetting.h"
#include "model/ModuleParameters.h"
#include "model/ReplyShaping.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QStringView>

namespace mv47::sim {

// A simulated MV47 module: its parameters as value bytes, the command protocol, the identity
// change dialogue, the user-side serial setting and, when switched on, data mode with a loopback
// peer. The module knows nothing of time or ports: a front end hands it one received frame at a
// time and sends back the reply chunks at their delays.
//
// Framing: a front end hands over what arrived between two quiet gaps on the line (the
// pseudo-terminal front end waits 20 ms without bytes; the in-process port hands over each
// write). Bytes that start with the frame marker and the word 00 04 are commands; several
// commands in one piece are split at each further marker. Everything else is user data.
class ModuleModel {
public:
    ModuleModel();

    // The reply to one received frame; empty when the module stays silent. Commands are
    // answered with their header (bytes 0-10) and code 3 plus the value bytes (read) or code 4
    // (write; no value bytes except the status byte of the identity dialogue). Unknown
    // identifiers are answered too, with no value bytes; command bytes other than 1 and 2 and
    // frames shorter than 12 bytes are ignored. User data is ignored unless data mode is on.
    Reply Receive(QByteArrayView bytes);

    // The module's own user-side setting (000E00). A write of 000E00 changes it for later frames;
    // the answer to that write still goes out at the old setting.
    LineSetting Line() const;
    bool SetLine(const LineSetting& line); // false when the module has no codes for it
    // Whether a line opened with these settings reaches the module (NotCarried parity matches
    // any parity; data bits are taken as 8).
    bool Accepts(int baud, Parity parity, int stopBits) const;
    bool Accepts(const LineSetting& line) const;

    // Every parameter back to its factory value and the identity dialogue to idle; the
    // simulator's switches (data mode, faults, conflict address) stay as they are.
    void FactoryReset();
    int FactoryResetCount() const { return factoryResets_; }

    // The value bytes held for an identifier such as "000E00" (empty for an unknown one).
    QByteArray Value(QStringView id) const;
    // Sets a value directly, as a test arranges a module; false for an unknown identifier or
    // bytes that are not a value of its kind.
    bool SetValue(QStringView id, const QByteArray& bytes);

    void SetDataMode(bool on) { dataMode_ = on; }
    bool DataMode() const { return dataMode_; }
    FaultSwitches& Faults() { return faults_; }
    const FaultSwitches& Faults() const { return faults_; }
    // Silence for one identifier ("000E00"); false when the text is no identifier.
    bool SetSilent(QStringView id, bool silent = true);
    IdentityDialogue& Identity() { return identity_; }
    const DataModeEcho& Echo() const { return echo_; }

private:
    QByteArray AnswerCommand(QByteArrayView frame);
    QByteArray AnswerRead(ParamKey key, QByteArrayView header);
    QByteArray AnswerWrite(ParamKey key, QByteArrayView header, QByteArrayView value);
    DataModeSetting CurrentDataSetting() const;
    quint8 FirstByte(ParamKey key) const;
    quint16 WordValue(ParamKey key) const;

    QHash<ParamKey, QByteArray> values_;
    IdentityDialogue identity_;
    DataModeEcho echo_;
    FaultSwitches faults_;
    bool dataMode_ = false;
    int factoryResets_ = 0;
    int answeredCommands_ = 0;
};

} // namespace mv47::sim
