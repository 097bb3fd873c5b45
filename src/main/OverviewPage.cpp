#include "main/OverviewPage.h"

#include "core/StoreSlots.h"
#include "main/ClickFilter.h"
#include "main/MainTexts.h"
#include "pages/ApplicationModeFields.h"
#include "protocol/CommandFrame.h"
#include "protocol/ParamText.h"
#include "protocol/SerialSettingText.h"
#include "protocol/ServerType.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

namespace mv47 {

namespace {

const QColor ValueColour(0, 192, 0);
constexpr int TextPadding = 8; // the line edit's own margins around its text

// The boxes that only some settings show, each with its caption.
constexpr int ConditionalBoxes[] = {32, 4, 5, 6, 7, 33, 18, 20, 21, 22, 25, 26, 27, 28, 29, 30, 31};

QGroupBox* AddFrame(QVBoxLayout* page, const QString& name, const QString& title,
                    QGridLayout*& grid) {
    auto* frame = new QGroupBox(title);
    frame->setObjectName(name);
    grid = new QGridLayout(frame);
    page->addWidget(frame);
    return frame;
}

// Every value shows whole: the box widens to its text (the page scrolls where the window is too
// narrow), and the tool tip repeats it.
void ShowWholeValues(QLineEdit* box) {
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        box->setToolTip(text);
        QStyleOptionFrame frame;
        frame.initFrom(box);
        const QSize needed = box->style()->sizeFromContents(
            QStyle::CT_LineEdit, &frame,
            QSize(box->fontMetrics().horizontalAdvance(text) + TextPadding, box->height()), box);
        box->setMinimumWidth(needed.width());
    });
}

} // namespace

OverviewPage::OverviewPage(ToolServices& services, QWidget* parent)
    : QWidget(parent), services_(services) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(MainTexts::Overview);

    auto* page = new QVBoxLayout(this);
    QGridLayout* grid = nullptr;
    AddFrame(page, QStringLiteral("Frame1"), MainTexts::VersionFrame, grid);
    BuildVersionFrame(grid);
    AddFrame(page, QStringLiteral("Frame2"), MainTexts::ApplicationFrame, grid);
    BuildApplicationFrame(grid);
    AddFrame(page, QStringLiteral("Frame3"), MainTexts::ChannelFrame, grid);
    BuildChannelFrame(grid);
    page->addStretch();

    rows_[1].box->setText(MainTexts::SoftwareVersion);
    rows_[12].box->setText(OffText);
    for (int box : ConditionalBoxes)
        SetShown(box, false);

    // Whatever changes a value, an answer after the start-up read included, shows at once.
    connect(&services_.state.Params, &ParameterModel::valueChanged, this,
            &OverviewPage::UpdataChange);

    auto* clicks = new ClickFilter(this);
    clicks->Watch(rows_[2].caption);
    connect(clicks, &ClickFilter::Clicked, this,
            [this] { services_.link.SendFrame(MakeVersionCaptionCommand()); });
}

void OverviewPage::AddRow(QGridLayout* grid, int row, int column, int box, const QString& caption) {
    auto* label = new QLabel(caption);
    label->setObjectName(QStringLiteral("Label%1").arg(++labelCount_));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* edit = new QLineEdit;
    edit->setObjectName(QStringLiteral("Text%1").arg(box));
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignCenter);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, ValueColour);
    edit->setPalette(palette);
    label->setBuddy(edit);
    ShowWholeValues(edit);
    grid->addWidget(label, row, column);
    grid->addWidget(edit, row, column + 1);
    rows_[box] = {label, edit};
}

void OverviewPage::BuildVersionFrame(QGridLayout* grid) {
    AddRow(grid, 0, 0, 1, MainTexts::SoftwareVersionCaption);
    AddRow(grid, 0, 2, 2, MainTexts::ModuleVersionCaption);
}

void OverviewPage::BuildApplicationFrame(QGridLayout* grid) {
    AddRow(grid, 0, 0, 3, MainTexts::AddressModeCaption);
    // The groups of the mode share the place right of the mode; at most one is shown.
    auto* modeArea = new QWidget;
    auto* modeGrid = new QGridLayout(modeArea);
    modeGrid->setContentsMargins(0, 0, 0, 0);
    AddRow(modeGrid, 0, 0, 32, MainTexts::TargetAddressCaption);
    AddRow(modeGrid, 0, 0, 4, MainTexts::AddressTypeCaption);
    AddRow(modeGrid, 0, 2, 5, MainTexts::AddressLengthCaption);
    AddRow(modeGrid, 1, 0, 6, MainTexts::StartPositionCaption);
    AddRow(modeGrid, 1, 2, 7, MainTexts::GroupMaximumCaption);
    AddRow(modeGrid, 0, 0, 33, MainTexts::DefaultPhoneCaption);
    grid->addWidget(modeArea, 0, 2, 2, 4, Qt::AlignLeft | Qt::AlignTop);
    AddRow(grid, 2, 0, 8, MainTexts::BalanceEnquiryCaption);
    AddRow(grid, 2, 2, 9, MainTexts::LoopbackTestCaption);
    AddRow(grid, 3, 0, 10, MainTexts::RemoteSmsChangeCaption);
    AddRow(grid, 3, 2, 11, MainTexts::RemoteGprsChangeCaption);
    AddRow(grid, 4, 0, 12, MainTexts::PowerSavingCaption);
}

void OverviewPage::AddRowName(QGridLayout* grid, int row, const QString& name) {
    auto* label = new QLabel(name);
    label->setObjectName(QStringLiteral("Label%1").arg(++labelCount_));
    grid->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
}

void OverviewPage::BuildChannelFrame(QGridLayout* grid) {
    AddRowName(grid, 0, MainTexts::SerialChannel);
    AddRow(grid, 0, 1, 15, MainTexts::BaudRateCaption);
    AddRow(grid, 0, 3, 16, MainTexts::FrameFormatCaption);
    AddRow(grid, 0, 5, 17, MainTexts::PassiveActiveCaption);
    AddRow(grid, 0, 7, 18, MainTexts::PassiveAddressCaption);

    AddRowName(grid, 1, MainTexts::SmsChannel);
    AddRow(grid, 1, 1, 19, MainTexts::SmsSecurityCaption);
    AddRow(grid, 1, 3, 20, MainTexts::SmsIdStartCaption);
    AddRow(grid, 1, 5, 21, MainTexts::SmsIdLengthCaption);
    AddRow(grid, 1, 7, 22, MainTexts::SmsIdContentCaption);

    AddRowName(grid, 2, MainTexts::GprsChannel);
    AddRow(grid, 2, 1, 23, MainTexts::IdentityAddressCaption);
    AddRow(grid, 2, 3, 24, MainTexts::ServerTypeCaption);
    AddRow(grid, 2, 5, 25, MainTexts::ChannelModeCaption);
    AddRow(grid, 2, 7, 26, MainTexts::MainIpCaption);
    AddRow(grid, 3, 1, 27, MainTexts::MainPortCaption);
    AddRow(grid, 3, 3, 28, MainTexts::MainDomainCaption);
    AddRow(grid, 3, 5, 29, MainTexts::BackupIpCaption);
    AddRow(grid, 3, 7, 30, MainTexts::BackupPortCaption);
    AddRow(grid, 4, 1, 31, MainTexts::BackupDomainCaption);
}

void OverviewPage::SetShown(int box, bool shown) {
    rows_[box].caption->setVisible(shown);
    rows_[box].box->setVisible(shown);
}

void OverviewPage::Fill(int box, int slot) {
    rows_[box].box->setText(ParamText(services_.state.Params, slot));
}

void OverviewPage::ShowAndFill(int box, int slot) {
    toShow_.set(size_t(box));
    Fill(box, slot);
}

void OverviewPage::UpdataChange() {
    toShow_.reset();
    Fill(2, Slot::ModuleVersion);
    FillApplicationMode();
    Fill(8, Slot::BalanceEnquiry);
    Fill(9, Slot::LoopbackTest);
    Fill(10, Slot::RemoteSmsChange);
    Fill(11, Slot::RemoteGprsChange);
    Fill(12, Slot::PowerSaving);
    FillSerialRow();
    FillSmsRow();
    FillGprsRow();
    // Shown and hidden once, at the end: a row that stays is not hidden and shown again, which
    // would lay the page out anew for each (the start-up read refreshes it after every answer).
    for (int box : ConditionalBoxes)
        SetShown(box, toShow_.test(size_t(box)));
}

void OverviewPage::FillApplicationMode() {
    Fill(3, Slot::ApplicationMode);
    switch (FieldsOfMode(services_.state.Params.Number(Slot::ApplicationMode))) {
    case ModeFields::TargetAddress:
        ShowAndFill(32, Slot::TargetAddress);
        break;
    case ModeFields::SmartAddress:
        ShowAndFill(4, Slot::AddressType);
        ShowAndFill(5, Slot::AddressLength);
        ShowAndFill(6, Slot::StartPosition);
        ShowAndFill(7, Slot::GroupMaximum);
        break;
    case ModeFields::DefaultPhone:
        ShowAndFill(33, Slot::DefaultPhone);
        break;
    case ModeFields::None:
        break;
    }
}

void OverviewPage::FillSerialRow() {
    const SerialSettingParts setting =
        SplitSerialSetting(ParamText(services_.state.Params, Slot::SerialSetting));
    if (!setting.baud.isEmpty())
        rows_[15].box->setText(setting.baud);
    rows_[16].box->setText(setting.format);

    const std::optional<quint32> passive = services_.state.Params.Number(Slot::PassiveMode);
    if (passive && *passive != 0) {
        rows_[17].box->setText(MainTexts::PassiveModeText);
        ShowAndFill(18, Slot::PassiveAddress);
    } else if (passive) {
        rows_[17].box->setText(MainTexts::ActiveModeText);
    }
}

void OverviewPage::FillSmsRow() {
    Fill(19, Slot::SmsSecurity);
    if (services_.state.Params.Number(Slot::SmsSecurity).value_or(0) == 0)
        return;
    ShowAndFill(20, Slot::SmsIdStart);
    ShowAndFill(21, Slot::SmsIdLength);
    toShow_.set(22);
    if (const std::optional<quint32> length = services_.state.Params.Number(Slot::SmsIdLength))
        rows_[22].box->setText(
            ParamText(services_.state.Params, Slot::SmsIdContent).left(2 * qsizetype(*length)));
}

void OverviewPage::FillGprsRow() {
    Fill(23, Slot::IdentityAddress);
    // A value that names no server type leaves the box, and the rows it calls for, as they were.
    if (const std::optional<quint32> value = services_.state.Params.Number(Slot::ServerType)) {
        if (const std::optional<ServerType> serverType = ServerTypeOfValue(*value))
            shownServerType_ = *serverType;
    }
    if (!shownServerType_)
        return;
    switch (*shownServerType_) {
    case ServerType::OwnServer:
        rows_[24].box->setText(ServerTypeText(ServerType::OwnServer));
        break;
    case ServerType::PublicServer2:
        rows_[24].box->setText(MainTexts::PublicServer2Text);
        break;
    case ServerType::PublicServer1:
        rows_[24].box->setText(MainTexts::PublicServer1Text);
        break;
    }
    if (shownServerType_ != ServerType::OwnServer)
        return;
    ShowAndFill(25, Slot::ChannelMode);
    ShowAndFill(26, Slot::MainServerIp);
    ShowAndFill(27, Slot::MainServerPort);
    ShowAndFill(28, Slot::MainDomain);
    ShowAndFill(29, Slot::BackupServerIp);
    ShowAndFill(30, Slot::BackupServerPort);
    ShowAndFill(31, Slot::BackupDomain);
}

} // namespace mv47
