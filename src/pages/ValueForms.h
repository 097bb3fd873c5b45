#pragma once

#include "pages/ParamBinding.h"
#include "platform/UserPrompts.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace mv47 {

class CodeTable;

// The value forms of the settings pages' binding rows. Each constructor also constrains typing
// where the parameter allows it (digits only up to the range's length, dotted addresses, hex)
// and keeps such a box just wide enough for the longest text it takes.

// Constrains typing in a box of `slot`'s parameter: digits up to the length of the range's top
// (the encoding's range when none is given), a dotted address, eleven phone digits; such a box
// is kept just wide enough for them. Texts set by code are not checked. A free text box keeps
// its width.
void ConstrainTyping(QLineEdit* box, int slot, std::optional<ValueRange> range = std::nullopt);

// A text box holding the store text as it is: a number, a dotted address, a phone number, a text.
std::unique_ptr<ValueForm> BoxForm(QLineEdit* box, int slot,
                                   std::optional<ValueRange> range = std::nullopt);

// A box holding a mobile phone number: a phone number whose first digit is 1.
std::unique_ptr<ValueForm> MobileNumberForm(QLineEdit* box, int slot);

// A read-only box showing the store text as it is (typing is not constrained).
std::unique_ptr<ValueForm> ShownTextForm(QLineEdit* box);

// The part of a value a read-only box shows.
enum class ValuePart {
    BaudRate,    // of a serial setting: the rate without leading zeros ("9600")
    FrameFormat, // of a serial setting: the frame format ("N,8,1")
    SentContent, // of the SMS identification content: the digits its length keeps
};

// A read-only box showing one part of its slot's store text; a text without that part (or a
// content whose length is no number) leaves the box as it was. Taking it back puts the box's
// part into the store text the rest comes from.
std::unique_ptr<ValueForm> ValuePartForm(QLineEdit* box, ValuePart part);

// A store text and the word a read-only box shows for it.
struct ShownWord {
    QString storeText;
    QString word;
};

// A read-only box showing the word of its slot's store text; a text without a word leaves the
// box as it was.
std::unique_ptr<ValueForm> ShownWordForm(QLineEdit* box, QList<ShownWord> words);

// The passive-mode switch as the words of the serial channel's modes: "被动模式", "主动模式".
QList<ShownWord> PassiveModeWords();
// The server types as the GPRS channel page names them ("公共服务器1" for the maker's first).
QList<ShownWord> ServerTypeWords();

// A pick-list of store texts. With `writeCodes` the page writes the decimal code of the picked
// text (the table of the parameter); without it the text itself.
std::unique_ptr<ValueForm> ListForm(QComboBox* list, const CodeTable* writeCodes = nullptr);

// A check box: "开启" ticked, "关闭" not; the page writes "1" or "0".
std::unique_ptr<ValueForm> SwitchForm(QAbstractButton* box);

// Two option buttons for "关闭" and "开启"; the page writes "0" or "1". The page marks them.
std::unique_ptr<ValueForm> OptionPairForm(QRadioButton* off, QRadioButton* on);

// The baud rate and frame format lists of a serial setting ("009600N,8,1"); the page writes it
// with a comma ("009600,N,8,1").
std::unique_ptr<ValueForm> SerialSettingForm(QComboBox* baud, QComboBox* format);

// The three server options (own server, public server 1, public server 2). The page marks them.
std::unique_ptr<ValueForm> ServerTypeForm(QRadioButton* own, QRadioButton* public1,
                                          QRadioButton* public2);

// The group number box: decimal in the box, eight hex digits in the store; a number out of
// 0..4294967295 is told to the user and taken as 0.
std::unique_ptr<ValueForm> GroupNumberForm(QLineEdit* box, UserPrompts& prompts);

// The SMS identification content: hex digits, of which the first 2 × length are kept.
std::unique_ptr<ValueForm> IdentificationContentForm(QLineEdit* box);

// The number of bytes an identification length text gives; nullopt for no number (or a negative
// one).
std::optional<int> IdentificationLength(const QString& lengthText);

// The identification content that goes with a length: its first 2 × n hex digits, n the number
// in `lengthText`. A length that is no number (or negative) leaves the content as it is.
QString IdentificationContent(const QString& content, const QString& lengthText);

} // namespace mv47
