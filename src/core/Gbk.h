#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace mv47 {

// Conversions between Unicode and code page 936 (GB2312/GBK), the ANSI code page of the tool
// (parameter files, the test console's ANSI text), whatever the machine's locale.

// False when the Qt build has no GBK converter; then nothing converts correctly.
bool GbkAvailable();

// Characters outside code page 936 become "?", as the platform's ANSI conversion does.
QByteArray ToGbk(QStringView text);

// Bytes that are not valid code page 936 become U+FFFD; nothing is carried over between calls.
QString FromGbk(QByteArrayView bytes);

// The longest prefix of `bytes` of at most `maxBytes` bytes that does not end in the middle of a
// double-byte character.
QByteArrayView GbkPrefix(QByteArrayView bytes, qsizetype maxBytes);

} // namespace mv47
