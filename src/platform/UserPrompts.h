#pragma once

#include <QString>
#include <QTime>
#include <optional>

namespace mv47 {

// What to do with unsaved work before it is lost.
enum class SaveChoice { Save, Discard, Cancel };

// Everything the system asks of or tells the user through standard boxes, so tests can script
// the answers and record what was shown.
class UserPrompts {
public:
    virtual ~UserPrompts() = default;
    // A message box with OK.
    virtual void Message(const QString& text, const QString& title = {}) = 0;
    // A message box with OK that warns: something failed or was refused. A plain message where
    // nobody sees the box.
    virtual void Warning(const QString& text, const QString& title = {}) { Message(text, title); }
    // OK/Cancel; true for OK.
    virtual bool Question(const QString& text, const QString& title = {}) = 0;
    // OK/Cancel before a step that cannot be undone: a warning, with Cancel the default button.
    // True for OK.
    virtual bool WarningQuestion(const QString& text, const QString& title = {}) = 0;
    // 保存 / 不保存 / 取消 before unsaved work is lost; Esc and the close box cancel.
    virtual SaveChoice AskToSave(const QString& text, const QString& title = {}) = 0;
    // An input box; nullopt when cancelled.
    virtual std::optional<QString> Input(const QString& prompt, const QString& title = {}) = 0;
    // File dialogs; `filter` is a Qt filter such as "MV47DataFile(*.MV47)". nullopt = cancelled.
    virtual std::optional<QString> OpenFile(const QString& title, const QString& filter,
                                            const QString& initialName) = 0;
    virtual std::optional<QString> SaveFile(const QString& title, const QString& filter,
                                            const QString& initialName) = 0;
    // The time of day as the system formats it.
    virtual QString TimeOfDay() = 0;
    // The time of day to the millisecond, for time stamps.
    virtual QTime CurrentTime() = 0;
};

} // namespace mv47
