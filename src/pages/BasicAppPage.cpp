#include "pages/BasicAppPage.h"

#include "core/StoreSlots.h"
#include "pages/PageWidgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace mv47 {

namespace {

namespace Texts = PageTexts::BasicApp;

struct Function {
    const char* name; // object name of the check box
    const QString& caption;
    int slot;
    const char* id;
};

// In page order, which is also the order of the query and of the write.
const Function Functions[] = {
    {"Check1", Texts::BalanceEnquiry, Slot::BalanceEnquiry, "000F09"},
    {"Check2", Texts::LoopbackTest, Slot::LoopbackTest, "000F0C"},
    {"Check3", Texts::RemoteSmsChange, Slot::RemoteSmsChange, "000F0A"},
    {"Check4", Texts::RemoteGprsChange, Slot::RemoteGprsChange, "000F0B"},
};

} // namespace

BasicAppPage::BasicAppPage(const ToolServices& services, QWidget* parent)
    : SettingsPage(services, PageDescriptions::BasicApp(), parent) {
    auto* frame = new QGroupBox(Texts::Frame, this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* column = new QVBoxLayout(frame);
    for (size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i] = MakeCheckBox(QLatin1String(Functions[i].name), Functions[i].caption, frame);
        column->addWidget(boxes_[i]);
        TrackChanges(boxes_[i]);
    }
    // Shown for the record only: it takes no part in queries or writes.
    QCheckBox* powerSaving = MakeCheckBox(QStringLiteral("Check5"), Texts::PowerSaving, frame);
    powerSaving->setEnabled(false);
    column->addWidget(powerSaving);
    column->addStretch();
    AddContent(frame);
}

void BasicAppPage::FillFromStore() {
    for (size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setChecked(State().ParamStore[Functions[i].slot] == OnText);
}

QStringList BasicAppPage::QueryIdentifiers() const {
    QStringList ids;
    for (const Function& function : Functions)
        ids << QLatin1String(function.id);
    return ids;
}

QList<WriteItem> BasicAppPage::WriteItems() {
    QList<WriteItem> items;
    for (size_t i = 0; i < boxes_.size(); ++i) {
        const bool on = boxes_[i]->isChecked();
        items.append({QLatin1String(Functions[i].id),
                      on ? QStringLiteral("1") : QStringLiteral("0"), Functions[i].slot,
                      on ? OnText : OffText});
    }
    return items;
}

QList<QWidget*> BasicAppPage::EditableControls() const {
    return {boxes_.begin(), boxes_.end()};
}

} // namespace mv47
