#include "pages/GprsChannelPage.h"

#include "core/StoreSlots.h"
#include "pages/ChangeMark.h"
#include "pages/FittedWidth.h"
#include "pages/IdentityChange.h"
#include "pages/PageWidgets.h"
#include "pages/RangeHint.h"
#include "pages/ValueForms.h"
#include "protocol/CodeTables.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace mv47 {

namespace {

namespace Texts = PageTexts::GprsChannel;

// The entries of a list in the order of its code table.
QStringList EntriesOf(const CodeTable& table) {
    QStringList entries;
    for (const CodeEntry& entry : table.Entries())
        entries << QString::fromUtf8(entry.text);
    return entries;
}

// The module keeps a domain of at least one character: an empty box is sent as one space.
void KeepDomainNonEmpty(QLineEdit* domain) {
    if (domain->text().isEmpty())
        domain->setText(QStringLiteral(" "));
}

// The grid columns: caption, box, caption, box, caption, box; then one more that takes the room
// left, so every box keeps its own width next to its caption and only the domains reach into it.
constexpr int Columns = 6;
constexpr int WholeRow = Columns + 1;

} // namespace

GprsChannelPage::GprsChannelPage(const ToolServices& services, QWidget* parent)
    : SettingsPage(services, PageDescriptions::GprsChannel(), parent) {
    auto* frame = new QGroupBox(Texts::Frame, this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    grid->setColumnStretch(Columns, 1);

    const auto edit = [frame](const char* name) {
        return MakeCentredEdit(QLatin1String(name), frame);
    };
    // A caption and its box in the given row, from the given column; the box spans `span`.
    const auto place = [frame, grid](QWidget* box, const QString& caption, int row, int column,
                                     int span = 1) {
        QLabel* label = MakeCaption(QString(), caption, box, frame);
        grid->addWidget(label, row, column);
        grid->addWidget(box, row, column + 1, 1, span);
        return QList<QWidget*>{label, box};
    };
    // The same for a number box, with the numbers it takes beside it.
    const auto placeNumber = [frame, grid](QLineEdit* box, const QString& caption, int row,
                                           int column) {
        QLabel* label = MakeCaption(QString(), caption, box, frame);
        grid->addWidget(label, row, column);
        grid->addLayout(WithRangeHint(box), row, column + 1);
        return QList<QWidget*>{label, box};
    };

    text1_ = edit("Text1");
    text2_ = edit("Text2");
    text2_->setReadOnly(true);
    text3_ = edit("Text3");
    placeNumber(text1_, Texts::IdentityAddress, 0, 0);
    place(text2_, Texts::InternalCode, 0, 2);
    placeNumber(text3_, Texts::GroupNumber, 0, 4);

    text4_ = edit("Text4");
    text5_ = edit("Text5");
    placeNumber(text4_, Texts::HeartbeatTime, 1, 0);
    placeNumber(text5_, Texts::FailureCount, 1, 2);
    text13_ = edit("Text13");
    text12_ = edit("Text12");
    placeNumber(text13_, Texts::RegisterFailures, 2, 0);
    placeNumber(text12_, Texts::IntervalTime, 2, 2);

    option1_ = MakeOptionButton(QStringLiteral("Option1"), Texts::OwnServer, frame);
    option3_ = MakeOptionButton(QStringLiteral("Option3"), Texts::PublicServer1, frame);
    option2_ = MakeOptionButton(QStringLiteral("Option2"), Texts::PublicServer2, frame);
    grid->addWidget(MakeCaption(QString(), Texts::ServerMode, option1_, frame), 3, 0);
    // The options side by side, each as wide as its caption: they need not line up with the
    // boxes above, whose columns stay as narrow as the boxes and their hints.
    auto* options = new QHBoxLayout;
    for (QRadioButton* option : {option1_, option3_, option2_})
        options->addWidget(option);
    options->addStretch();
    grid->addLayout(options, 3, 1, 1, WholeRow - 1);

    combo1_ = MakeDropDownList(QStringLiteral("Combo1"), EntriesOf(NetworkModeCodes()), frame);
    combo2_ = MakeDropDownList(QStringLiteral("Combo2"), EntriesOf(ChannelModeCodes()), frame);
    networkModeRow_ = place(combo1_, Texts::NetworkMode, 4, 0);
    channelRow_ = place(combo2_, Texts::ChannelMode, 4, 2);

    text7_ = edit("Text7");
    text6_ = edit("Text6");
    text10_ = edit("Text10");
    text9_ = edit("Text9");
    text8_ = edit("Text8");
    text11_ = edit("Text11");
    text10_->setMaxLength(MaxDomainChars);
    text11_->setMaxLength(MaxDomainChars);
    serverRows_ << place(text7_, Texts::MainServerIp, 5, 0)
                << placeNumber(text6_, Texts::MainServerPort, 5, 2)
                << place(text10_, Texts::MainDomain, 6, 0, WholeRow - 1)
                << place(text9_, Texts::BackupServerIp, 7, 0)
                << placeNumber(text8_, Texts::BackupServerPort, 7, 2)
                << place(text11_, Texts::BackupDomain, 8, 0, WholeRow - 1);

    // With a public server, in place of the own server's rows: what its write fixes, read-only.
    const struct {
        int slot;
        const char* name;
        QString caption;
        int row;
        int column;
        int span;
    } fixedPlaces[] = {{Slot::MainServerIp, "FixedIp", Texts::MainServerIp, 5, 0, 1},
                       {Slot::MainServerPort, "FixedPort", Texts::MainServerPort, 5, 2, 1},
                       {Slot::MainDomain, "FixedHost", Texts::MainDomain, 6, 0, WholeRow - 1}};
    for (const auto& fixed : fixedPlaces) {
        QLineEdit* box = edit(fixed.name);
        box->setReadOnly(true);
        // As wide as public server 1's value, which public server 2's matches in length.
        const std::optional<FixedServerValue> value =
            FixedValueOf(ServerType::PublicServer1, fixed.slot, QStringLiteral("UDP"));
        FitWidthToShape(box, value ? value->text : QString());
        fixedBoxes_.push_back({fixed.slot, box});
        fixedServerRows_ << place(box, fixed.caption, fixed.row, fixed.column, fixed.span);
    }

    // Frame2 lies over the server rows below the fixed ones; it shows only with a public server,
    // when they are hidden.
    frame2_ = new QGroupBox(Texts::IdentityFrame, frame);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    frame2_->setAutoFillBackground(true);
    grid->addWidget(frame2_, 7, 0, 4, WholeRow);
    identity_ = new IdentityChange(services, frame2_);
    grid->setRowStretch(11, 1);
    AddContent(frame);

    // In query order: the server type goes before the main address, port and domain, since
    // decoding the domain may recognise public server 1 and must have the last word on it.
    const auto ownServerOnly = [this] { return SelectedServer() == ServerType::OwnServer; };
    Bind({Slot::IdentityAddress, BoxForm(text1_, Slot::IdentityAddress), Texts::IdentityAddress});
    Bind({Slot::InternalCode, BoxForm(text2_, Slot::InternalCode), Texts::InternalCode});
    Bind({Slot::GroupNumber, GroupNumberForm(text3_, services.prompts), Texts::GroupNumber});
    Bind({Slot::HeartbeatTime, BoxForm(text4_, Slot::HeartbeatTime), Texts::HeartbeatTime});
    Bind({Slot::FailureCount, BoxForm(text5_, Slot::FailureCount), Texts::FailureCount});
    Bind({Slot::RegisterFailures, BoxForm(text13_, Slot::RegisterFailures),
          Texts::RegisterFailures});
    Bind({Slot::IntervalTime, BoxForm(text12_, Slot::IntervalTime), Texts::IntervalTime});
    Bind({Slot::ServerType, ServerTypeForm(option1_, option3_, option2_), Texts::ServerMode});
    Bind({Slot::NetworkMode, ListForm(combo1_), Texts::NetworkMode});
    Bind({Slot::ChannelMode, ListForm(combo2_), Texts::ChannelMode});
    Bind({Slot::MainServerIp, BoxForm(text7_, Slot::MainServerIp), Texts::MainServerIp});
    Bind({Slot::MainServerPort, BoxForm(text6_, Slot::MainServerPort), Texts::MainServerPort});
    Bind({Slot::MainDomain, BoxForm(text10_, Slot::MainDomain), Texts::MainDomain});
    Bind({Slot::BackupServerIp, BoxForm(text9_, Slot::BackupServerIp), Texts::BackupServerIp,
          std::nullopt, ownServerOnly});
    Bind({Slot::BackupServerPort, BoxForm(text8_, Slot::BackupServerPort), Texts::BackupServerPort,
          std::nullopt, ownServerOnly});
    Bind({Slot::BackupDomain, BoxForm(text11_, Slot::BackupDomain), Texts::BackupDomain,
          std::nullopt, ownServerOnly});
    for (const ServerType choice :
         {ServerType::OwnServer, ServerType::PublicServer1, ServerType::PublicServer2}) {
        connect(OptionOf(choice), &QRadioButton::toggled, this, [this, choice](bool checked) {
            if (checked)
                OnServerSelected(choice);
        });
    }
    connect(combo1_, &QComboBox::currentIndexChanged, this,
            [this] { ShowFixedServer(SelectedServer()); });

    // Load: the first network mode and channel; no server is chosen yet, which writes as public
    // server 1, so its fields show.
    combo1_->setCurrentIndex(0);
    combo2_->setCurrentIndex(0);
    frame2_->hide();
    ShowFieldsFor(SelectedServer());
    SetBrack();
}

QRadioButton* GprsChannelPage::OptionOf(ServerType choice) const {
    switch (choice) {
    case ServerType::OwnServer:
        return option1_;
    case ServerType::PublicServer1:
        return option3_;
    case ServerType::PublicServer2:
        return option2_;
    }
    return option3_;
}

ServerType GprsChannelPage::SelectedServer() const {
    if (option2_->isChecked())
        return ServerType::PublicServer2;
    if (option1_->isChecked())
        return ServerType::OwnServer;
    return ServerType::PublicServer1;
}

void GprsChannelPage::OnServerSelected(ServerType choice) {
    ShowFieldsFor(choice);
    for (QRadioButton* option : {option1_, option3_, option2_})
        ClearMark(option);
    MarkChanged(OptionOf(choice));
}

void GprsChannelPage::ShowFieldsFor(ServerType choice) {
    SetShown(networkModeRow_, choice != ServerType::PublicServer2);
    SetShown(channelRow_, choice == ServerType::OwnServer);
    SetShown(serverRows_, choice == ServerType::OwnServer);
    // With public server 2 the identity address changes only through the maker's server.
    text1_->setReadOnly(choice == ServerType::PublicServer2);
    if (choice == ServerType::OwnServer)
        frame2_->hide();
    ShowFixedServer(choice);
}

void GprsChannelPage::ShowFixedServer(ServerType choice) {
    bool fixed = false;
    for (const auto& [slot, box] : fixedBoxes_) {
        const std::optional<FixedServerValue> value =
            FixedValueOf(choice, slot, ChosenEntry(combo1_));
        box->setText(value ? value->text : QString());
        fixed = value.has_value();
    }
    SetShown(fixedServerRows_, fixed);
}

void GprsChannelPage::AfterFill() {
    const ServerType choice = SelectedServer();
    ShowFieldsFor(choice); // also when the option was selected already
    if (choice == ServerType::PublicServer2 && State().LinkTask != TaskCode::NoLink)
        frame2_->show();
}

void GprsChannelPage::PrepareWrite() {
    if (SelectedServer() == ServerType::OwnServer) {
        KeepDomainNonEmpty(text10_);
        KeepDomainNonEmpty(text11_);
    }
}

std::optional<WrittenValue> GprsChannelPage::PresetValue(int slot) const {
    const ServerType choice = SelectedServer();
    if (slot == Slot::ServerType)
        return WrittenValue{ServerTypeText(choice), true};
    if (const std::optional<FixedServerValue> fixed =
            FixedValueOf(choice, slot, ChosenEntry(combo1_)))
        return WrittenValue{fixed->text, fixed->stored};
    return std::nullopt;
}

void GprsChannelPage::OnWriteDone() {
    if (option2_->isChecked())
        frame2_->show();
}

} // namespace mv47
