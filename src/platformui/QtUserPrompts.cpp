/*
 * Implements the application's prompts with Qt's modal dialogs, each parented to parent_. Message
 * and Warning go through Tell, Question and WarningQuestion through Ask, and each box gets its
 * title from TitleOr. Every message box passes through MakeRoomForTitle before exec, so the title
 * fits when the box appears. File choices go through ChooseFile, which installs the
 * LocaleFileDetails proxy and fits the detail columns before the dialog is first shown.
 */
#include "platformui/QtUserPrompts.h"

#include "platform/PromptTexts.h"
#include "platformui/LocaleFileDetails.h"
#include "platformui/TitleRoom.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace mv47 {

namespace {

// An empty path becomes nullopt, so callers see a single "nothing chosen" value.
std::optional<QString> ChosenPath(const QString& path) {
    if (path.isEmpty())
        return std::nullopt; // the dialog was cancelled
    return path;
}

} // namespace

// The caller's title wins, then defaultTitle_, then the application name; an empty title with no
// default title set gives QCoreApplication::applicationName().
QString QtUserPrompts::TitleOr(const QString& title) const {
    if (!title.isEmpty())
        return title;
    return defaultTitle_.isEmpty() ? QCoreApplication::applicationName() : defaultTitle_;
}

// MakeRoomForTitle has to run before exec, because exec shows the box and blocks until it is
// closed.
void QtUserPrompts::Tell(QMessageBox::Icon icon, const QString& text, const QString& title) {
    QMessageBox box(icon, TitleOr(title), text, QMessageBox::Ok, parent_);
    MakeRoomForTitle(box);
    box.exec();
}

void QtUserPrompts::Message(const QString& text, const QString& title) {
    Tell(QMessageBox::NoIcon, text, title);
}

void QtUserPrompts::Warning(const QString& text, const QString& title) {
    Tell(QMessageBox::Warning, text, title);
}

// Returns true only for OK. defaultButton decides what Enter confirms, and Escape counts as
// Cancel.
bool QtUserPrompts::Ask(QMessageBox::Icon icon, const QString& text, const QString& title,
                        QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, TitleOr(title), text, QMessageBox::Ok | QMessageBox::Cancel, parent_);
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(QMessageBox::Cancel);
    MakeRoomForTitle(box);
    return box.exec() == QMessageBox::Ok;
}

bool QtUserPrompts::Question(const QString& text, const QString& title) {
    return Ask(QMessageBox::Question, text, title, QMessageBox::Ok);
}

bool QtUserPrompts::WarningQuestion(const QString& text, const QString& title) {
    // Cancel is the default here, so pressing Enter on a warning does not confirm it.
    return Ask(QMessageBox::Warning, text, title, QMessageBox::Cancel);
}

// The three buttons take their texts from PromptTexts. Any result other than Save or Discard,
// Escape included, gives Cancel.
SaveChoice QtUserPrompts::AskToSave(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Question, TitleOr(title), text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
    box.button(QMessageBox::Save)->setText(PromptTexts::SaveButton);
    box.button(QMessageBox::Discard)->setText(PromptTexts::DiscardButton);
    box.button(QMessageBox::Cancel)->setText(PromptTexts::CancelButton);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

// The accepted flag tells a cancel apart from an empty answer: an accepted empty text comes back
// as an empty QString, not nullopt.
std::optional<QString> QtUserPrompts::Input(const QString& prompt, const QString& title) {
    bool accepted = false;
    const QString text =
        QInputDialog::getText(parent_, TitleOr(title), prompt, QLineEdit::Normal, {}, &accepted);
    if (!accepted)
        return std::nullopt;
    return text;
}

std::optional<QString> QtUserPrompts::OpenFile(const QString& title, const QString& filter,
                                               const QString& initialName) {
    // "新建" picks its file with the open dialog, and opening a name that does not exist yet is
    // allowed, so any name is accepted.
    return ChooseFile(title, filter, initialName, QFileDialog::AcceptOpen);
}

std::optional<QString> QtUserPrompts::SaveFile(const QString& title, const QString& filter,
                                               const QString& initialName) {
    return ChooseFile(title, filter, initialName, QFileDialog::AcceptSave);
}

// acceptMode carries a QFileDialog::AcceptMode as an int. AnyFile lets the dialog return a name
// that does not exist yet. The proxy is parented to the dialog, so it is destroyed with it. The
// columns are fitted before exec so the minimum width is in place at first show.
std::optional<QString> QtUserPrompts::ChooseFile(const QString& title, const QString& filter,
                                                 const QString& initialName, int acceptMode) {
    QFileDialog dialog(parent_, title, {}, filter);
    dialog.setAcceptMode(QFileDialog::AcceptMode(acceptMode));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setProxyModel(new LocaleFileDetails(&dialog));
    FitFileDetailColumns(dialog);
    // An open dialog's button names the command that asked ("新建" or "打开"); every save
    // dialog's says "保存".
    dialog.setLabelText(QFileDialog::Accept,
                        acceptMode == QFileDialog::AcceptSave ? PromptTexts::SaveButton : title);
    // Saving over a parameter file is the normal case; the tool asks nothing.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // With an empty initialName the dialog keeps its own default selection.
    if (!initialName.isEmpty())
        dialog.selectFile(initialName);
    // A rejected dialog and an empty selection both give nullopt. Otherwise the first selected
    // file goes through ChosenPath.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return ChosenPath(dialog.selectedFiles().constFirst());
}

// Uses the system locale, not the application's default QLocale.
QString QtUserPrompts::TimeOfDay() {
    return FormatTimeOfDay(QTime::currentTime(), QLocale::system());
}

// Example: a long format "HH:mm:ss t" loses " t" to a single blank, giving "HH:mm:ss ", which
// trims to "HH:mm:ss". The pattern is static, so it is compiled only once.
QString QtUserPrompts::FormatTimeOfDay(const QTime& time, const QLocale& locale) {
    // The long format is the one with seconds; its time zone ("t", "tttt") is not part of a
    // time of day.
    static const QRegularExpression zone(QStringLiteral(R"(\s*\bt+\b\s*)"));
    // A removed zone leaves one blank behind, so the parts on either side of a zone in the middle
    // stay apart; a blank left at either end is trimmed next.
    QString format = locale.timeFormat(QLocale::LongFormat).replace(zone, QStringLiteral(" "));
    format = format.trimmed();
    // If nothing but the zone remains, a fixed 24-hour format with seconds is used.
    if (format.isEmpty())
        format = QStringLiteral("HH:mm:ss");
    return locale.toString(time, format);
}

} // namespace mv47
