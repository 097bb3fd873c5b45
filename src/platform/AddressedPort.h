#pragma once

#include "platform/SerialPortFactory.h"

namespace mv47 {

// The port of a link, whatever address it is opened on. An Open on an address of another kind
// than the last one gets a fresh port object from the factory; everything else goes to the
// port object it holds, and that object's notifications come out of this one.
class AddressedPort : public SerialPort {
    Q_OBJECT
public:
    explicit AddressedPort(SerialPortFactory factory, QObject* parent = nullptr);
    ~AddressedPort() override;

    bool Open(const PortAddress& address, const QString& settings) override;
    void Close() override;
    bool IsOpen() const override;
    bool Write(const QByteArray& bytes) override;
    qint64 BytesWaiting() const override;
    QByteArray ReadAll() override;

private:
    bool Reach(const PortAddress& address);

    SerialPortFactory factory_;
    std::unique_ptr<SerialPort> port_;
    PortAddress::Kind kind_ = PortAddress::Kind::LocalDevice;
};

} // namespace mv47
