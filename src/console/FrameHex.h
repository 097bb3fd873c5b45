#pragma once

#include <QByteArrayView>
#include <QString>

// Whole byte arrays in the hex notations of the console (see HexText.h); contiguous hex is
// ContiguousHexText (protocol/NumberText.h).
namespace mv47 {

// "4F 3F 2F"
QString SpacedHex(QByteArrayView bytes);

} // namespace mv47
