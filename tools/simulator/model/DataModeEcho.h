#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QtGlobal>

namespace mv47::sim {

// The module's settings that shape user data.
struct DataModeSetting {
    quint8 applicationMode = 0;
    bool passive = false;
    quint16 passiveAddress = 1;
};

// The module in data mode with a loopback peer on the network side: user data sent to it comes
// back framed as its application mode frames received data. In active mode the data comes back
// at once; in passive mode it waits until the user device polls the module's passive address.
class DataModeEcho {
public:
    // What the module sends back for user data from the serial side; empty when nothing goes
    // back now (data taken apart badly, a passive request for another address, passive data).
    QByteArray Receive(QByteArrayView bytes, const DataModeSetting& setting);
    int PendingCount() const { return int(pending_.size()); }
    void Clear() { pending_.clear(); }

private:
    struct Pending {
        QByteArray framed;
        quint16 payloadLength = 0;
    };
    QByteArray ReceivePassive(QByteArrayView bytes, const DataModeSetting& setting);
    QList<Pending> pending_;
};

} // namespace mv47::sim
