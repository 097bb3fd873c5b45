#pragma once

#include "console/ConsoleLog.h"
#include "console/TextFormat.h"
#include "core/SharedState.h"
#include "platform/UserPrompts.h"
#include "protocol/ResponseParser.h"

#include <QByteArrayView>
#include <QString>
#include <optional>

class QButtonGroup;
class QComboBox;
class QLineEdit;

namespace mv47 {

// The console's controls that show a received frame.
struct ReceiveControls {
    QLineEdit* passiveAddress = nullptr;  // Text9
    QLineEdit* identityAddress = nullptr; // Text7
    QLineEdit* phone = nullptr;           // Text5
    QComboBox* kind = nullptr;            // Combo2
    QLineEdit* data = nullptr;            // Text3
    QButtonGroup* format = nullptr;       // Option2
};

// Shows the user data frames that arrive while the console is the link's task (100): each frame
// goes on top of the console's log, and its fields and data, taken apart by the module's passive
// flag and application mode from the store, go to the receive controls. Only the bytes of the
// frame itself (RxBuffer 0..RxCount-1) are used; a field that did not arrive leaves its box as
// it was.
//
// While it exists it is the response parser's showReceived hook; its destruction removes it.
class ReceivedDataDisplay {
public:
    ReceivedDataDisplay(SharedState& state, UserPrompts& prompts, ResponseParser& parser,
                        ConsoleLog& log, ReceiveControls controls);
    ~ReceivedDataDisplay();
    ReceivedDataDisplay(const ReceivedDataDisplay&) = delete;
    ReceivedDataDisplay& operator=(const ReceivedDataDisplay&) = delete;

    void ShowReceived();

private:
    struct Hook {
        ReceivedDataDisplay* display;
        void operator()() const { display->ShowReceived(); }
    };

    std::optional<TextFormat> ChosenFormat() const;

    SharedState& state_;
    UserPrompts& prompts_;
    ResponseParser& parser_;
    ConsoleLog& log_;
    ReceiveControls controls_;
};

// User data as the receive box shows it: spaced hex; ANSI (code page 936) text, as far as it
// decodes; or Unicode text of the UCS-2 pairs (an odd last byte left out; data with no pair
// shows its contiguous hex).
QString ReceivedDataText(QByteArrayView data, TextFormat format);

} // namespace mv47
