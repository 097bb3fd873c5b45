#pragma once

#include "core/SharedState.h"

#include <QObject>

namespace mv47 {

// Takes effect of one gathered frame (RxBuffer positions 0..RxCount-1). Runs when the line has
// gone quiet; keeps no state between calls. It decodes answers into the store and hands each
// frame on with a signal; the link session passes answers to the job that owns the link.
//
// Every signal is emitted after the frame has been taken out of the receive buffer, except
// UserDataReceived, whose frame is still in RxBuffer 0..RxCount-1 while the signal runs.
class ResponseParser : public QObject {
    Q_OBJECT
public:
    explicit ResponseParser(SharedState& state, QObject* parent = nullptr)
        : QObject(parent), state_(state) {}

    void ParseResponse();

Q_SIGNALS:
    // During auto-detection: the probe was answered (or echoed).
    void ProbeAnswered();
    // Any answer to a command (not an echo), under any task but auto-detection and the console;
    // emitted after everything else the answer does.
    void AnswerReceived(const QByteArray& frame);
    // An answer under a task whose job walks a list (the start-up read, a page query or write,
    // the wizard, Set all), decoded into the store already when the task asks for values.
    void ItemAnswered();
    // The status byte of an identity-change answer, under a task that asks for values.
    void IdentityStatusReceived(quint8 status);
    // User data for the test console.
    void UserDataReceived();

private:
    bool HasValidHeader(const QByteArray& frame) const;
    void ParseAnswer(const QByteArray& frame);

    SharedState& state_;
};

} // namespace mv47
