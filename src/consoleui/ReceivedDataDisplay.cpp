/*
 * Hooks ShowReceived to the response parser's user-data signal; it logs the frame held in the
 * shared state, decodes it and writes each field that arrived into its receive box. The destructor
 * drops the connection, so the lambda's captured this is never called after destruction.
 */
#include "consoleui/ReceivedDataDisplay.h"

#include "console/ReceivedUserData.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>

namespace mv47 {

ReceivedDataDisplay::ReceivedDataDisplay(SharedState& state, ResponseParser& parser,
                                         ReceiveControls controls, FrameLogger logFrame)
    : state_(state), controls_(controls), logFrame_(std::move(logFrame)),
      fromParser_(QObject::connect(&parser, &ResponseParser::UserDataReceived,
                                   [this] { ShowReceived(); })) {}

ReceivedDataDisplay::~ReceivedDataDisplay() {
    QObject::disconnect(fromParser_);
}

std::optional<TextFormat> ReceivedDataDisplay::ChosenFormat() const {
    const int id = controls_.format->checkedId();
    // checkedId gives -1 with nothing checked; that and any id past the enum mean no format.
    if (id < 0 || id >= TextFormatCount)
        return std::nullopt;
    return TextFormat(id);
}

void ReceivedDataDisplay::ShowReceived() {
    // An empty buffer logs and shows nothing.
    if (state_.RxCount <= 0)
        return;
    const QByteArray frame = state_.ReceivedFrame();
    logFrame_(frame, state_.RxCut);

    const auto format = ChosenFormat();
    const ReceivedUserData received =
        DecodeReceivedFrame(frame, FramingOf(state_.Params), format.value_or(TextFormat::Hex));
    const ReceivedFields& fields = received.fields;
    if (fields.passiveAddress)
        controls_.passiveAddress->setText(QString::number(*fields.passiveAddress));
    if (fields.kind) {
        // A kind the list does not hold leaves its entry.
        const int index = controls_.kind->findText(KindText(*fields.kind));
        if (index >= 0)
            controls_.kind->setCurrentIndex(index);
    }
    if (fields.identityAddress)
        controls_.identityAddress->setText(QString::number(*fields.identityAddress));
    if (fields.phone)
        controls_.phone->setText(*fields.phone);
    if (fields.hasData && format)
        controls_.data->setText(received.text);
}

} // namespace mv47
