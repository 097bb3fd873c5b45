#include "pages/GprsChannelPage.h"

#include "core/StoreSlots.h"
#include "pages/ChangeMark.h"
#include "pages/GroupNumber.h"
#include "pages/GroupNumberBox.h"
#include "pages/IdentityChange.h"
#include "pages/PageWidgets.h"
#include "protocol/CodeTables.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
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
        entries << entry.text.toString();
    return entries;
}

// The module keeps a domain of at least one character: an empty box is sent as one space.
void KeepDomainNonEmpty(QLineEdit* domain) {
    if (domain->text().isEmpty())
        domain->setText(QStringLiteral(" "));
}

// The grid columns: caption, box, caption, box, caption, box.
constexpr int Columns = 6;

} // namespace

GprsChannelPage::GprsChannelPage(const ToolServices& services, QWidget* parent)
    : SettingsPage(services, PageDescriptions::GprsChannel(), parent) {
    auto* frame = new QGroupBox(Texts::Frame, this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);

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

    text1_ = edit("Text1");
    text2_ = edit("Text2");
    text2_->setReadOnly(true);
    text3_ = edit("Text3");
    place(text1_, Texts::IdentityAddress, 0, 0);
    place(text2_, Texts::InternalCode, 0, 2);
    place(text3_, Texts::GroupNumber, 0, 4);

    text4_ = edit("Text4");
    text5_ = edit("Text5");
    place(text4_, Texts::HeartbeatTime, 1, 0);
    place(text5_, Texts::FailureCount, 1, 2);
    text13_ = edit("Text13");
    text12_ = edit("Text12");
    place(text13_, Texts::RegisterFailures, 2, 0);
    place(text12_, Texts::IntervalTime, 2, 2);

    option1_ = MakeOptionButton(QStringLiteral("Option1"), Texts::OwnServer, frame);
    option3_ = MakeOptionButton(QStringLiteral("Option3"), Texts::PublicServer1, frame);
    option2_ = MakeOptionButton(QStringLiteral("Option2"), Texts::PublicServer2, frame);
    grid->addWidget(MakeCaption(QString(), Texts::ServerMode, option1_, frame), 3, 0);
    int column = 1;
    for (QRadioButton* option : {option1_, option3_, option2_})
        grid->addWidget(option, 3, column++);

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
                << place(text6_, Texts::MainServerPort, 5, 2)
                << place(text10_, Texts::MainDomain, 6, 0, Columns - 1)
                << place(text9_, Texts::BackupServerIp, 7, 0)
                << place(text8_, Texts::BackupServerPort, 7, 2)
                << place(text11_, Texts::BackupDomain, 8, 0, Columns - 1);

    // Frame2 lies over the server rows; it shows only with a public server, when they are hidden.
    frame2_ = new QGroupBox(Texts::IdentityFrame, frame);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    frame2_->setAutoFillBackground(true);
    grid->addWidget(frame2_, 5, 0, 4, Columns);
    identity_ = new IdentityChange(services, frame2_);
    grid->setRowStretch(9, 1);
    AddContent(frame);

    for (QLineEdit* box : {text1_, text2_, text3_, text4_, text5_, text13_, text12_, text7_, text6_,
                           text10_, text9_, text8_, text11_})
        TrackChanges(box);
    TrackChanges(combo1_);
    TrackChanges(combo2_);
    for (const ServerChoice choice :
         {ServerChoice::OwnServer, ServerChoice::PublicServer1, ServerChoice::PublicServer2}) {
        connect(OptionOf(choice), &QRadioButton::toggled, this, [this, choice](bool checked) {
            if (checked)
                OnServerSelected(choice);
        });
    }

    // Load: the first network mode and channel; no server is chosen yet, which writes as public
    // server 1, so its fields show.
    combo1_->setCurrentIndex(0);
    combo2_->setCurrentIndex(0);
    frame2_->hide();
    ShowFieldsFor(SelectedServer());
    SetBrack();
}

QRadioButton* GprsChannelPage::OptionOf(ServerChoice choice) const {
    switch (choice) {
    case ServerChoice::OwnServer:
        return option1_;
    case ServerChoice::PublicServer1:
        return option3_;
    case ServerChoice::PublicServer2:
        return option2_;
    }
    return option3_;
}

ServerChoice GprsChannelPage::SelectedServer() const {
    if (option2_->isChecked())
        return ServerChoice::PublicServer2;
    if (option1_->isChecked())
        return ServerChoice::OwnServer;
    return ServerChoice::PublicServer1;
}

void GprsChannelPage::OnServerSelected(ServerChoice choice) {
    ShowFieldsFor(choice);
    for (QRadioButton* option : {option1_, option3_, option2_})
        ClearMark(option);
    MarkChanged(OptionOf(choice));
}

void GprsChannelPage::ShowFieldsFor(ServerChoice choice) {
    SetShown(networkModeRow_, choice != ServerChoice::PublicServer2);
    SetShown(channelRow_, choice == ServerChoice::OwnServer);
    SetShown(serverRows_, choice == ServerChoice::OwnServer);
    // With public server 2 the identity address changes only through the maker's server.
    text1_->setReadOnly(choice == ServerChoice::PublicServer2);
    if (choice == ServerChoice::OwnServer)
        frame2_->hide();
}

void GprsChannelPage::FillFromStore() {
    const TextTable& store = State().ParamStore;
    text1_->setText(store[Slot::IdentityAddress]);
    text2_->setText(store[Slot::InternalCode]);
    if (const std::optional<QString> groupNumber = GroupNumberForBox(store[Slot::GroupNumber]))
        text3_->setText(*groupNumber);
    text4_->setText(store[Slot::HeartbeatTime]);
    text5_->setText(store[Slot::FailureCount]);
    text13_->setText(store[Slot::RegisterFailures]);
    text12_->setText(store[Slot::IntervalTime]);

    const ServerChoice choice = ServerChoiceOfType(store[Slot::ServerType]);
    OptionOf(choice)->setChecked(true);
    ShowFieldsFor(choice); // also when the option was selected already
    switch (choice) {
    case ServerChoice::PublicServer2:
        if (State().LinkTask != TaskCode::NoLink)
            frame2_->show();
        break;
    case ServerChoice::OwnServer:
        SelectEntry(combo1_, store[Slot::NetworkMode]);
        SelectEntry(combo2_, store[Slot::ChannelMode]);
        text7_->setText(store[Slot::MainServerIp]);
        text6_->setText(store[Slot::MainServerPort]);
        text10_->setText(store[Slot::MainDomain]);
        text9_->setText(store[Slot::BackupServerIp]);
        text8_->setText(store[Slot::BackupServerPort]);
        text11_->setText(store[Slot::BackupDomain]);
        break;
    case ServerChoice::PublicServer1:
        SelectEntry(combo1_, store[Slot::NetworkMode]);
        break;
    }
}

QStringList GprsChannelPage::QueryIdentifiers() const {
    // The server type goes before the main address, port and domain: decoding the domain may
    // recognise public server 1 and must have the last word on the server type.
    return {QStringLiteral("000D01"), QStringLiteral("000D02"), QStringLiteral("000D03"),
            QStringLiteral("00080E"), QStringLiteral("00080D"), QStringLiteral("00080B"),
            QStringLiteral("00080C"), QStringLiteral("000813"), QStringLiteral("000801"),
            QStringLiteral("000805"), QStringLiteral("000802"), QStringLiteral("000803"),
            QStringLiteral("000804"), QStringLiteral("000806"), QStringLiteral("000807"),
            QStringLiteral("000808")};
}

QList<WriteItem> GprsChannelPage::WriteItems() {
    GprsChannelValues values;
    values.identityAddress = text1_->text();
    values.groupNumberHex = TakeGroupNumberBox(*text3_, Services().prompts);
    values.heartbeatTime = text4_->text();
    values.failureCount = text5_->text();
    values.registerFailures = text13_->text();
    values.intervalTime = text12_->text();
    values.server = SelectedServer();
    if (values.server == ServerChoice::OwnServer) {
        KeepDomainNonEmpty(text10_);
        KeepDomainNonEmpty(text11_);
    }
    values.networkMode = combo1_->currentText();
    values.channelMode = combo2_->currentText();
    values.mainAddress = text7_->text();
    values.mainPort = text6_->text();
    values.mainDomain = text10_->text();
    values.backupAddress = text9_->text();
    values.backupPort = text8_->text();
    values.backupDomain = text11_->text();
    return GprsWriteItems(values);
}

QList<QWidget*> GprsChannelPage::EditableControls() const {
    return {option1_, option3_, option2_, combo1_, combo2_, text1_,  text2_,  text3_,  text4_,
            text5_,   text6_,   text7_,   text8_,  text9_,  text10_, text11_, text12_, text13_};
}

void GprsChannelPage::OnWriteDone() {
    if (option2_->isChecked())
        frame2_->show();
}

} // namespace mv47
