#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>
#include <optional>

namespace mv47::sim {

// In passive mode the user device talks to the module by its passive address:
//   data to send:  '$', address word, 'W', payload length word, then the application-mode data
//   poll:          '$', address word, 'R'
// and the module answers a poll with '$', address word, payload length word, then the data.
struct PassiveRequest {
    enum class Kind { Poll, Data };
    Kind kind = Kind::Poll;
    quint16 address = 0;
    QByteArray body; // the application-mode data of a Data request
};

std::optional<PassiveRequest> ParsePassiveRequest(QByteArrayView bytes);
QByteArray PassiveAnswer(quint16 address, quint16 payloadLength, QByteArrayView body);

} // namespace mv47::sim
