#include "protocol/ValueCodec.h"

namespace mv47 {

const QString PublicServer1Host = QStringLiteral("mv47-public1.example.com");
const QString PublicServer2Host = QStringLiteral("mv47-public2.example.com");
const QString MakerServerText = QStringLiteral(u"MV47服务器");

int EncodeValue(const QString&, const QString&, FrameBuffer&, int position) { return position; }
bool DecodeAnswer(TextTable&, QByteArrayView) { return false; }

} // namespace mv47
