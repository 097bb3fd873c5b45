#include "console/FrameHex.h"

#include "console/HexText.h"
#include "protocol/NumberText.h"

namespace mv47 {

QString SpacedHex(QByteArrayView bytes) {
    QString spaced;
    // Cannot fail: contiguous hex of bytes has an even number of valid digits.
    (void)GB2312::SpaceHexPairs(ContiguousHexText(bytes), spaced);
    return spaced;
}

} // namespace mv47
