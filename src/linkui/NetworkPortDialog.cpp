#include "linkui/NetworkPortDialog.h"

#include "linkui/NetworkPortTexts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace mv47 {

namespace {

constexpr int DefaultTcpPort = 4001;
constexpr int HighestTcpPort = 65535;
constexpr int HostWidthInCharacters = 32;
const QString Rfc2217Scheme = QStringLiteral("rfc2217://");
const QString TcpScheme = QStringLiteral("tcp://");

// Creates a field of the given widget type, names it, and adds it to the form with a caption label
// as its buddy.
template <class Field>
Field* AddRow(QFormLayout* form, const QString& objectName, const QString& caption) {
    auto* field = new Field;
    field->setObjectName(objectName);
    auto* label = new QLabel(caption);
    label->setBuddy(field);
    form->addRow(label, field);
    return field;
}

// Notes start hidden and wrap, so they take room only when shown.
QLabel* AddNote(QVBoxLayout* layout, const QString& objectName) {
    auto* note = new QLabel;
    note->setObjectName(objectName);
    note->setWordWrap(true);
    note->hide();
    layout->addWidget(note);
    return note;
}

} // namespace

NetworkPortDialog::NetworkPortDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("NetworkPortDialog"));
    setWindowTitle(NetworkPortTexts::DialogCaption);
    auto* form = new QFormLayout;
    host_ = AddRow<QLineEdit>(form, QStringLiteral("HostEdit"), NetworkPortTexts::HostLabel);
    port_ = AddRow<QSpinBox>(form, QStringLiteral("PortSpin"), NetworkPortTexts::PortLabel);
    // Room for a host name or an IPv6 address.
    host_->setMinimumWidth(host_->fontMetrics().averageCharWidth() * HostWidthInCharacters);
    // The range excludes 0, so the spin box always holds a usable TCP port.
    port_->setRange(1, HighestTcpPort);
    port_->setValue(DefaultTcpPort);
    kind_ = AddRow<QComboBox>(form, QStringLiteral("KindCombo"), NetworkPortTexts::KindLabel);
    // Index 0 is RFC 2217, which matches the tcp note starting hidden.
    kind_->addItems({NetworkPortTexts::KindRfc2217, NetworkPortTexts::KindTcp});

    auto* layout = new QVBoxLayout(this);
    // The dialog grows when a note comes up, so the note is never cut off.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addLayout(form);
    tcpNote_ = AddNote(layout, QStringLiteral("ServerSettingsNote"));
    tcpNote_->setText(NetworkPortTexts::ServerSettingsNote);
    problem_ = AddNote(layout, QStringLiteral("ProblemNote"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &NetworkPortDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &NetworkPortDialog::reject);
    // Follows every kind change, including the one SetAddress makes, so the note matches the
    // chosen kind.
    connect(kind_, &QComboBox::currentIndexChanged, this,
            [this] { tcpNote_->setVisible(TcpChosen()); });
    connect(host_, &QLineEdit::textEdited, problem_, &QLabel::hide);
}

NetworkPortDialog::~NetworkPortDialog() = default;

bool NetworkPortDialog::TcpChosen() const {
    return kind_->currentText() == NetworkPortTexts::KindTcp;
}

void NetworkPortDialog::SetAddress(const PortAddress& address) {
    // A local address leaves the fields as they are.
    if (!address.IsNetwork())
        return;
    host_->setText(address.Host());
    port_->setValue(address.TcpPort());
    kind_->setCurrentText(address.GetKind() == PortAddress::Kind::Tcp
                              ? NetworkPortTexts::KindTcp
                              : NetworkPortTexts::KindRfc2217);
}

std::optional<PortAddress> NetworkPortDialog::Address() const {
    QString host = host_->text().trimmed();
    if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('[')))
        host = QLatin1Char('[') + host + QLatin1Char(']'); // an IPv6 address
    // Which hosts are valid is decided by ParseNetwork. An empty host still goes through it.
    return PortAddress::ParseNetwork((TcpChosen() ? TcpScheme : Rfc2217Scheme) + host +
                                     QLatin1Char(':') + QString::number(port_->value()));
}

void NetworkPortDialog::accept() {
    if (Address()) {
        QDialog::accept();
        return;
    }
    // Tells an empty host apart from one that failed to parse.
    problem_->setText(host_->text().trimmed().isEmpty() ? NetworkPortTexts::HostMissing
                                                        : NetworkPortTexts::HostInvalid);
    problem_->show();
    host_->setFocus();
}

} // namespace mv47
