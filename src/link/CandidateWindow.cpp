#include "link/CandidateWindow.h"

#include "link/LineTiming.h"
#include "protocol/AnswerLength.h"
#include "protocol/CommandFrame.h"

#include <algorithm>

namespace mv47::CandidateWindow {

namespace {
// The probe reads the version: a bare read, and an answer with the version's six characters.
constexpr qsizetype ProbeBytes = ValueStart;
const qsizetype ProbeAnswerBytes = ValueStart + AnswerValueSize(ValueKind::Version, {});
} // namespace

std::chrono::milliseconds For(const QString& settings, LinkPace pace) {
    if (pace == LinkPace::Standard)
        return Standard;
    const auto answerTime = std::chrono::ceil<std::chrono::milliseconds>(
                                WireTime(settings, ProbeBytes + ProbeAnswerBytes)) +
                            AnswerGuardFor(settings);
    return std::max(Quick, answerTime + QuickMargin);
}

} // namespace mv47::CandidateWindow
