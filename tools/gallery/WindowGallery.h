#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace mv47 {

class MainWindow;

namespace gallery {

// Walks a technician's way through every window of the tool, connected to a module on
// COM<comNumber>, and saves a picture of each window (only the window, without the screen
// around it) as <name>.png in the output folder.
class WindowGallery {
public:
    WindowGallery(MainWindow& window, const QDir& output, int comNumber);

    // Every picture in turn; false when a window did not appear (Failures() names them).
    bool TakeAll();
    // Only the main window after the start-up read and with each settings page, saved as
    // <name>-<suffix>.png.
    bool TakeMainWindowAndPages(const QString& suffix);
    const QStringList& Failures() const { return failures_; }

private:
    // Runs `take` while a watchdog answers any message nobody expected, naming it a failure.
    bool Watched(const std::function<void()>& take);
    void ConnectDialogAndReadWindows();
    void SettingsPages();
    void Wizard();
    void TestConsoleAndContextMenu();
    void AboutAndChangePort();
    void StandardBoxes();

    void Trigger(const QString& menuEntry);
    bool Expect(bool shown, const QString& name);
    void Save(QWidget& window, const QString& name);
    // Runs `open`, which opens a modal box and waits for its answer: the box is saved once it
    // has settled and then cancelled, like any further box `open` shows.
    void SaveModal(const QString& name, const std::function<void()>& open);

    MainWindow& window_;
    QDir output_;
    int comNumber_;
    QStringList failures_;
    bool expectingBox_ = false;   // a standard box is about to be saved
    QString suffix_;              // after every picture's name
    bool mainWindowOnly_ = false; // dialogs and boxes are not taken
};

} // namespace gallery
} // namespace mv47
