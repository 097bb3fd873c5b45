/*
 * Drives the tool's Qt windows as a technician would, finding each control by its object name.
 * Lookups go through Find, which records a non-fatal failure naming a missing control and returns
 * null. The helpers then do nothing, or return an empty string or false, so the test fails without
 * crashing. WriteParamFile and ParamFileLines write and read parameter files as GBK-encoded INI
 * text with CRLF line ends.
 */
#pragma once

#include "linkui/ConnectDialog.h"
#include "main/MainWindow.h"
#include "main/OverviewPage.h"
#include "support/QtPrinters.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>

namespace mv47::test {

// What a technician does with the tool's windows: menu entries, buttons, lists and text boxes,
// found by the names the tool gives them.

template <class Control> Control* Find(const QObject& window, const QString& name) {
    // findChild searches all descendants, not only direct children.
    auto* control = window.findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << "no " << name.toStdString();
    return control;
}

inline void Click(const QObject& window, const QString& button) {
    if (auto* control = Find<QAbstractButton>(window, button))
        control->click();
}

inline void Trigger(const MainWindow& window, const QString& action) {
    if (auto* entry = Find<QAction>(window, action))
        entry->trigger();
}

inline void Choose(const QObject& window, const QString& list, const QString& entry) {
    auto* combo = Find<QComboBox>(window, list);
    if (combo == nullptr)
        return;
    // findText gives -1 for an absent entry, so once the failure is recorded the list ends up with
    // no selection.
    const int index = combo->findText(entry);
    EXPECT_GE(index, 0) << list.toStdString() << " offers no " << entry.toStdString();
    combo->setCurrentIndex(index);
}

inline QString Shown(const QObject& window, const QString& list) {
    const auto* combo = Find<QComboBox>(window, list);
    return combo ? combo->currentText() : QString();
}

inline void Type(const QObject& window, const QString& box, const QString& text) {
    if (auto* edit = Find<QLineEdit>(window, box))
        edit->setText(text);
}

inline QString TextOf(const QObject& window, const QString& box) {
    const auto* edit = Find<QLineEdit>(window, box);
    return edit ? edit->text() : QString();
}

inline bool IsChecked(const QObject& window, const QString& button) {
    const auto* control = Find<QAbstractButton>(window, button);
    return control != nullptr && control->isChecked();
}

inline ConnectDialog* Form1(const MainWindow& window) {
    // findChild is called directly here instead of Find, so an absent dialog gives null without
    // recording a failure.
    return window.findChild<ConnectDialog*>(QStringLiteral("Form1"));
}

inline QString OverviewText(MainWindow& window, int box) {
    // Box 32, for example, is the line edit named "Text32".
    return TextOf(*window.Overview(), QStringLiteral("Text%1").arg(box));
}

// A parameter file as another tool or an earlier session left it: section "MV47", one key per
// slot, in code page 936.
inline bool WriteParamFile(const QString& path, const QList<std::pair<int, QString>>& entries) {
    QString text = QStringLiteral("[MV47]\r\n");
    // The entry {39, "1000"} becomes the line "39=1000\r\n" under the "[MV47]" header.
    for (const auto& [slot, value] : entries)
        text += QStringLiteral("%1=%2\r\n").arg(slot).arg(value);
    QStringEncoder toGbk("GBK");
    const QByteArray bytes = toGbk.encode(text);
    QFile file(path);
    // A short write counts as a failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The lines of a parameter file, decoded from code page 936.
inline QStringList ParamFileLines(const QString& path) {
    QFile file(path);
    // An unreadable file gives an empty list, just like an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder fromGbk("GBK");
    const QString text = fromGbk.decode(file.readAll());
    // Files with CRLF or LF line ends both split into lines, and blank lines are dropped.
    return text.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
}

} // namespace mv47::test
