#include "BenchTool.h"

#include "link/ConnectTexts.h"
#include "link/LinkLists.h"
#include "link/ModuleSearch.h"
#include "linkui/ConnectDialog.h"
#include "main/ToolWiring.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <sys/resource.h>

namespace mv47::bench {

namespace {

constexpr int LookEveryMs = 10;
constexpr int DialogTimeoutMs = 10000;

bool Choose(QWidget& dialog, const char* list, const QString& entry) {
    auto* combo = dialog.findChild<QComboBox*>(QLatin1String(list));
    const int index = combo ? combo->findText(entry) : -1;
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    return true;
}

} // namespace

BenchTool::BenchTool(LinkPace pace) {
    QObject::connect(&session_, &LinkSession::CurrentChanged, [this] {
        LinkJob* job = session_.Current();
        const JobKind kind = job == nullptr                     ? JobKind::None
                             : dynamic_cast<ModuleSearch*>(job) ? JobKind::Search
                                                                : JobKind::Other;
        changes_.push_back({timed_.NowNs(), kind, CpuMs()});
        if (onChange_)
            onChange_();
    });
    WireTool(window_);
    // The switch is kept per user: it is set whichever way the last run left it.
    window_.findChild<QAction*>(QStringLiteral("sFastLink"))->setChecked(pace == LinkPace::Fast);
    window_.show();
}

BenchTool::~BenchTool() {
    // A job the window still holds leaves the link as the window goes, after the notes of job
    // changes are gone.
    QObject::disconnect(&session_, &LinkSession::CurrentChanged, nullptr, nullptr);
    link_.ClosePort();
}

qint64 BenchTool::Connect(const QString& port, const QString& baud, const QString& format) {
    ConnectDialog* dialog = WaitForConnectDialog();
    if (dialog == nullptr || !Choose(*dialog, "Combo1", port) || !Choose(*dialog, "Combo2", baud) ||
        !Choose(*dialog, "Combo3", format))
        return -1;
    const qint64 clickNs = timed_.NowNs();
    dialog->findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
    return clickNs;
}

bool BenchTool::RunUntil(const std::function<bool()>& done, int timeoutMs) {
    if (done())
        return true;
    // Looked at only when the link's job changes, once the change has been dealt with (a job's
    // end is reported after it leaves the link): a timer of the benchmark's own would wake the
    // event loop between the tool's timers and shift when they fire.
    QEventLoop loop;
    bool met = false;
    onChange_ = [&] {
        QMetaObject::invokeMethod(
            &loop,
            [&] {
                if (!met && done()) {
                    met = true;
                    loop.quit();
                }
            },
            Qt::QueuedConnection);
    };
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    onChange_ = nullptr;
    return met;
}

ConnectDialog* BenchTool::WaitForConnectDialog() {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < DialogTimeoutMs) {
        auto* dialog = window_.findChild<ConnectDialog*>(QStringLiteral("Form1"));
        if (dialog != nullptr && dialog->isVisible())
            return dialog;
        QCoreApplication::processEvents(QEventLoop::AllEvents, LookEveryMs);
    }
    return nullptr;
}

const BenchTool::JobChange* BenchTool::FirstChangeTo(JobKind kind, qint64 fromNs) const {
    for (const JobChange& change : changes_)
        if (change.atNs >= fromNs && change.now == kind)
            return &change;
    return nullptr;
}

const BenchTool::JobChange* BenchTool::FirstChangeFrom(JobKind kind, qint64 fromNs) const {
    const JobChange* to = FirstChangeTo(kind, fromNs);
    if (to == nullptr)
        return nullptr;
    for (const JobChange& change : changes_)
        if (change.atNs >= to->atNs && change.now != kind)
            return &change;
    return nullptr;
}

QString BenchTool::LinkPanelText() const {
    return window_.PanelText(StatusPanelLink);
}

bool BenchTool::ReadDone() const {
    return window_.PanelText(StatusPanelSource) == ConnectTexts::SourceModule;
}

double CpuMs() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

long PeakRssKb() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace mv47::bench
