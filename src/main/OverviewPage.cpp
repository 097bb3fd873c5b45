#include "main/OverviewPage.h"

#include "core/StoreSlots.h"
#include "main/ClickFilter.h"
#include "main/MainTexts.h"
#include "pages/ApplicationModeFields.h"
#include "pages/PageTexts.h"
#include "pages/ValueForms.h"
#include "protocol/CommandFrame.h"
#include "protocol/ParamText.h"
#include "protocol/ServerType.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

namespace mv47 {

namespace {

namespace Captions = PageTexts::Overview;

const QColor ValueColour(0, 192, 0);
const QColor UnreadColour(Qt::gray);
constexpr int TextPadding = 8; // the line edit's own margins around its text
constexpr int DomainSpan = 3;  // a domain's box, over the columns of a caption and a box beside it
// Tighter than the style's spacing, so every value fits the main window at its designed size.
constexpr int PageMargin = 6;
constexpr int RowSpacing = 3;

// The boxes that only some settings show, each with its caption.
constexpr int ConditionalBoxes[] = {32, 4, 5, 6, 7, 33, 18, 20, 21, 22, 25, 26, 27, 28, 29, 30, 31};

QGroupBox* AddFrame(QVBoxLayout* page, const QString& name, const QString& title,
                    QGridLayout*& grid) {
    auto* frame = new QGroupBox(title);
    frame->setObjectName(name);
    grid = new QGridLayout(frame);
    grid->setVerticalSpacing(RowSpacing);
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

void SetTextColour(QLineEdit* box, const QColor& colour) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, colour);
    box->setPalette(palette);
}

// A box whose parameter holds no value (never read, or the read ended before it) says so in
// grey, so that it is not taken for an empty value.
void ShowUnread(QLineEdit* box) {
    box->setText(MainTexts::Unread);
    SetTextColour(box, UnreadColour);
}

// Fills a box from its row; a value the form shows turns the box green again.
void FillRead(ValueForm& form, QLineEdit* box, const TextTable& texts, int slot) {
    const QString before = box->text();
    form.Fill(texts, slot);
    if (box->text() != before)
        SetTextColour(box, ValueColour);
}

OverviewPage::FormMaker PartOf(ValuePart part) {
    return [part](QLineEdit* box) { return ValuePartForm(box, part); };
}

OverviewPage::FormMaker WordsOf(const QList<ShownWord>& words) {
    return [words](QLineEdit* box) { return ShownWordForm(box, words); };
}

} // namespace

OverviewPage::OverviewPage(ToolServices& services, QWidget* parent)
    : QWidget(parent), services_(services) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(MainTexts::Overview);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(PageMargin, PageMargin, PageMargin, PageMargin);
    page->setSpacing(PageMargin);
    QGridLayout* grid = nullptr;
    AddFrame(page, QStringLiteral("Frame1"), MainTexts::VersionFrame, grid);
    BuildVersionFrame(grid);
    AddFrame(page, QStringLiteral("Frame2"), MainTexts::ApplicationFrame, grid);
    BuildApplicationFrame(grid);
    AddFrame(page, QStringLiteral("Frame3"), MainTexts::ChannelFrame, grid);
    BuildChannelFrame(grid);
    page->addStretch();

    rows_[1].box->setText(MainTexts::SoftwareVersion);
    UpdataChange();

    // Whatever changes a value, an answer after the start-up read included, shows at once.
    connect(&services_.state.Params, &ParameterModel::valueChanged, this,
            &OverviewPage::UpdataChange);
    connect(&services_.state.Params, &ParameterModel::valuesChanged, this,
            &OverviewPage::UpdataChange);

    auto* clicks = new ClickFilter(this);
    clicks->Watch(rows_[2].caption);
    connect(clicks, &ClickFilter::Clicked, this,
            [this] { services_.link.SendFrame(MakeVersionCaptionCommand()); });
}

void OverviewPage::AddRow(QGridLayout* grid, int row, int column, int box, const QString& caption,
                          int slot, const FormMaker& makeForm, int columnSpan) {
    auto* label = new QLabel(caption);
    label->setObjectName(QStringLiteral("Label%1").arg(++labelCount_));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* edit = new QLineEdit;
    edit->setObjectName(QStringLiteral("Text%1").arg(box));
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignCenter);
    SetTextColour(edit, ValueColour);
    label->setBuddy(edit);
    ShowWholeValues(edit);
    grid->addWidget(label, row, column);
    grid->addWidget(edit, row, column + 1, 1, columnSpan);
    rows_[box] = {label, edit};
    if (slot != NoSlot) {
        bound_.push_back({slot, makeForm ? makeForm(edit) : ShownTextForm(edit), caption});
        boundBoxes_.push_back(box);
    }
}

void OverviewPage::BuildVersionFrame(QGridLayout* grid) {
    AddRow(grid, 0, 0, 1, Captions::SoftwareVersion);
    AddRow(grid, 0, 2, 2, Captions::ModuleVersion, Slot::ModuleVersion);
}

void OverviewPage::BuildApplicationFrame(QGridLayout* grid) {
    AddRow(grid, 0, 0, 3, Captions::AddressMode, Slot::ApplicationMode);
    // The groups of the mode share the place right of the mode; at most one is shown.
    auto* modeArea = new QWidget;
    auto* modeGrid = new QGridLayout(modeArea);
    modeGrid->setContentsMargins(0, 0, 0, 0);
    AddRow(modeGrid, 0, 0, 32, Captions::TargetAddress, Slot::TargetAddress);
    AddRow(modeGrid, 0, 0, 4, Captions::AddressType, Slot::AddressType);
    AddRow(modeGrid, 0, 2, 5, Captions::AddressLength, Slot::AddressLength);
    AddRow(modeGrid, 1, 0, 6, Captions::StartPosition, Slot::StartPosition);
    AddRow(modeGrid, 1, 2, 7, Captions::GroupMaximum, Slot::GroupMaximum);
    AddRow(modeGrid, 0, 0, 33, Captions::DefaultPhone, Slot::DefaultPhone);
    grid->addWidget(modeArea, 0, 2, 2, 4, Qt::AlignLeft | Qt::AlignTop);
    AddRow(grid, 2, 0, 8, Captions::BalanceEnquiry, Slot::BalanceEnquiry);
    AddRow(grid, 2, 2, 9, Captions::LoopbackTest, Slot::LoopbackTest);
    AddRow(grid, 3, 0, 10, Captions::RemoteSmsChange, Slot::RemoteSmsChange);
    AddRow(grid, 3, 2, 11, Captions::RemoteGprsChange, Slot::RemoteGprsChange);
    AddRow(grid, 4, 0, 12, Captions::PowerSaving, Slot::PowerSaving);
}

void OverviewPage::AddRowName(QGridLayout* grid, int row, const QString& name) {
    auto* label = new QLabel(name);
    label->setObjectName(QStringLiteral("Label%1").arg(++labelCount_));
    grid->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
}

void OverviewPage::BuildChannelFrame(QGridLayout* grid) {
    AddRowName(grid, 0, MainTexts::SerialChannel);
    AddRow(grid, 0, 1, 15, Captions::BaudRate, Slot::SerialSetting, PartOf(ValuePart::BaudRate));
    AddRow(grid, 0, 3, 16, Captions::FrameFormat, Slot::SerialSetting,
           PartOf(ValuePart::FrameFormat));
    AddRow(grid, 0, 5, 17, Captions::PassiveActive, Slot::PassiveMode, WordsOf(PassiveModeWords()));
    AddRow(grid, 0, 7, 18, Captions::PassiveAddress, Slot::PassiveAddress);

    AddRowName(grid, 1, MainTexts::SmsChannel);
    AddRow(grid, 1, 1, 19, Captions::SmsSecurity, Slot::SmsSecurity);
    AddRow(grid, 1, 3, 20, Captions::SmsIdStart, Slot::SmsIdStart);
    AddRow(grid, 1, 5, 21, Captions::SmsIdLength, Slot::SmsIdLength);
    AddRow(grid, 1, 7, 22, Captions::SmsIdContent, Slot::SmsIdContent,
           PartOf(ValuePart::SentContent));

    AddRowName(grid, 2, MainTexts::GprsChannel);
    AddRow(grid, 2, 1, 23, Captions::IdentityAddress, Slot::IdentityAddress);
    AddRow(grid, 2, 3, 24, Captions::ServerType, Slot::ServerType, WordsOf(ServerTypeWords()));
    AddRow(grid, 2, 5, 25, Captions::ChannelMode, Slot::ChannelMode);
    // The main server on one line and the backup below it, each domain as wide as three columns.
    AddRow(grid, 3, 1, 26, Captions::MainIp, Slot::MainServerIp);
    AddRow(grid, 3, 3, 27, Captions::MainPort, Slot::MainServerPort);
    AddRow(grid, 3, 5, 28, Captions::MainDomain, Slot::MainDomain, {}, DomainSpan);
    AddRow(grid, 4, 1, 29, Captions::BackupIp, Slot::BackupServerIp);
    AddRow(grid, 4, 3, 30, Captions::BackupPort, Slot::BackupServerPort);
    AddRow(grid, 4, 5, 31, Captions::BackupDomain, Slot::BackupDomain, {}, DomainSpan);
}

void OverviewPage::SetShown(int box, bool shown) {
    rows_[box].caption->setVisible(shown);
    rows_[box].box->setVisible(shown);
}

void OverviewPage::Show(int box) {
    toShow_.set(size_t(box));
}

void OverviewPage::UpdataChange() {
    toShow_.reset();
    ShowModeRows();
    ShowSerialRows();
    ShowSmsRows();
    ShowGprsRows();
    FillBoundRows();
    // Shown and hidden once, at the end: a row that stays is not hidden and shown again, which
    // would lay the page out anew for each (the start-up read refreshes it after every answer).
    for (int box : ConditionalBoxes)
        SetShown(box, toShow_.test(size_t(box)));
}

void OverviewPage::FillBoundRows() {
    // A row that only some settings show is filled only while they show it.
    const ParameterModel& model = services_.state.Params;
    const TextTable texts = ParamTexts(model);
    for (size_t i = 0; i < bound_.size(); ++i) {
        const int box = boundBoxes_[i];
        if (!toShow_.test(size_t(box)) &&
            std::find(std::begin(ConditionalBoxes), std::end(ConditionalBoxes), box) !=
                std::end(ConditionalBoxes))
            continue;
        if (IsEmpty(model.Value(bound_[i].slot)))
            ShowUnread(rows_[size_t(box)].box);
        else
            FillRead(*bound_[i].form, rows_[size_t(box)].box, texts, bound_[i].slot);
    }
}

void OverviewPage::ShowModeRows() {
    switch (FieldsOfMode(services_.state.Params.Number(Slot::ApplicationMode))) {
    case ModeFields::TargetAddress:
        Show(32);
        break;
    case ModeFields::SmartAddress:
        Show(4);
        Show(5);
        Show(6);
        Show(7);
        break;
    case ModeFields::DefaultPhone:
        Show(33);
        break;
    case ModeFields::None:
        break;
    }
}

void OverviewPage::ShowSerialRows() {
    if (services_.state.Params.Number(Slot::PassiveMode).value_or(0) != 0)
        Show(18);
}

void OverviewPage::ShowSmsRows() {
    if (services_.state.Params.Number(Slot::SmsSecurity).value_or(0) == 0)
        return;
    Show(20);
    Show(21);
    Show(22);
}

void OverviewPage::ShowGprsRows() {
    // A value that names no server type leaves the rows it calls for as they were.
    if (const std::optional<quint32> value = services_.state.Params.Number(Slot::ServerType)) {
        if (const std::optional<ServerType> serverType = ServerTypeOfValue(*value))
            shownServerType_ = *serverType;
    }
    if (shownServerType_ != ServerType::OwnServer)
        return;
    for (int box : {25, 26, 27, 28, 29, 30, 31})
        Show(box);
}

} // namespace mv47
