#include "support/ScriptedPrompts.h"

namespace mv47::test {

void ScriptedPrompts::Message(const QString& text, const QString& title) {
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
    if (questionAnswers.empty())
        return true;
    const bool answer = questionAnswers.front();
    questionAnswers.pop_front();
    return answer;
}

SaveChoice ScriptedPrompts::AskToSave(const QString& text, const QString& title) {
    shown.push_back({QStringLiteral("save question"), text, title});
    if (saveAnswers.empty())
        return SaveChoice::Discard;
    const SaveChoice answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

std::optional<QString> ScriptedPrompts::Input(const QString& prompt, const QString& title) {
    shown.push_back({QStringLiteral("input"), prompt, title});
    if (inputAnswers.empty())
        return std::nullopt;
    auto answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

namespace {
std::optional<QString> NextFile(std::deque<std::optional<QString>>& answers) {
    if (answers.empty())
        return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
}
} // namespace

std::optional<QString> ScriptedPrompts::OpenFile(const QString& title, const QString& filter,
                                                 const QString& initialName) {
    shown.push_back({QStringLiteral("open"), title, {}});
    lastInitialFileName = initialName;
    lastFileFilter = filter;
    return NextFile(fileAnswers);
}

std::optional<QString> ScriptedPrompts::SaveFile(const QString& title, const QString& filter,
                                                 const QString& initialName) {
    shown.push_back({QStringLiteral("save"), title, {}});
    lastInitialFileName = initialName;
    lastFileFilter = filter;
    return NextFile(fileAnswers);
}

QStringList ScriptedPrompts::Messages() const {
    return TextsOf(QStringLiteral("message"));
}

QStringList ScriptedPrompts::Warnings() const {
    QStringList texts;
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
