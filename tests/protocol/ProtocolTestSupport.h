#pragma once

#include "protocol/CommandFrame.h"
#include "support/QtPrinters.h"

#include <QByteArray>
#include <QString>
#include <string>

namespace mv47::test {

// Bytes as spaced uppercase hex ("4F 3F 2F"), the way the protocol tables write them.
inline std::string SpacedHex(const QByteArray& bytes) {
    return bytes.toHex(' ').toUpper().toStdString();
}

// Bytes from spaced hex ("4F 3F 2F"); blanks are skipped.
inline QByteArray FromHex(const char* spacedHex) {
    return QByteArray::fromHex(spacedHex);
}

// A module answer: marker, fixed word, group word, item, answer code 3 and the value bytes.
inline QByteArray AnswerFrame(quint16 group, quint8 item, const QByteArray& value,
                              quint8 answerCode = 3) {
    QByteArray frame;
    for (const quint8 byte : FrameMarker)
        frame.append(char(byte));
    frame.append(char(FixedWordHigh)).append(char(FixedWordLow));
    frame.append(char(group >> 8)).append(char(group & 0xFF)).append(char(item));
    frame.append(char(answerCode));
    return frame + value;
}

} // namespace mv47::test
