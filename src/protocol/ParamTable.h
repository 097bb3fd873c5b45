#pragma once

#include "core/SharedState.h"
#include "protocol/CodeTables.h"

#include <QString>
#include <QStringView>
#include <span>
#include <vector>

namespace mv47 {

// How a parameter's value travels after byte 11 of a frame.
enum class ValueKind {
    Code,          // one byte of a code table (on/off flags included)
    Byte,          // one byte, decimal text
    Word,          // two bytes high first, decimal text
    DottedAddress, // four bytes, "a.b.c.d"
    Text,          // length byte n, then n one-byte characters
    HexBytes,      // one byte per pair of hex digits; an answer gives four bytes
    Phone,         // first digit, then ten digits packed two per byte
    Tenths,        // answer only: the byte divided by ten
    Version,       // answer only: six characters
    SerialSetting, // format code, baud code; the text is baud digits then format
};

// One parameter of the module: its identifier, the answer bytes 9 and 10 that name it, its store
// slot and its value kind.
struct ParamSpec {
    QStringView id; // empty for parameters that are decoded only
    quint8 group;   // low byte of the group word (answer byte 9)
    quint8 item;    // item byte (answer byte 10)
    int slot;       // its slot in the parameter model and the parameter file
    ValueKind kind;
    const CodeTable& (*codes)() = nullptr; // code table of a Code kind
    bool settable =
        true;            // false: the module only reports it (no page, wizard or Set all writes it)
    int startupRead = 0; // its index in ParamIdList (1..37); 0: not read at start
    // The name its window gives it (the caption without blanks and colon, "心跳时间"), in
    // Chinese as journals record it; nullptr when no window shows it. Shown as ShownName.
    const char* name = nullptr;
};

std::span<const ParamSpec> ParamTable();

// The parameter's name in the chosen language; empty when no window shows it.
QString ShownName(const ParamSpec& param);

// How messages, the status bar and mv47ctl name a parameter: its shown name, or its identifier
// when no window shows it (or the text is no parameter's identifier).
QString ParamNameOf(const QString& id);

// The name a journal records for the parameter: its Chinese name whatever the language, or its
// identifier as ParamNameOf. ShownRecordedName puts a recorded name into the chosen language.
QString RecordedNameOf(const QString& id);
QString ShownRecordedName(const QString& recorded);

// The parameter with exactly this identifier text (case-sensitive); nullptr when none.
const ParamSpec* FindParamById(QStringView id);

// The parameter that fills this store slot; nullptr when none.
const ParamSpec* FindParamBySlot(int slot);

// The parameters a write may carry, in table order (the order Set all writes them).
std::vector<const ParamSpec*> SettableParams();

// The parameters of the start-up read, in its order.
std::vector<const ParamSpec*> StartupReadParams();

// Fills ParamIdList 1..37 in start-up read order and sets the power-saving slot to "关闭".
void FillParamIdList(SharedState& state);

// The parameter an answer names by its bytes 9 and 10; nullptr when it has no decoder.
const ParamSpec* FindParamByAnswer(quint8 group, quint8 item);

} // namespace mv47
