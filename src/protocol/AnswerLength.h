#pragma once

#include "protocol/ParamTable.h"

#include <QByteArrayView>

namespace mv47 {

// The answer bytes that name its parameter (the low byte of the group word, the item).
inline constexpr int AnswerGroupByte = 9;
inline constexpr int AnswerItemByte = 10;

// How many value bytes an answer of this kind carries after byte 11, given the value bytes that
// have arrived so far: a text needs its length byte to say.
qsizetype AnswerValueSize(ValueKind kind, QByteArrayView value);

// What the link sent last, which decides how long the module's answer is.
enum class AnswerTo {
    Nothing, // no command (console data): answers are ended by silence only
    Read,    // a read command: the answer carries the value of the parameter it names
    Write,   // a write command: the answer is header and answer code
};

// Where the answer being gathered ends, as far as its first bytes tell.
struct AnswerEnd {
    enum class Kind {
        NeedMore, // too few bytes to tell yet
        At,       // the answer is `size` bytes long
        Unknown,  // no length can be told (an echo, a parameter without a decoder, no command)
    };
    Kind kind = Kind::Unknown;
    qsizetype size = 0;
};

AnswerEnd FindAnswerEnd(AnswerTo command, QByteArrayView gathered);

} // namespace mv47
