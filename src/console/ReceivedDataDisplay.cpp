/*
 * Shows each received user data frame in the test console. The constructor installs a Hook holding
 * `this` as the response parser's showReceived callback, and the destructor removes it only if it
 * is still this display's. On each call the frame is logged, split by the passive flag and
 * application mode read from ParamStore, and its fields are written to the receive controls. The
 * data part is then rendered by ReceivedDataText in the format checked in the receive group.
 */
#include "console/ReceivedDataDisplay.h"

#include "console/ConsoleTexts.h"
#include "console/FrameHex.h"
#include "console/GbText.h"
#include "console/ReceivedFrameLayout.h"
#include "console/Ucs2Text.h"
#include "core/StoreSlots.h"
#include "protocol/NumberText.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>

namespace mv47 {

ReceivedDataDisplay::ReceivedDataDisplay(SharedState& state, UserPrompts& prompts,
                                         ResponseParser& parser, ConsoleLog& log,
                                         ReceiveControls controls)
    : state_(state), prompts_(prompts), parser_(parser), log_(log), controls_(controls) {
    parser_.Hooks().showReceived = Hook{this};
}

ReceivedDataDisplay::~ReceivedDataDisplay() {
    // A newer console may already have put its own display in place.
    auto& hook = parser_.Hooks().showReceived;
    // target<Hook> is null when the callback holds something else, and the display check leaves
    // another display's hook in place.
    if (const Hook* mine = hook.target<Hook>(); mine && mine->display == this)
        hook = nullptr;
}

std::optional<TextFormat> ReceivedDataDisplay::ChosenFormat() const {
    const int id = controls_.format->checkedId();
    // checkedId gives -1 when no button is checked; such an id, or any outside Hex..Unicode,
    // yields no format, and the data box is then left as it was.
    if (id < int(TextFormat::Hex) || id > int(TextFormat::Unicode))
        return std::nullopt;
    return TextFormat(id);
}

void ReceivedDataDisplay::ShowReceived() {
    // With no bytes received, nothing is logged and no box changes.
    if (state_.RxCount <= 0)
        return;
    const QByteArray frame = state_.ReceivedFrame();
    // The log gets the whole frame, headers included, not just the data.
    log_.AddEntry(LogEntry(ConsoleTexts::ReceivedPrefix, prompts_.TimeOfDay(), frame));

    // The module counts as passive only when the stored PassiveMode value equals OnText.
    const ReceivedFields fields =
        TakeApartReceivedFrame(frame, state_.ParamStore[Slot::PassiveMode] == OnText,
                               DataModeOf(state_.ParamStore[Slot::ApplicationMode]));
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
    // A bare GPRS header carries no data, so the data box keeps its earlier text.
    if (!fields.hasData)
        return;
    if (const auto format = ChosenFormat()) {
        // dataStart and DataSize come from TakeApartReceivedFrame, which bounds them by the frame.
        const QByteArrayView data =
            QByteArrayView(frame).sliced(fields.dataStart, fields.DataSize());
        controls_.data->setText(ReceivedDataText(data, *format));
    }
}

QString ReceivedDataText(QByteArrayView data, TextFormat format) {
    switch (format) {
    case TextFormat::Hex:
        return SpacedHex(data);
    case TextFormat::Ansi: {
        // What decodes before a failure is shown all the same.
        QString text;
        (void)GB2312::HexToAnsiText(ContiguousHexText(data), text);
        return text;
    }
    case TextFormat::Unicode: {
        // Rounded down to whole pairs: 5 bytes give 4, and the last byte is not shown.
        const qsizetype pairs = data.size() - data.size() % 2;
        QString text;
        if (pairs == 0 || !Unicode::Ucs2BytesToText(data, pairs, text))
            return ContiguousHexText(data);
        return text;
    }
    }
    // Utf8 and any other value get an empty text.
    return {};
}

} // namespace mv47
