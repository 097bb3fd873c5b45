#pragma once

#include "platform/UserPrompts.h"

#include <QStringList>
#include <QTime>

namespace mv47 {

// The jobs' message boxes where nobody is to be asked (a program without windows, a station that
// tells its outcome itself): messages are kept, for whoever wants to read them; questions are
// answered no, since nothing may wait for a user in the middle of a job.
class UnattendedPrompts : public UserPrompts {
public:
    void Message(const QString& text, const QString& = {}) override { messages << text; }
    bool Question(const QString&, const QString& = {}) override { return false; }
    bool WarningQuestion(const QString&, const QString& = {}) override { return false; }
    SaveChoice AskToSave(const QString&, const QString& = {}) override {
        return SaveChoice::Cancel;
    }
    std::optional<QString> Input(const QString&, const QString& = {}) override {
        return std::nullopt;
    }
    std::optional<QString> OpenFile(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> SaveFile(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    QString TimeOfDay() override {
        return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    }
    QTime CurrentTime() override { return QTime::currentTime(); }

    QStringList messages;
};

} // namespace mv47
