#pragma once

#include "console/ConsoleModes.h"

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace mv47 {

// The parts of one received user data frame, as the module's passive flag and application mode
// lay it out. A field is present only when all of its bytes arrived; data never reaches past
// the frame, whatever length the frame declares.
struct ReceivedFields {
    std::optional<quint16> passiveAddress;
    std::optional<quint16> identityAddress;
    std::optional<QString> phone;    // packed decimal digits, first byte without leading zero
    std::optional<MessageKind> kind; // from the format marker
    bool hasData = true;             // false: a bare format header, nothing more to show
    qsizetype dataStart = 0;
    qsizetype dataEnd = 0; // exclusive; dataStart <= dataEnd <= frame size

    qsizetype DataSize() const { return dataEnd - dataStart; }
};

ReceivedFields TakeApartReceivedFrame(QByteArrayView frame, bool passive, DataMode mode);

// The phone number text of six packed bytes ("01 39 12 34 56 78" gives "13912345678"): the first
// byte in hex without a leading zero, then two digits for each further byte. Eleven characters
// when the first byte is below 10 hex, twelve otherwise.
QString PhoneText(QByteArrayView sixBytes);
inline constexpr int PhoneTextMaxLength = 12;

} // namespace mv47
