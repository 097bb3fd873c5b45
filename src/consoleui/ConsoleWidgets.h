#pragma once

#include <QString>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace mv47 {

// One row of a console side: its caption and the control it labels (the caption's buddy).
struct ConsoleRow {
    QLabel* caption = nullptr;
    QWidget* control = nullptr;

    void SetShown(bool shown) const;
};

// The controls of one side of the console, sending (frame "数据发送") or receiving
// (frame "数据接收").
struct ConsoleSide {
    QButtonGroup* format = nullptr;       // Option1 / Option2: HEX, ANSI, Unicode, UTF-8
    QLineEdit* data = nullptr;            // Text2 / Text3
    QLineEdit* passiveAddress = nullptr;  // Text8 / Text9
    QLineEdit* identityAddress = nullptr; // Text6 / Text7
    QLineEdit* phone = nullptr;           // Text4 / Text5
    QComboBox* kind = nullptr;            // Combo1 / Combo2
    QPushButton* command = nullptr;       // Command1 "发送数据" / Command3 "接收数据"
    ConsoleRow passiveRow;
    ConsoleRow identityRow;
    ConsoleRow phoneRow;
    ConsoleRow kindRow;
};

// What only the send side has: how a text send ends and the repeated send.
struct SendExtras {
    QComboBox* lineEnding = nullptr; // Combo3: none, CR, LF, CR LF (LineEnding by index)
    QCheckBox* repeat = nullptr;     // Check1 "定时发送"
    QSpinBox* interval = nullptr;    // Text10: milliseconds between repeated sends
};

struct ConsoleControls {
    QPlainTextEdit* log = nullptr;     // Text1, in a fixed-pitch font
    QPushButton* clear = nullptr;      // Command4 "清除"
    QPushButton* saveRecord = nullptr; // Command5 "保存记录…"
    QLabel* sentCount = nullptr;       // Label1: bytes sent
    QLabel* receivedCount = nullptr;   // Label2: bytes received
    ConsoleSide send;
    SendExtras sendExtras;
    ConsoleSide receive;
};

// Builds the console's frames and controls, as designed (every row shown), into `window`.
// Option buttons are named "Option1_0".."Option1_3" and "Option2_0".."Option2_3" in the button
// groups "Option1" and "Option2", whose ids are the entries' indices (TextFormat); "HEX" is
// checked.
ConsoleControls BuildConsoleControls(QWidget& window);

// Longest send text: the whole send buffer typed as spaced hex.
inline constexpr int SendTextMaxLength = 3 * 30001;
inline constexpr int AddressMaxLength = 5;
// Repeated sends: every 100 ms to every minute, once a second at first.
inline constexpr int RepeatMinMs = 100;
inline constexpr int RepeatMaxMs = 60000;
inline constexpr int RepeatDefaultMs = 1000;

} // namespace mv47
