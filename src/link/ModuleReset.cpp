/*
 * Sends the factory-reset command once, under the link task already in place, and finishes with
 * Done when an answer echoing the command arrives while this job still holds the link.
 */
#include "link/ModuleReset.h"

#include "protocol/CommandFrame.h"
#include "protocol/ResponseParser.h"

namespace mv47 {

ModuleReset::ModuleReset(const ToolServices& services, QObject* parent)
    : LinkJob(services.session, services.state.LinkTask, parent), services_(services) {
    connect(&services_.parser, &ResponseParser::AnswerReceived, this, &ModuleReset::OnAnswer);
}

ModuleReset::~ModuleReset() = default;

void ModuleReset::Start() {
    AdoptTask(services_.state.LinkTask);
    services_.session.Start(*this);
    const CommandFrame reset = MakeFactoryResetCommand();
    services_.link.SendFrame(reset);
    services_.session.NoteModuleChanged();
}

// Bytes 8 to 10 of the answer are matched against the same bytes of a freshly built reset command.
// Answers that arrive after another job has taken the link are ignored.
void ModuleReset::OnAnswer(const QByteArray& frame) {
    const QByteArray reset = MakeFactoryResetCommand().Bytes();
    // The answer carries the command's group and item.
    if (!IsCurrent() || frame.mid(8, 3) != reset.mid(8, 3))
        return;
    Finish();
    Q_EMIT Done();
}

} // namespace mv47
