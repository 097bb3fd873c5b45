#pragma once

#include "platform/PortAddress.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace mv47 {

// Takes the address of a serial line on a serial device server: host, TCP port and kind
// (RFC 2217 or raw TCP). OK closes it only when the fields make an address; otherwise it says
// what is wrong and stays open. For TCP it says that the line settings are the server's.
class NetworkPortDialog : public QDialog {
    Q_OBJECT
public:
    explicit NetworkPortDialog(QWidget* parent = nullptr);
    ~NetworkPortDialog() override;

    // Fills the fields from a network address (a local one leaves them as they are).
    void SetAddress(const PortAddress& address);
    // The address the fields make, if they make one.
    std::optional<PortAddress> Address() const;

    void accept() override;

private:
    bool TcpChosen() const;

    QLineEdit* host_ = nullptr;
    QSpinBox* port_ = nullptr;
    QComboBox* kind_ = nullptr;
    QLabel* tcpNote_ = nullptr;
    QLabel* problem_ = nullptr;
};

} // namespace mv47
