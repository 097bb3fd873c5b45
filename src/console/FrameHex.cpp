#include "console/FrameHex.h"

#include "console/HexText.h"

namespace mv47 {

QString ContiguousHex(QByteArrayView bytes) {
    QString hex;
    // Cannot fail: the count is the array's own.
    (void)GB2312::BytesToHex(bytes, bytes.size(), hex);
    return hex;
}

QString SpacedHex(QByteArrayView bytes) {
    QString spaced;
    // Cannot fail: contiguous hex of bytes has an even number of valid digits.
    (void)GB2312::SpaceHexPairs(ContiguousHex(bytes), spaced);
    return spaced;
}

} // namespace mv47
