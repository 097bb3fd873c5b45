#include "pages/BasicAppPage.h"

#include "core/StoreSlots.h"
#include "pages/PageWidgets.h"
#include "pages/ValueForms.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace mv47 {

namespace {

namespace Texts = PageTexts::BasicApp;

struct Function {
    const char* name; // object name of the check box
    const UiText& caption;
    int slot;
};

// In page order, which is also the order of the query and of the write; the item order differs
// ("回测测试" is item 0C, second here).
const Function Functions[] = {
    {"Check1", Texts::BalanceEnquiry, Slot::BalanceEnquiry},
    {"Check2", Texts::LoopbackTest, Slot::LoopbackTest},
    {"Check3", Texts::RemoteSmsChange, Slot::RemoteSmsChange},
    {"Check4", Texts::RemoteGprsChange, Slot::RemoteGprsChange},
};

} // namespace

BasicAppPage::BasicAppPage(const ToolServices& services, QWidget* parent)
    : SettingsPage(services, PageDescriptions::BasicApp(), parent) {
    auto* frame = new QGroupBox(Texts::Frame, this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* column = new QVBoxLayout(frame);
    for (const Function& function : Functions) {
        QCheckBox* box = MakeCheckBox(QLatin1String(function.name), function.caption, frame);
        column->addWidget(box);
        Bind({function.slot, SwitchForm(box), function.caption});
    }
    // Shown for the record only: it takes no part in queries or writes.
    QCheckBox* powerSaving = MakeCheckBox(QStringLiteral("Check5"), Texts::PowerSaving, frame);
    powerSaving->setEnabled(false);
    column->addWidget(powerSaving);
    column->addStretch();
    AddContent(frame);
}

} // namespace mv47
