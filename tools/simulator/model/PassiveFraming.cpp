/*
 * Reads and builds the short frames of passive mode. ParsePassiveRequest classifies a piece of
 * user data as a poll or as data for an address, and PassiveAnswer builds the module's answer to a
 * poll.
 */
#include "model/PassiveFraming.h"

namespace mv47::sim {

namespace {
constexpr char Start = '$';
constexpr char PollCode = 'R';
constexpr char DataCode = 'W';
constexpr int PollSize = 4;
constexpr int DataHeaderSize = 6;

quint16 WordAt(QByteArrayView bytes, int position) {
    return quint16((quint8(bytes[position]) << 8) | quint8(bytes[position + 1]));
}
} // namespace

std::optional<PassiveRequest> ParsePassiveRequest(QByteArrayView bytes) {
    // Every request needs the start byte, the address word and the code byte; shorter pieces are
    // no request.
    if (bytes.size() < PollSize || bytes[0] != Start)
        return std::nullopt;
    const quint16 address = WordAt(bytes, 1);
    if (bytes[3] == PollCode)
        return PassiveRequest{PassiveRequest::Kind::Poll, address, {}};
    // The length word at bytes 4-5 is not read; the body is everything after it. '$' 00 01 'W' 00
    // 03 "abc" gives Data for address 1 with body "abc". A poll ignores any bytes after 'R'.
    if (bytes[3] == DataCode && bytes.size() >= DataHeaderSize)
        return PassiveRequest{PassiveRequest::Kind::Data, address,
                              bytes.sliced(DataHeaderSize).toByteArray()};
    return std::nullopt;
}

QByteArray PassiveAnswer(quint16 address, quint16 payloadLength, QByteArrayView body) {
    QByteArray answer;
    answer.append(Start);
    answer.append(char(address >> 8)).append(char(address & 0xFF));
    // The length is the caller's value, high byte first; it is not taken from body.
    answer.append(char(payloadLength >> 8)).append(char(payloadLength & 0xFF));
    answer.append(body.data(), body.size());
    return answer;
}

} // namespace mv47::sim
