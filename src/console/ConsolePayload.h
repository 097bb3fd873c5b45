#pragma once

#include "console/TextFormat.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace mv47 {

// The console's send buffers hold this many bytes each; a whole frame, header and payload,
// must fit in one.
inline constexpr qsizetype SendBufferSize = 30001;

// Bytes for the console to send, or the message telling why there are none.
struct BytesOrFailure {
    QByteArray bytes;
    QString failure; // empty on success

    bool Failed() const { return !failure.isEmpty(); }
};

// The payload of the send text read as `format`:
//  - Hex: free hex input ("31 32:33"); a group that is not hexadecimal gives "发送数据处理失败！";
//  - Ansi: the text's code page 936 bytes;
//  - Unicode: UCS-2 bytes, high byte first; an empty text gives "发送数据转换失败！";
//  - Utf8: the text's UTF-8 bytes.
// Ansi and Utf8 text ends with `ending` (CR 0D, LF 0A or both); the other formats ignore it.
// More bytes than SendBufferSize give "发送数据转换失败！". An empty Hex, Ansi or Utf8 text is an
// empty payload.
BytesOrFailure PayloadFromText(TextFormat format, const QString& text,
                               LineEnding ending = LineEnding::None);

// The characters `ending` adds to a text.
QString LineEndingText(LineEnding ending);

} // namespace mv47
