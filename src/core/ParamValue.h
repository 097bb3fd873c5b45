#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <array>
#include <variant>

namespace mv47 {

// A text kept exactly as it was given because it names no value of its parameter's kind (a
// hand-edited parameter file, a slot no parameter fills).
struct VerbatimText {
    QString text;
    friend bool operator==(const VerbatimText&, const VerbatimText&) = default;
};

// The value of one parameter as the module holds it, in the form its kind gives it: a number
// (codes, bytes, words, tenths), bytes (addresses, hex bytes, phone numbers, the serial setting's
// two codes) or a text (domains, the version). Empty when nothing filled the slot.
using ParamValue = std::variant<std::monostate, quint32, QByteArray, QString, VerbatimText>;

inline constexpr int ParamSlotCount = 51; // slots 0..50

using ParamValues = std::array<ParamValue, ParamSlotCount>;

inline bool IsEmpty(const ParamValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

} // namespace mv47
