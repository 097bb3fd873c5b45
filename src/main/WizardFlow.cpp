/*
 * Drives the setup wizard across its three windows. Each window is built on first request, and its
 * buttons are wired to steps here; showing a window is left to whoever handles WindowToShow.
 * Finish checks both entry windows, takes the write items into the store and the job, and saves
 * the current file when a save command was given. It starts the write only when the link is open,
 * and a failed write job is passed on as WriteGaveUp.
 */
#include "main/WizardFlow.h"

#include "link/LinkTexts.h"
#include "link/WriteList.h"
#include "main/WizardIntroPage.h"
#include "main/WizardModePage.h"
#include "main/WizardServerPage.h"
#include "main/WizardTexts.h"

namespace mv47 {

namespace {

// Deletes a window that no one adopted; an adopted one belongs to its parent.
void DeleteIfUnadopted(QWidget* window) {
    // form5_ to form7_ are QPointers, so a window already destroyed reads as null and is skipped;
    // a window that has a parent is left to that parent.
    if (window != nullptr && window->parent() == nullptr)
        delete window;
}

} // namespace

WizardFlow::WizardFlow(const ToolServices& services, std::function<bool()> saveCommand,
                       QObject* parent)
    : QObject(parent), services_(services), saveCommand_(std::move(saveCommand)), job_(services) {
    // The main window listens to WriteGaveUp to hide its wait box when the job fails.
    connect(&job_.Job(), &LinkJob::Failed, this, &WizardFlow::WriteGaveUp);
}

WizardFlow::~WizardFlow() {
    DeleteIfUnadopted(form5_);
    DeleteIfUnadopted(form6_);
    DeleteIfUnadopted(form7_);
}

WizardIntroPage* WizardFlow::Form5() {
    if (!form5_) {
        form5_ = new WizardIntroPage;
        connect(form5_, &WizardIntroPage::NextRequested, this, &WizardFlow::OnIntroNext);
    }
    return form5_;
}

WizardModePage* WizardFlow::Form6() {
    if (!form6_) {
        form6_ = new WizardModePage(services_.state);
        // Going back only shows Form5 again; Form6 keeps its entries.
        connect(form6_, &WizardModePage::BackRequested, this, [this] { Show(Form5()); });
        connect(form6_, &WizardModePage::NextRequested, this, &WizardFlow::OnModeNext);
    }
    return form6_;
}

WizardServerPage* WizardFlow::Form7() {
    if (!form7_) {
        form7_ = new WizardServerPage(services_.state);
        connect(form7_, &WizardServerPage::BackRequested, this, [this] { Show(Form6()); });
        connect(form7_, &WizardServerPage::FinishRequested, this, &WizardFlow::Finish);
    }
    return form7_;
}

void WizardFlow::Start() {
    Show(Form5());
}

void WizardFlow::Show(QWidget* window) {
    Q_EMIT WindowToShow(window);
}

void WizardFlow::OnIntroNext() {
    // Form6 is refilled from the store each time Form5's 下一步 is pressed, before it is shown.
    Form6()->ShowData();
    Show(Form6());
}

void WizardFlow::OnModeNext() {
    // On a failed check the warning is shown and Form7 is neither filled nor shown.
    if (const std::optional<QString> failed = Form6()->Problem()) {
        services_.prompts.Warning(*failed);
        return;
    }
    Form7()->ShowData();
    Show(Form7());
}

void WizardFlow::Finish() {
    if (const std::optional<QString> failed = Form7()->Problem()) {
        services_.prompts.Warning(*failed);
        return;
    }
    // Form6 may have changed since its "下一步" (its window stays reachable, and a file opened
    // meanwhile refills it), so its entries are checked again before anything is taken.
    if (Form6()->Problem()) {
        services_.prompts.Warning(WizardTexts::EntriesFaulty);
        return;
    }
    // Form6's items come before Form7's, and this sets the write order.
    const QList<WriteItem> items = Form6()->WriteItems() + Form7()->WriteItems();
    // The values go into the store before the save below, so the saved file holds them.
    TakeWrittenValues(services_.state, items);
    job_.SetItems(items);
    // The save runs only with a current file and a given command; its result only changes the
    // wording of the offline notice.
    const bool savedToFile =
        !services_.state.CurrentFile.isEmpty() && saveCommand_ && saveCommand_();
    // With the port closed, the items stay set on the job and only the notice is shown.
    if (services_.link.IsOpen())
        job_.Start();
    else
        services_.prompts.Message(LinkTexts::OfflineWriteNotice(savedToFile));
}

} // namespace mv47
