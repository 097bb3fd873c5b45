#pragma once

#include <QByteArrayView>
#include <QString>

// Whole byte arrays in the hex notations of the console (see HexText.h).
namespace mv47 {

// "4F3F2F"
QString ContiguousHex(QByteArrayView bytes);
// "4F 3F 2F"
QString SpacedHex(QByteArrayView bytes);

} // namespace mv47
