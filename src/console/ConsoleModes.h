#pragma once

#include "core/SharedState.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace mv47 {

// How the module's application mode (store slot 38) frames user data, as the console sends it
// and the received-data display takes it apart.
enum class DataMode {
    Transparent,        // the data alone
    GprsFormat,         // D8 01, identity address, 32-bit length, data
    GprsLargePacket,    // D7 01, identity address, 16-bit length, data
    SmsFormat,          // marker, 01, phone, 16-bit length, data
    CoexistTransparent, // GPRS data alone, or SMS format
    CoexistFormat,      // GPRS large packet or SMS format
    Other,              // no mode the module knows (an empty slot included)
};

// The framing of an application-mode code; Other for a code outside the modes (or no code).
DataMode DataModeOf(std::optional<quint32> modeCode);

// How the module frames user data: its passive flag and its application mode.
struct ModuleFraming {
    bool passive = false; // store slot 36 is on
    DataMode mode = DataMode::Other;
};

// The framing of the module's settings as the model holds them (slots 36 and 38).
ModuleFraming FramingOf(const ParameterModel& params);

// The message kinds of Combo1 and Combo2.
enum class MessageKind { GprsTransparent, GprsFormat, Sms7Bit, Sms8Bit };

QString KindText(MessageKind kind);
std::optional<MessageKind> KindOf(QStringView text);

// The rows a message kind calls for on its side of the console.
struct KindRows {
    bool phone = false;
    bool identity = false;
};
KindRows RowsFor(MessageKind kind);

// The console's rows for an application mode. An unarranged layout leaves the console as
// designed: every row shown and the lists as built.
struct ModeLayout {
    bool arranged = false;
    QStringList kinds; // the entries of both lists; empty: the lists are hidden
    bool phoneRows = true;
    bool identityRows = true;
};
ModeLayout LayoutFor(DataMode mode);

// The entries the lists hold as built, before any arrangement.
QStringList DesignedKinds();

} // namespace mv47
