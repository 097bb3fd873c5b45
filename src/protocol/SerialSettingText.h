#pragma once

#include <QString>
#include <QStringView>

namespace mv47 {

// The module's user-side serial setting (000E00) as text. The store and the parameter file keep
// the baud rate as six digits directly followed by the frame format ("009600N,8,1"); a page write
// hands the encoder the same with a comma between them ("009600,N,8,1"). Both split the same way.

inline constexpr int SerialBaudDigits = 6;

struct SerialSettingParts {
    QString
        baud; // the rate without leading zeros ("9600"); empty when characters 1..6 are no number
    QString format; // the frame format ("N,8,1"), as the text holds it
};

// Splits a store or value text: the baud digits are characters 1..6; a comma after them is
// skipped; the format is what follows, at most ten characters.
SerialSettingParts SplitSerialSetting(QStringView text);

// "009600N,8,1" for "9600" and "N,8,1".
QString SerialSettingStoreText(const QString& baud, const QString& format);

// The store text with a comma between rate and format: "009600,N,8,1".
QString SerialSettingValueText(const QString& storeText);

} // namespace mv47
