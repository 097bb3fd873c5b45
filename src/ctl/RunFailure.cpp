/*
 * Turns a RunFailure into the one line mv47ctl reports. ReasonText picks the wording for the
 * reason from the given texts and names an unanswered parameter by its caption where there is one.
 * FailureText then appends what a write had confirmed before the end.
 */
#include "ctl/RunFailure.h"

#include "ctl/CtlCaptions.h"
#include "link/LinkTexts.h"
#include "protocol/ParamTable.h"

namespace mv47::ctl {

namespace {

QString CaptionOfId(const QString& id) {
    const ParamSpec* param = FindParamById(id);
    // An id the parameter table does not know is shown as the id itself.
    return param ? CaptionOf(*param) : id;
}

// A failure text followed by the item that was not answered, on one line.
QString AtItem(const QString& text, const QString& id, const CtlTexts& texts) {
    if (id.isEmpty())
        return text;
    return text + texts.itemNotAnswered.arg(CaptionOfId(id));
}

QString ReasonText(const RunFailure& failure, const CtlTexts& texts) {
    using Reason = RunFailure::Reason;
    switch (failure.reason) {
    case Reason::None:
        break;
    case Reason::NoModule:
        // When some ports could not be opened, that detail follows the not-found text after a
        // space.
        return failure.detail.isEmpty() ? texts.notFound
                                        : texts.notFound + QLatin1Char(' ') + failure.detail;
    case Reason::QueryUnanswered:
        return AtItem(texts.readFailed, failure.paramId, texts);
    case Reason::WriteUnanswered:
        return AtItem(texts.writeFailed, failure.paramId, texts);
    case Reason::ValueTooLong:
        return LinkTexts::ValueTooLong(failure.paramId);
    case Reason::NotTaken:
        return texts.verifyFailed.arg(CaptionOfId(failure.paramId), failure.held, failure.wanted);
    case Reason::ResetUnconfirmed:
        return texts.resetUnconfirmed;
    // These three reasons carry their whole wording in detail.
    case Reason::DataRefused:
    case Reason::PortsUnopened:
    case Reason::PortLost:
        return failure.detail;
    case Reason::NoReply:
        return texts.noAnswer;
    case Reason::Interrupted:
        return texts.stopped;
    }
    // Reason::None, and any value outside the enum, gives empty text.
    return {};
}

} // namespace

QString FailureText(const RunFailure& failure, const CtlTexts& texts) {
    const QString text = ReasonText(failure, texts);
    if (failure.confirmed.isEmpty())
        return text;
    return text + texts.confirmedSoFar.arg(failure.confirmed);
}

} // namespace mv47::ctl
