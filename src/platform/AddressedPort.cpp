/*
 * Forwards every port call to one inner port object made by the factory. Reach decides whether the
 * held object can serve the address and wires the inner object's BytesArrived and PortLost signals
 * through to this one. Until a Reach succeeds there is no inner port, so writes fail, reads give
 * nothing and BytesWaiting is 0.
 */
#include "platform/AddressedPort.h"

namespace mv47 {

AddressedPort::AddressedPort(SerialPortFactory factory, QObject* parent)
    : SerialPort(parent), factory_(std::move(factory)) {}

AddressedPort::~AddressedPort() {
    // The port object goes first, while this one can still hear its last notifications.
    port_.reset();
}

// Reuse depends only on the kind, not on host or TCP port: an Rfc2217 object stays for any rfc2217
// address and gets the new address in its own Open.
bool AddressedPort::Reach(const PortAddress& address) {
    if (port_ && kind_ == address.GetKind())
        return true;
    // The old object is dropped before the factory runs; if the factory gives nothing, no port is
    // left and the next Reach asks the factory again.
    port_.reset();
    if (factory_)
        port_ = factory_(address);
    if (!port_)
        return false;
    kind_ = address.GetKind();
    connect(port_.get(), &SerialPort::BytesArrived, this, &SerialPort::BytesArrived);
    connect(port_.get(), &SerialPort::PortLost, this, &SerialPort::PortLost);
    return true;
}

bool AddressedPort::Open(const PortAddress& address, const QString& settings) {
    Close();
    if (!Reach(address)) {
        SetOpenFailure({PortOpenError::NotFound, {}, {}});
        return false;
    }
    const bool opened = port_->Open(address, settings);
    SetOpenFailure(port_->LastOpenFailure());
    return opened;
}

void AddressedPort::Close() {
    if (port_)
        port_->Close();
}

bool AddressedPort::IsOpen() const {
    return port_ && port_->IsOpen();
}

bool AddressedPort::Write(const QByteArray& bytes) {
    return port_ && port_->Write(bytes);
}

qint64 AddressedPort::BytesWaiting() const {
    return port_ ? port_->BytesWaiting() : 0;
}

QByteArray AddressedPort::ReadAll() {
    return port_ ? port_->ReadAll() : QByteArray();
}

} // namespace mv47
