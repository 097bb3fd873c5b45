/*
 * Implements the scripted prompt recorder. Each prompt call first appends a Shown record. The
 * calls that ask then take their answer from the front of the matching script queue, and fall back
 * to a fixed default once that queue is empty. Warning passes through Message with a pending flag,
 * so the single message record carries the warning mark. The query methods filter the record by
 * kind and keep the order in which prompts were shown.
 */
#include "support/ScriptedPrompts.h"

#include <QScopeGuard>

namespace mv47::test {

namespace {

// The next scripted answer, taken off the script; `unscripted` when the script has run out.
template <typename Answer> Answer TakeNext(std::deque<Answer>& answers, Answer unscripted) {
    if (answers.empty())
        return unscripted;
    // The guard pops the front only after the return value has been move-constructed from it, so
    // the answer handed back is intact and the queue loses exactly that one entry.
    const auto taken = qScopeGuard([&answers] { answers.pop_front(); });
    return std::move(answers.front());
}

} // namespace

void ScriptedPrompts::Message(const QString& text, const QString& title) {
    // Takes the warning mark set by Warning, then clears it so a later plain Message is recorded
    // without it.
    shown.push_back({QStringLiteral("message"), text, title, warningPending_});
    warningPending_ = false;
}

void ScriptedPrompts::Warning(const QString& text, const QString& title) {
    warningPending_ = true;
    Message(text, title);
}

bool ScriptedPrompts::Question(const QString& text, const QString& title) {
    shown.push_back({QStringLiteral("question"), text, title});
    return NextAnswer();
}

bool ScriptedPrompts::WarningQuestion(const QString& text, const QString& title) {
    shown.push_back({QStringLiteral("question"), text, title, true});
    return NextAnswer();
}

bool ScriptedPrompts::NextAnswer() {
    // Unscripted questions answer true, so a test that scripts no answers goes past every
    // question.
    return TakeNext(questionAnswers, true);
}

SaveChoice ScriptedPrompts::AskToSave(const QString& text, const QString& title) {
    shown.push_back({QStringLiteral("save question"), text, title});
    return TakeNext(saveAnswers, SaveChoice::Discard);
}

std::optional<QString> ScriptedPrompts::Input(const QString& prompt, const QString& title) {
    shown.push_back({QStringLiteral("input"), prompt, title});
    return TakeNext(inputAnswers, std::optional<QString>());
}

std::optional<QString> ScriptedPrompts::OpenFile(const QString& title, const QString& filter,
                                                 const QString& initialName) {
    // File dialogs record their title as the text and leave the title empty; the filter and
    // suggested name go to separate fields, which each dialog overwrites.
    shown.push_back({QStringLiteral("open"), title, {}});
    lastInitialFileName = initialName;
    lastFileFilter = filter;
    return TakeNext(fileAnswers, std::optional<QString>());
}

std::optional<QString> ScriptedPrompts::SaveFile(const QString& title, const QString& filter,
                                                 const QString& initialName) {
    shown.push_back({QStringLiteral("save"), title, {}});
    lastInitialFileName = initialName;
    lastFileFilter = filter;
    return TakeNext(fileAnswers, std::optional<QString>());
}

QStringList ScriptedPrompts::Messages() const {
    return TextsOf(QStringLiteral("message"));
}

QStringList ScriptedPrompts::Warnings() const {
    QStringList texts;
    // Unlike TextsOf, this also requires the warning mark, so a WarningQuestion, recorded with
    // kind "question", never appears here.
    for (const auto& s : shown)
        if (s.kind == QStringLiteral("message") && s.warning)
            texts << s.text;
    return texts;
}

QStringList ScriptedPrompts::Questions() const {
    return TextsOf(QStringLiteral("question"));
}

QStringList ScriptedPrompts::SaveQuestions() const {
    return TextsOf(QStringLiteral("save question"));
}

QStringList ScriptedPrompts::TextsOf(const QString& kind) const {
    QStringList texts;
    for (const auto& s : shown)
        if (s.kind == kind)
            texts << s.text;
    return texts;
}

} // namespace mv47::test
