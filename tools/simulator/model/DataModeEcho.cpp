/*
 * Turns user data from the serial side into the module's reply. In active mode the data is framed
 * and sent straight back. In passive mode framed messages are queued, and each poll of the
 * module's passive address takes the oldest one.
 */
#include "model/DataModeEcho.h"

#include "model/PassiveFraming.h"
#include "model/UserDataFraming.h"

namespace mv47::sim {

QByteArray DataModeEcho::Receive(QByteArrayView bytes, const DataModeSetting& setting) {
    if (setting.passive)
        return ReceivePassive(bytes, setting);
    const auto message = ParseUserMessage(setting.applicationMode, bytes);
    return message ? FrameUserMessage(*message) : QByteArray();
}

QByteArray DataModeEcho::ReceivePassive(QByteArrayView bytes, const DataModeSetting& setting) {
    const auto request = ParsePassiveRequest(bytes);
    if (!request || request->address != setting.passiveAddress)
        return {};
    if (request->kind == PassiveRequest::Kind::Data) {
        if (const auto message = ParseUserMessage(setting.applicationMode, request->body))
            pending_.append({FrameUserMessage(*message), quint16(message->payload.size())});
        return {};
    }
    if (pending_.isEmpty())
        return PassiveAnswer(setting.passiveAddress, 0, {});
    const Pending next = pending_.takeFirst();
    return PassiveAnswer(setting.passiveAddress, next.payloadLength, next.framed);
}

} // namespace mv47::sim
