#include "pages/SmsChannelPage.h"

#include "core/StoreSlots.h"
#include "pages/ChangeMark.h"
#include "pages/PageWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace mv47 {

namespace {

namespace Texts = PageTexts::SmsChannel;

constexpr int MaxIdLengthChars = 1;
constexpr int MaxIdContentChars = 8; // four bytes, two hex digits each

// Lowers the number in the box to `max` when it is above; anything else stays as typed.
void ClampNumber(QLineEdit* edit, int max) {
    bool ok = false;
    const double value = edit->text().trimmed().toDouble(&ok);
    if (ok && value > max)
        edit->setText(QString::number(max));
}

} // namespace

QString IdentificationContent(const QString& content, const QString& lengthText) {
    bool ok = false;
    const int length = lengthText.trimmed().toInt(&ok);
    if (!ok || length < 0)
        return content;
    return content.left(2 * length);
}

SmsChannelPage::SmsChannelPage(const ToolServices& services, QWidget* parent)
    : SettingsPage(services, PageDescriptions::SmsChannel(), parent) {
    auto* frame = new QGroupBox(Texts::Frame, this);
    frame->setObjectName(QStringLiteral("Frame1"));

    check1_ = MakeCheckBox(QStringLiteral("Check1"), Texts::SecurityPolicy, frame);
    text6_ = MakeCentredEdit(QStringLiteral("Text6"), frame);
    text1_ = MakeCentredEdit(QStringLiteral("Text1"), frame);
    text1_->setMaxLength(MaxIdLengthChars);
    text2_ = MakeCentredEdit(QStringLiteral("Text2"), frame);
    text2_->setMaxLength(MaxIdContentChars);
    QLabel* label1 = MakeCaption(QStringLiteral("Label1"), Texts::StartPosition, text6_, frame);
    QLabel* label2 = MakeCaption(QStringLiteral("Label2"), Texts::IdLength, text1_, frame);
    QLabel* label3 = MakeCaption(QStringLiteral("Label3"), Texts::IdContent, text2_, frame);
    QLabel* label4 = MakeCaption(QStringLiteral("Label4"), Texts::IdContentHint, text2_, frame);

    auto* grid = new QGridLayout(frame);
    grid->addWidget(check1_, 0, 0, 1, 3);
    grid->addWidget(label1, 1, 0);
    grid->addWidget(text6_, 1, 1);
    grid->addWidget(label2, 2, 0);
    grid->addWidget(text1_, 2, 1);
    grid->addWidget(label3, 3, 0);
    grid->addWidget(text2_, 3, 1);
    grid->addWidget(label4, 3, 2);
    grid->setRowStretch(4, 1);
    AddContent(frame);
    patternFields_ = {label1, text6_, label2, text1_, label3, text2_, label4};

    for (QLineEdit* edit : {text6_, text1_, text2_})
        TrackChanges(edit);
    connect(check1_, &QCheckBox::toggled, this, [this] {
        ShowPatternFields();
        MarkChanged(check1_);
    });
    ShowPatternFields();
}

void SmsChannelPage::ShowPatternFields() {
    SetShown(patternFields_, check1_->isChecked());
}

void SmsChannelPage::FillFromStore() {
    const TextTable& store = State().ParamStore;
    const bool on = store[Slot::SmsSecurity] == OnText;
    check1_->setChecked(on);
    if (on) {
        text6_->setText(store[Slot::SmsIdStart]);
        text1_->setText(store[Slot::SmsIdLength]);
        text2_->setText(IdentificationContent(store[Slot::SmsIdContent], store[Slot::SmsIdLength]));
    }
    ShowPatternFields();
}

QStringList SmsChannelPage::QueryIdentifiers() const {
    return {QStringLiteral("000451"), QStringLiteral("000452"), QStringLiteral("000453"),
            QStringLiteral("000454")};
}

QList<WriteItem> SmsChannelPage::WriteItems() {
    if (!check1_->isChecked())
        return {{QStringLiteral("000451"), QStringLiteral("0"), Slot::SmsSecurity, OffText}};

    ClampNumber(text6_, MaxStartPosition);
    ClampNumber(text1_, MaxIdLength);
    const QString content = IdentificationContent(text2_->text(), text1_->text());
    return {
        {QStringLiteral("000451"), QStringLiteral("1"), Slot::SmsSecurity, OnText},
        {QStringLiteral("000452"), text6_->text(), Slot::SmsIdStart, text6_->text()},
        {QStringLiteral("000453"), text1_->text(), Slot::SmsIdLength, text1_->text()},
        {QStringLiteral("000454"), content, Slot::SmsIdContent, content},
    };
}

QList<QWidget*> SmsChannelPage::EditableControls() const {
    return {check1_, text1_, text2_, text6_};
}

} // namespace mv47
