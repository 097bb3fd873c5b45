#pragma once

#include "console/ConsoleModes.h"
#include "console/ReceivedFrameLayout.h"
#include "console/TextFormat.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace mv47 {

// One received user data frame taken apart: its fields, its data and the data as shown.
struct ReceivedUserData {
    ReceivedFields fields;
    QByteArray data; // empty when the frame carries none (fields.hasData false included)
    QString text;    // the data in the chosen format (ReceivedDataText)
};

ReceivedUserData DecodeReceivedFrame(QByteArrayView frame, ModuleFraming framing,
                                     TextFormat shownAs);

// User data as the receive box shows it: spaced hex; ANSI (code page 936) text, as far as it
// decodes; Unicode text of the UCS-2 pairs (an odd last byte left out; data with no pair shows
// its contiguous hex); or UTF-8 text (malformed sequences as U+FFFD).
QString ReceivedDataText(QByteArrayView data, TextFormat format);

} // namespace mv47
