#include "main/SetAll.h"

#include "link/WriteItemSender.h"
#include "link/WriteList.h"
#include "main/ChildWindows.h"
#include "main/SetAllRows.h"
#include "pages/PageTexts.h"
#include "pages/SettingsPage.h"

namespace mv47 {

SetAll::SetAll(const ToolServices& services, SetAllHooks hooks)
    : services_(services), hooks_(std::move(hooks)),
      job_(services, TaskCode::SetAllWrite, Timing,
           {.sendItem = [this](int index) { return SendItem(index); },
            .onDone = [this] { Call(hooks_.hideWaitBox); },
            .onFailed = [this] { GiveUp(); }}) {}

void SetAll::Run() {
    // The shared lists are about to be rebuilt: no other job may go on walking them.
    services_.session.Halt();
    BuildSetAllList();
    if (!services_.link.IsOpen())
        return; // offline: the store, the file and the colours took the edits; nothing to report
    services_.state.RepowerPending = true;
    job_.Start();
    Call(hooks_.showWaitBox);
}

void SetAll::BuildSetAllList() {
    TextTable& store = services_.state.ParamStore;
    QList<WriteItem> items;
    for (const SetAllRow& row : SetAllRows()) {
        if (SettingsPage* page = Page(row.page)) {
            if (const std::optional<QString> taken = row.take({*page, store, services_.prompts}))
                store[row.slot] = *taken;
        }
        items.append({row.id, store[row.slot], WriteItem::NoSlot, QString()});
    }
    TakeWriteList(services_.state, items);
    if (hooks_.saveParamFile)
        hooks_.saveParamFile();
    for (const QString& name :
         {ChildName::AddressMode, ChildName::BasicApplication, ChildName::SerialChannel,
          ChildName::GprsChannel, ChildName::SmsChannel}) {
        if (SettingsPage* page = Page(name))
            page->SetBrack();
    }
}

SettingsPage* SetAll::Page(const QString& formName) const {
    return hooks_.page ? hooks_.page(formName) : nullptr;
}

bool SetAll::SendItem(int index) {
    if (SendWriteItem(services_, index))
        return true;
    Call(hooks_.hideWaitBox); // the write ends at a value too long for a frame
    return false;
}

void SetAll::GiveUp() {
    Call(hooks_.hideWaitBox);
    services_.prompts.Message(PageTexts::SetFailed);
}

void SetAll::Call(const std::function<void()>& hook) {
    if (hook)
        hook();
}

} // namespace mv47
