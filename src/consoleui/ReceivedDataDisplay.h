#pragma once

#include "console/TextFormat.h"
#include "core/SharedState.h"
#include "protocol/ResponseParser.h"

#include <QByteArray>
#include <functional>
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
// goes to the console's log (`logFrame`, with whether bytes past the receive buffer were
// dropped), and its fields and data, taken apart by the module's passive flag and application
// mode from the store, go to the receive controls. Only the bytes of the frame itself
// (RxBuffer 0..RxCount-1) are used; a field that did not arrive leaves its box as it was.
//
// While it exists it shows what the response parser hands on as user data.
class ReceivedDataDisplay {
public:
    using FrameLogger = std::function<void(const QByteArray& frame, bool cut)>;

    ReceivedDataDisplay(SharedState& state, ResponseParser& parser, ReceiveControls controls,
                        FrameLogger logFrame);
    ~ReceivedDataDisplay();
    ReceivedDataDisplay(const ReceivedDataDisplay&) = delete;
    ReceivedDataDisplay& operator=(const ReceivedDataDisplay&) = delete;

    void ShowReceived();

private:
    std::optional<TextFormat> ChosenFormat() const;

    SharedState& state_;
    ReceiveControls controls_;
    FrameLogger logFrame_;
    QMetaObject::Connection fromParser_;
};

} // namespace mv47
