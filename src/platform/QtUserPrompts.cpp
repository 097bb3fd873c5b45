/*
 * Shows the standard boxes as Qt dialogs over parent_, using the application's name where a caller
 * gives no title. A cancelled dialog becomes false or nullopt. FormatTimeOfDay builds the shown
 * time from the locale's long time format with the time-zone part removed, so TimeOfDay follows
 * the system locale.
 */
#include "platform/QtUserPrompts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>

namespace mv47 {

namespace {

std::optional<QString> ChosenPath(const QString& path) {
    if (path.isEmpty())
        return std::nullopt; // the dialog was cancelled
    return path;
}

} // namespace

QString QtUserPrompts::TitleOr(const QString& title) const {
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

void QtUserPrompts::Message(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, TitleOr(title), text, QMessageBox::Ok, parent_);
    box.exec();
}

bool QtUserPrompts::Question(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, TitleOr(title), text,
                    QMessageBox::Ok | QMessageBox::Cancel, parent_);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    // Escape and the close box both give Cancel, so only OK, or Enter on the default button,
    // returns true.
    return box.exec() == QMessageBox::Ok;
}

std::optional<QString> QtUserPrompts::Input(const QString& prompt, const QString& title) {
    bool accepted = false;
    const QString text =
        QInputDialog::getText(parent_, TitleOr(title), prompt, QLineEdit::Normal, {}, &accepted);
    // An accepted but empty entry comes back as an empty text; only cancelling gives nullopt.
    if (!accepted)
        return std::nullopt;
    return text;
}

std::optional<QString> QtUserPrompts::OpenFile(const QString& title, const QString& filter,
                                               const QString& initialName) {
    return ChosenPath(QFileDialog::getOpenFileName(parent_, title, initialName, filter));
}

std::optional<QString> QtUserPrompts::SaveFile(const QString& title, const QString& filter,
                                               const QString& initialName) {
    return ChosenPath(QFileDialog::getSaveFileName(parent_, title, initialName, filter));
}

QString QtUserPrompts::TimeOfDay() {
    return FormatTimeOfDay(QTime::currentTime(), QLocale::system());
}

QString QtUserPrompts::FormatTimeOfDay(const QTime& time, const QLocale& locale) {
    // The long format is the one with seconds; its time zone ("t", "tttt") is not part of a
    // time of day.
    static const QRegularExpression zone(QStringLiteral(R"(\s*\bt+\b\s*)"));
    // For a long format such as "HH:mm:ss t", the zone token and the blanks around it become one
    // space, giving "HH:mm:ss " before the trim.
    QString format = locale.timeFormat(QLocale::LongFormat).replace(zone, QStringLiteral(" "));
    format = format.trimmed();
    // Falls back to a 24-hour format with seconds when the long format held nothing but the zone.
    if (format.isEmpty())
        format = QStringLiteral("HH:mm:ss");
    return locale.toString(time, format);
}

} // namespace mv47
