#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace mv47 {

// The child windows of the main window, by the name the system gives them ("Form4", "Form8",
// ...). A window is registered once with the way to build it; it is created on first use, lives
// in the multiple-document area in a scroll area (PageScroller) and is shown maximised. Closing a
// kept window only hides it, so its contents and timers survive; a window registered as destroyed
// on close (the test console) is built afresh on its next use. Every show and every activation
// refreshes the window.
class ChildWindows : public QObject {
    Q_OBJECT
public:
    enum class OnClose { Hide, Destroy };

    struct Recipe {
        std::function<QWidget*()> create;          // builds the window (unparented)
        std::function<void(QWidget&)> onActivated; // its refresh, usually UpdataChange; optional
        OnClose onClose = OnClose::Hide;
    };

    explicit ChildWindows(QMdiArea& area, QObject* parent = nullptr);

    // Registers or replaces the way to build `name`. A window already built stays as it is.
    void Register(const QString& name, Recipe recipe);

    // The window, built (hidden) when it does not exist yet; null for an unregistered name.
    QWidget* Get(const QString& name);
    // The window when it exists, without building it.
    QWidget* Find(const QString& name) const;
    template <class Window> Window* Get(const QString& name) {
        return qobject_cast<Window*>(Get(name));
    }

    // Builds the window when needed, shows it maximised in front and refreshes it. Null for an
    // unregistered name (a window still to come): nothing happens then.
    QWidget* Show(const QString& name);
    // Hides the window as a close would; the window stays built.
    void Hide(const QString& name);

    QMdiSubWindow* SubWindowOf(const QString& name) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString NameOf(const QObject* frame) const;
    void Refresh(const QString& name);
    void OnSubWindowActivated(QMdiSubWindow* frame);

    QMdiArea& area_;
    QHash<QString, Recipe> recipes_;
    QHash<QString, QPointer<QMdiSubWindow>> frames_;
    QPointer<QMdiSubWindow> lastActivated_; // the application losing and regaining the focus
                                            // is no activation among the child windows
    bool showing_ = false;
};

} // namespace mv47

namespace mv47::ChildName {
inline const QString Overview = QStringLiteral("Form4");
inline const QString SetupWizard = QStringLiteral("Form5"); // first page of the wizard
inline const QString AddressMode = QStringLiteral("Form8");
inline const QString BasicApplication = QStringLiteral("Form9");
inline const QString SerialChannel = QStringLiteral("Form10");
inline const QString GprsChannel = QStringLiteral("Form11");
inline const QString SmsChannel = QStringLiteral("Form12");
inline const QString TestConsole = QStringLiteral("Form13");
inline const QString Journal = QStringLiteral("JournalWindow");
inline const QString Provisioning = QStringLiteral("ProvisioningWindow");
} // namespace mv47::ChildName
