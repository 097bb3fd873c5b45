/*
 * Turns one received frame into what the receive box shows. TakeApartReceivedFrame finds the
 * fields and the span of the data, that span is copied out, and ReceivedDataText renders the copy
 * in the chosen format without keeping any state of its own.
 */
#include "console/ReceivedUserData.h"

#include "console/FrameHex.h"
#include "console/GbText.h"
#include "console/Ucs2Text.h"
#include "protocol/NumberText.h"

namespace mv47 {

ReceivedUserData DecodeReceivedFrame(QByteArrayView frame, ModuleFraming framing,
                                     TextFormat shownAs) {
    ReceivedUserData received;
    received.fields = TakeApartReceivedFrame(frame, framing.passive, framing.mode);
    // The slice stays inside the frame because the layout keeps dataStart <= dataEnd <= frame
    // size; a bare format header leaves both data and text empty.
    if (received.fields.hasData) {
        received.data =
            frame.sliced(received.fields.dataStart, received.fields.DataSize()).toByteArray();
        received.text = ReceivedDataText(received.data, shownAs);
    }
    return received;
}

QString ReceivedDataText(QByteArrayView data, TextFormat format) {
    switch (format) {
    case TextFormat::Hex:
        return SpacedHex(data);
    case TextFormat::Ansi: {
        // What decodes before a failure is shown all the same.
        QString text;
        (void)GB2312::HexToAnsiText(ContiguousHexText(data), text);
        return text;
    }
    case TextFormat::Unicode: {
        // Rounds down to whole pairs: 5 bytes give 4, so the odd last byte is dropped; 1 byte
        // gives 0 and shows as hex.
        const qsizetype pairs = data.size() - data.size() % 2;
        QString text;
        if (pairs == 0 || !Unicode::Ucs2BytesToText(data, pairs, text))
            return ContiguousHexText(data);
        return text;
    }
    case TextFormat::Utf8:
        return QString::fromUtf8(data);
    }
    return {};
}

} // namespace mv47
