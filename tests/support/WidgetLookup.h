#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace mv47::test {

// The controls of a window by object name; nullptr when it has none of that name and kind.
template <class Widget = QWidget> Widget* Find(const QWidget* window, const char* name) {
    return window->findChild<Widget*>(QLatin1String(name));
}
inline QLineEdit* Edit(const QWidget* window, const char* name) {
    return Find<QLineEdit>(window, name);
}
inline QComboBox* List(const QWidget* window, const char* name) {
    return Find<QComboBox>(window, name);
}
inline QAbstractButton* Button(const QWidget* window, const char* name) {
    return Find<QAbstractButton>(window, name);
}
inline QWidget* Control(const QWidget* window, const char* name) {
    return Find(window, name);
}
inline void Click(const QWidget* window, const char* name) {
    Button(window, name)->click();
}
// Shown within its window (the window itself need not be on screen).
inline bool Shown(const QWidget* window, const char* name) {
    const QWidget* control = Control(window, name);
    return control != nullptr && control->isVisibleTo(window);
}

// The same for a window at hand.
inline QLineEdit* Edit(const QWidget& window, const char* name) {
    return Edit(&window, name);
}
inline QComboBox* List(const QWidget& window, const char* name) {
    return List(&window, name);
}
inline QAbstractButton* Button(const QWidget& window, const char* name) {
    return Button(&window, name);
}
inline QWidget* Control(const QWidget& window, const char* name) {
    return Control(&window, name);
}
inline bool Shown(const QWidget& window, const char* name) {
    return Shown(&window, name);
}

} // namespace mv47::test
