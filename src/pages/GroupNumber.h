#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace mv47 {

// The module's group number (000D03) is held in the store as eight uppercase hex digits, most
// significant byte first, and shown in its box as a decimal number 0..4294967295.

inline constexpr quint32 MaxGroupNumber = 4294967295U;

struct GroupNumberConversion {
    QString hexDigits;       // the eight digits to store and write
    bool outOfRange = false; // the box held a number outside 0..4294967295; 0 is taken instead
};

// The digits for the text of the group number box. A text that is not a whole decimal number
// counts as 0; a number below 0 or above 4294967295 gives 0 and `outOfRange`.
GroupNumberConversion GroupNumberFromBox(QStringView boxText);

// What the box shows for a store text: the decimal value of its eight hex digits, "0" for an
// empty text, nullopt for a text that is not eight hex digits.
std::optional<QString> GroupNumberForBox(const QString& storeText);

} // namespace mv47
