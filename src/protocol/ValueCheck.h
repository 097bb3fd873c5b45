#pragma once

#include "protocol/CommandFrame.h"
#include "protocol/ParamTable.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace mv47 {

// The numbers a numeric field accepts, both ends included.
struct ValueRange {
    quint32 minimum = 0;
    quint32 maximum = 0;

    friend bool operator==(const ValueRange&, const ValueRange&) = default;
};

// The digits of a phone number (000F08): the first alone, then five packed pairs.
inline constexpr int PhoneDigits = 11;

// The ports the setup wizard takes for the user's own server.
inline constexpr ValueRange OwnServerPortRange{1000, 0xFFFF};

// The most characters a text value carries: one frame holds its length byte and one byte each.
inline constexpr int MaxTextChars = FrameBufferSize - ValueStart - 1;

// The range a parameter's encoding carries: byte 0..255, word 0..65535, the group number's four
// bytes 0..4294967295; nullopt for a parameter that is no number.
std::optional<ValueRange> EncodingRange(const ParamSpec& param);

// Whether a number text lies in the range (decimal digits only, blanks around them allowed).
bool InRange(QStringView text, ValueRange range);

// Whether a store text gives exactly the value bytes it stands for: a number within `range` (the
// encoding's range when none is given), a text its code table knows, a dotted address, a serial
// setting whose rate and format are both known, a phone number of eleven digits, whole hex bytes
// (an even count of digits, so none is dropped); a text of at most MaxTextChars characters that
// each have a one-byte code (ASCII: the module keeps one byte per character). An empty text
// passes only as a text.
bool IsWritableText(const ParamSpec& param, QStringView text,
                    std::optional<ValueRange> range = std::nullopt);

// Why `text` cannot be written for `param` as the field named `name` (its caption without
// blanks and colon), in the words the windows use; nullopt when it can.
std::optional<QString> ValueProblem(const ParamSpec& param, QStringView text, const QString& name,
                                    std::optional<ValueRange> range = std::nullopt);

} // namespace mv47
