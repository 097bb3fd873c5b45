/*
 * Converts between text and UCS-2 bytes, high byte first, using Qt's endian helpers: one 16-bit
 * unit per two bytes, with outputs written only on success.
 */
#include "console/Ucs2Text.h"

#include <QtEndian>

#include <algorithm>

namespace mv47::Unicode {

bool TextToUcs2Bytes(QStringView text, QByteArray& bytes) {
    if (text.isEmpty()) {
        return false;
    }
    // Each UTF-16 unit is written as it stands: "A中" fills four bytes, 00 41 4E 2D.
    QByteArray out(2 * text.size(), '\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        qToBigEndian<quint16>(text[i].unicode(), out.data() + 2 * i);
    }
    bytes = out;
    return true;
}

bool Ucs2BytesToText(QByteArrayView bytes, qsizetype count, QString& text) {
    if (count <= 0 || count % 2 != 0 || count > bytes.size()) {
        return false;
    }
    // A count of 4 over 00 41 4E 2D gives "A中"; bytes past count are ignored.
    QString out(count / 2, QChar());
    for (qsizetype i = 0; i < count / 2; ++i) {
        out[i] = QChar(qFromBigEndian<quint16>(bytes.data() + 2 * i));
    }
    text = out;
    return true;
}

bool HasWideChar(QStringView text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return static_cast<qint16>(c.unicode()) >= 256; });
}

} // namespace mv47::Unicode
