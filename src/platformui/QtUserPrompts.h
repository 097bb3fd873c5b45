#pragma once

#include "platform/UserPrompts.h"

#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QTime>
#include <QWidget>

namespace mv47 {

// The standard boxes of the window system, modal over the parent widget (the main window once
// it exists). A box without a title carries the default title (the product's name), else the
// application's name.
class QtUserPrompts : public UserPrompts {
public:
    explicit QtUserPrompts(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    void SetDefaultTitle(const QString& title) { defaultTitle_ = title; }

    void Message(const QString& text, const QString& title = {}) override;
    void Warning(const QString& text, const QString& title = {}) override;
    bool Question(const QString& text, const QString& title = {}) override;
    bool WarningQuestion(const QString& text, const QString& title = {}) override;
    SaveChoice AskToSave(const QString& text, const QString& title = {}) override;
    std::optional<QString> Input(const QString& prompt, const QString& title = {}) override;
    std::optional<QString> OpenFile(const QString& title, const QString& filter,
                                    const QString& initialName) override;
    std::optional<QString> SaveFile(const QString& title, const QString& filter,
                                    const QString& initialName) override;
    QString TimeOfDay() override;
    QTime CurrentTime() override { return QTime::currentTime(); }

    // A time in the locale's time format with seconds and without a time zone ("14:03:09").
    static QString FormatTimeOfDay(const QTime& time, const QLocale& locale);

private:
    QString TitleOr(const QString& title) const;
    void Tell(QMessageBox::Icon icon, const QString& text, const QString& title);
    bool Ask(QMessageBox::Icon icon, const QString& text, const QString& title,
             QMessageBox::StandardButton defaultButton);
    std::optional<QString> ChooseFile(const QString& title, const QString& filter,
                                      const QString& initialName, int acceptMode);

    QPointer<QWidget> parent_;
    QString defaultTitle_;
};

} // namespace mv47
