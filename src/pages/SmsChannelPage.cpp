/*
 * Builds the page for the SMS security policy: a switch and an identification pattern made of a
 * start position, a length of one to four bytes, and the content as hex digits. The pattern fields
 * show only while the switch is checked, and their rows become write items only then. A label
 * echoes the content cut to the typed length, refreshed on every edit of the length or content
 * box. Before a write, PrepareWrite lowers an out-of-range start position or length to its
 * maximum.
 */
#include "pages/SmsChannelPage.h"

#include "core/StoreSlots.h"
#include "pages/ChangeMark.h"
#include "pages/PageWidgets.h"
#include "pages/RangeHint.h"
#include "pages/ValueForms.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace mv47 {

namespace {

namespace Texts = PageTexts::SmsChannel;

// One character is enough, since the largest length, 4, has one digit.
constexpr int MaxIdLengthChars = 1;
// The identification is one to four bytes long.
constexpr ValueRange IdLengthRange{1, SmsChannelPage::MaxIdLength};
// Matches the content form's own limit, so the box and its validator agree.
constexpr int MaxIdContentChars = 8; // four bytes, two hex digits each

// Lowers the number in the box to `max` when it is above; anything else stays as typed.
void ClampNumber(QLineEdit* edit, int max) {
    bool ok = false;
    const double value = edit->text().trimmed().toDouble(&ok);
    if (ok && value > max)
        edit->setText(QString::number(max));
}

} // namespace

SmsChannelPage::SmsChannelPage(const ToolServices& services, QWidget* parent)
    : SettingsPage(services, PageDescriptions::SmsChannel(), parent) {
    auto* frame = new QGroupBox(Texts::Frame, this);
    frame->setObjectName(QStringLiteral("Frame1"));

    check1_ = MakeCheckBox(QStringLiteral("Check1"), Texts::SecurityPolicy, frame);
    text6_ = MakeCentredEdit(QStringLiteral("Text6"), frame);
    text1_ = MakeCentredEdit(QStringLiteral("Text1"), frame);
    // Works together with the digit validator that BoxForm sets from IdLengthRange.
    text1_->setMaxLength(MaxIdLengthChars);
    text2_ = MakeCentredEdit(QStringLiteral("Text2"), frame);
    text2_->setMaxLength(MaxIdContentChars);
    QLabel* label1 = MakeCaption(QStringLiteral("Label1"), Texts::StartPosition, text6_, frame);
    QLabel* label2 = MakeCaption(QStringLiteral("Label2"), Texts::IdLength, text1_, frame);
    QLabel* label3 = MakeCaption(QStringLiteral("Label3"), Texts::IdContent, text2_, frame);
    QLabel* label4 = MakeCaption(QStringLiteral("Label4"), Texts::IdContentHint, text2_, frame);
    digitsSent_ = new QLabel(frame);
    digitsSent_->setObjectName(QStringLiteral("Label5"));

    auto* grid = new QGridLayout(frame);
    grid->addWidget(check1_, 0, 0, 1, 3);
    grid->addWidget(label1, 1, 0);
    grid->addLayout(WithRangeHint(text6_), 1, 1);
    grid->addWidget(label2, 2, 0);
    grid->addLayout(WithRangeHint(text1_), 2, 1);
    grid->addWidget(label3, 3, 0);
    grid->addWidget(text2_, 3, 1);
    grid->addWidget(label4, 3, 2);
    grid->addWidget(digitsSent_, 4, 1, 1, 2);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(3, 1); // the room the boxes leave
    AddContent(frame);
    // The switch itself is not in this list, so it stays visible while the pattern hides.
    patternFields_ = {label1, text6_, label2, text1_, label3, text2_, label4, digitsSent_};

    // Used as the write condition for all three pattern rows, so an unchecked policy writes only
    // the switch.
    const auto patternOnly = [this] { return check1_->isChecked(); };
    Bind({Slot::SmsSecurity, SwitchForm(check1_), Texts::SecurityPolicy});
    Bind({Slot::SmsIdStart, BoxForm(text6_, Slot::SmsIdStart), Texts::StartPosition, std::nullopt,
          patternOnly});
    Bind({Slot::SmsIdLength, BoxForm(text1_, Slot::SmsIdLength, IdLengthRange), Texts::IdLength,
          IdLengthRange, patternOnly});
    Bind({Slot::SmsIdContent, IdentificationContentForm(text2_), Texts::IdContent, std::nullopt,
          patternOnly});
    connect(check1_, &QCheckBox::toggled, this, [this] {
        ShowPatternFields();
        MarkChanged(check1_);
    });
    // The label depends on both boxes, e.g. content "41424344" with length "2" shows "4142".
    for (QLineEdit* edit : {text1_, text2_})
        connect(edit, &QLineEdit::textChanged, this, &SmsChannelPage::ShowDigitsSent);
    // Sets the initial visibility and label before any fill.
    ShowPatternFields();
    ShowDigitsSent();
}

void SmsChannelPage::ShowDigitsSent() {
    digitsSent_->setText(Texts::DigitsSent(IdentificationContent(text2_->text(), text1_->text())));
}

void SmsChannelPage::ShowPatternFields() {
    SetShown(patternFields_, check1_->isChecked());
}

void SmsChannelPage::AfterFill() {
    // A fill can change the switch, so visibility is recomputed.
    ShowPatternFields();
}

void SmsChannelPage::PrepareWrite() {
    // Unchecked, the pattern rows are not written, so their texts are left as typed.
    if (!check1_->isChecked())
        return;
    // With the one-digit length box, a length of 5 to 9 becomes 4; a start position of "300"
    // becomes "255".
    ClampNumber(text6_, MaxStartPosition);
    ClampNumber(text1_, MaxIdLength);
}

} // namespace mv47
