#include "pages/SerialChannelPage.h"

#include "core/StoreSlots.h"
#include "link/LinkLists.h"
#include "pages/ChangeMark.h"
#include "pages/PageWidgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace mv47 {

namespace {

namespace Texts = PageTexts::SerialChannel;

// The store text of 000E00 is the baud rate as six digits, directly followed by the format.
constexpr int BaudDigits = 6;
constexpr int MaxFormatChars = 10;

QString SixDigitBaud(const QString& baud) {
    return baud.rightJustified(BaudDigits, QLatin1Char('0'));
}

// "009600" gives "9600".
QString BaudWithoutLeadingZeros(QStringView digits) {
    qsizetype zeros = 0;
    while (zeros < digits.size() && digits.at(zeros) == QLatin1Char('0'))
        ++zeros;
    return digits.mid(zeros).toString();
}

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
    grid->addWidget(text1_, 4, 3);
    grid->setRowStretch(5, 1);
    AddContent(frame);

    TrackChanges(combo2_);
    TrackChanges(combo3_);
    TrackChanges(text1_);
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
    SelectEntry(combo3_, QStringLiteral("N,8,1"));
    ShowPassiveAddress(false);
    SetBrack();
}

void SerialChannelPage::OnModeSelected(QRadioButton* selected, QRadioButton* other) {
    ShowPassiveAddress(selected == option2_);
    MarkChanged(selected);
    ClearMark(other);
}

void SerialChannelPage::ShowPassiveAddress(bool shown) {
    SetShown({label5_, text1_}, shown);
}

void SerialChannelPage::FillFromStore() {
    const TextTable& store = State().ParamStore;
    const QString& setting = store[Slot::SerialSetting];
    SelectEntry(combo2_, BaudWithoutLeadingZeros(QStringView(setting).left(BaudDigits)));
    SelectEntry(combo3_, setting.mid(BaudDigits, MaxFormatChars));
    const QString& passive = store[Slot::PassiveMode];
    if (passive == OnText) {
        option2_->setChecked(true);
        text1_->setText(store[Slot::PassiveAddress]);
    } else if (passive == OffText) {
        option1_->setChecked(true);
    }
}

QStringList SerialChannelPage::QueryIdentifiers() const {
    return {QStringLiteral("000E00"), QStringLiteral("000E01"), QStringLiteral("000E02")};
}

bool SerialChannelPage::CheckBeforeWrite() {
    if (combo2_->currentIndex() >= 0 && combo3_->currentIndex() >= 0)
        return true;
    Services().prompts.Message(Texts::NoLineChoice);
    return false;
}

QList<WriteItem> SerialChannelPage::WriteItems() {
    const QString baud6 = SixDigitBaud(combo2_->currentText());
    const QString format = combo3_->currentText();
    QList<WriteItem> items{{QStringLiteral("000E00"), baud6 + QLatin1Char(',') + format,
                            Slot::SerialSetting, baud6 + format}};
    if (option2_->isChecked()) {
        items.append({QStringLiteral("000E01"), QStringLiteral("1"), Slot::PassiveMode, OnText});
        items.append(
            {QStringLiteral("000E02"), text1_->text(), Slot::PassiveAddress, text1_->text()});
    } else {
        items.append({QStringLiteral("000E01"), QStringLiteral("0"), Slot::PassiveMode, OffText});
    }
    return items;
}

QList<QWidget*> SerialChannelPage::EditableControls() const {
    return {combo2_, combo3_, option1_, option2_, text1_};
}

} // namespace mv47
