/*
 * Builds the page for the module's serial line and its active or passive mode, binding three store
 * slots: the baud and format lists as one serial setting, the two options as the passive switch,
 * and the passive address box. Choosing an option shows the address box for passive mode only and
 * moves the red mark to that option. The constructor preselects default entries and then clears
 * every mark, so a fresh page shows no red. Before a write, CheckBeforeWrite refuses when either
 * list has no entry chosen.
 */
#include "pages/SerialChannelPage.h"

#include "core/StoreSlots.h"
#include "link/LinkLists.h"
#include "pages/ChangeMark.h"
#include "pages/PageWidgets.h"
#include "pages/RangeHint.h"
#include "pages/ValueForms.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace mv47 {

namespace {
namespace Texts = PageTexts::SerialChannel;
} // namespace

SerialChannelPage::SerialChannelPage(const ToolServices& services, QWidget* parent)
    : SettingsPage(services, PageDescriptions::SerialChannel(), parent) {
    auto* frame = new QGroupBox(Texts::Frame, this);
    frame->setObjectName(QStringLiteral("Frame1"));

    combo2_ = MakeDropDownList(QStringLiteral("Combo2"), BaudChoices(), frame);
    combo3_ = MakeDropDownList(QStringLiteral("Combo3"), FormatChoices(), frame);
    option1_ = MakeOptionButton(QStringLiteral("Option1"), Texts::ActiveMode, frame);
    option2_ = MakeOptionButton(QStringLiteral("Option2"), Texts::PassiveMode, frame);
    text1_ = MakeCentredEdit(QStringLiteral("Text1"), frame);
    label5_ = MakeCaption(QStringLiteral("Label5"), Texts::PassiveAddress, text1_, frame);
    QLabel* baudCaption = MakeCaption(QString(), Texts::BaudRate, combo2_, frame);
    QLabel* formatCaption = MakeCaption(QString(), Texts::Format, combo3_, frame);

    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(Texts::LineHint, frame), 0, 0, 1, 4);
    grid->addWidget(baudCaption, 1, 0);
    grid->addWidget(combo2_, 1, 1);
    grid->addWidget(formatCaption, 1, 2);
    grid->addWidget(combo3_, 1, 3);
    grid->addWidget(new QLabel(Texts::ModeHint, frame), 2, 0, 1, 4);
    grid->addWidget(option1_, 3, 0, 1, 2);
    grid->addWidget(option2_, 3, 2, 1, 2);
    grid->addWidget(label5_, 4, 2);
    grid->addLayout(WithRangeHint(text1_), 4, 3);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(4, 1); // the room the boxes leave
    AddContent(frame);

    // Both lists feed one slot; the form joins baud and format into a single store text and
    // refuses to take a half choice.
    Bind({Slot::SerialSetting, SerialSettingForm(combo2_, combo3_), Texts::BaudRate});
    Bind({Slot::PassiveMode, OptionPairForm(option1_, option2_), Texts::PassiveMode});
    // The trailing lambda makes the address a write item only while the passive option is checked;
    // std::nullopt leaves the slot's own range in force.
    Bind({Slot::PassiveAddress, BoxForm(text1_, Slot::PassiveAddress), Texts::PassiveAddress,
          std::nullopt, [this] { return option2_->isChecked(); }});
    // toggled also fires with false on the option that loses the check; acting only on true runs
    // OnModeSelected once per change.
    connect(option1_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            OnModeSelected(option1_, option2_);
    });
    connect(option2_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            OnModeSelected(option2_, option1_);
    });

    // Load: 9600 and N,8,1; no mode is chosen yet, so the passive address stays hidden.
    SelectEntry(combo2_, QStringLiteral("9600"));
    // These selections fire the lists' change signals, which mark them red because Bind has
    // already started tracking; SetBrack below clears that.
    SelectEntry(combo3_, QStringLiteral("N,8,1"));
    ShowPassiveAddress(false);
    SetBrack();
}

void SerialChannelPage::OnModeSelected(QRadioButton* selected, QRadioButton* other) {
    ShowPassiveAddress(selected == option2_);
    // The option pair's form does not override TrackChanges, so the page does the marking here,
    // and the option that lost the choice returns to normal.
    MarkChanged(selected);
    ClearMark(other);
}

void SerialChannelPage::ShowPassiveAddress(bool shown) {
    SetShown({label5_, text1_}, shown);
}

bool SerialChannelPage::CheckBeforeWrite() {
    // An index of -1 means no entry is chosen; the serial form would then take nothing and the
    // store would keep its old setting, so the user is warned instead.
    if (combo2_->currentIndex() >= 0 && combo3_->currentIndex() >= 0)
        return true;
    Services().prompts.Warning(Texts::NoLineChoice);
    return false;
}

} // namespace mv47
