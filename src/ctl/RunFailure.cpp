#include "ctl/RunFailure.h"

#include "ctl/CtlCaptions.h"
#include "link/ConnectTexts.h"
#include "link/LinkTexts.h"
#include "protocol/ParamTable.h"

namespace mv47::ctl {

namespace {

QString CaptionOfId(const QString& id) {
    const ParamSpec* param = FindParamById(id);
    return param ? CaptionOf(*param) : id;
}

// A failure text followed by the item that was not answered.
QString AtItem(const QString& text, const QString& id, const CtlTexts& texts) {
    if (id.isEmpty())
        return text;
    return text + QLatin1Char(' ') + texts.itemNotAnswered.arg(CaptionOfId(id));
}

} // namespace

QString FailureText(const RunFailure& failure, const CtlTexts& texts) {
    using Reason = RunFailure::Reason;
    switch (failure.reason) {
    case Reason::None:
        break;
    case Reason::NoModule:
        return failure.detail.isEmpty() ? texts.notFound
                                        : texts.notFound + QLatin1Char('\n') + failure.detail;
    case Reason::QueryUnanswered:
        // The start-up read's own message first, as the windows show it.
        return AtItem(LinkTexts::FailedAt(ConnectTexts::QueryFailed, ParamNameOf(failure.paramId)),
                      failure.paramId, texts);
    case Reason::WriteUnanswered:
        return AtItem(texts.summaryFailed, failure.paramId, texts);
    case Reason::ValueTooLong:
        return AtItem(LinkTexts::ValueTooLong(failure.paramId), failure.paramId, texts);
    case Reason::NotTaken:
        return texts.verifyFailed.arg(CaptionOfId(failure.paramId), failure.held, failure.wanted);
    case Reason::ResetUnconfirmed:
        return texts.resetUnconfirmed;
    case Reason::DataRefused:
        return failure.detail;
    case Reason::NoReply:
        return texts.noAnswer;
    }
    return {};
}

} // namespace mv47::ctl
