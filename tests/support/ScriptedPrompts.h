#pragma once

#include "platform/UserPrompts.h"

#include <QStringList>
#include <deque>

namespace mv47::test {

// Records every prompt shown and answers from a script. Unscripted questions answer OK,
// unscripted save questions "不保存", unscripted inputs and file dialogs "cancelled".
class ScriptedPrompts : public UserPrompts {
public:
    struct Shown {
        QString kind; // "message", "question", "save question", "input", "open", "save"
        QString text; // message text, question, prompt or dialog title
        QString title;
        bool warning = false; // a warning, or a question before a step that cannot be undone
    };

    void Message(const QString& text, const QString& title = {}) override;
    // Recorded as a message that warns (through Message, so a rig that watches messages sees it).
    void Warning(const QString& text, const QString& title = {}) override;
    bool Question(const QString& text, const QString& title = {}) override;
    bool WarningQuestion(const QString& text, const QString& title = {}) override;
    SaveChoice AskToSave(const QString& text, const QString& title = {}) override;
    std::optional<QString> Input(const QString& prompt, const QString& title = {}) override;
    std::optional<QString> OpenFile(const QString& title, const QString& filter,
                                    const QString& initialName) override;
    std::optional<QString> SaveFile(const QString& title, const QString& filter,
                                    const QString& initialName) override;
    QString TimeOfDay() override { return timeOfDay; }
    QTime CurrentTime() override { return currentTime; }

    // Script
    std::deque<bool> questionAnswers;
    std::deque<SaveChoice> saveAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<std::optional<QString>> fileAnswers;
    QString timeOfDay = QStringLiteral("12:00:00");
    QTime currentTime{12, 0, 0};
    QString lastInitialFileName;
    QString lastFileFilter;

    // Record
    std::vector<Shown> shown;
    QStringList Messages() const; // texts of the message boxes, in order
    QStringList Warnings() const; // texts of the message boxes that warned, in order
    QStringList Questions() const;
    QStringList SaveQuestions() const;
    void Clear() { shown.clear(); }

private:
    bool warningPending_ = false;
    bool NextAnswer(); // the next scripted answer to a question; OK when none is left
    QStringList TextsOf(const QString& kind) const;
};

} // namespace mv47::test
