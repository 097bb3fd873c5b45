#pragma once

#include "ctl/CtlTexts.h"

#include <QString>

namespace mv47::ctl {

// Why a run failed, and the parameter concerned.
struct RunFailure {
    enum class Reason {
        None,
        NoModule,         // no candidate answered the probe
        QueryUnanswered,  // a read item stayed unanswered
        WriteUnanswered,  // a write item stayed unanswered, or the port was closed
        ValueTooLong,     // a write item's command does not fit in one frame
        NotTaken,         // read back after the write, the module holds another value
        ResetUnconfirmed, // the module did not confirm the factory reset
        DataRefused,      // the data to send cannot be framed (`detail` says why)
        NoReply,          // the module sent nothing back to the data
        PortsUnopened,    // no candidate's port could be opened (`detail` names each and why)
        PortLost,         // the port went away during the run (`detail` says so)
        Interrupted,      // the user stopped the run (Ctrl+C)
    };
    Reason reason = Reason::None;
    QString paramId;   // "000E00"; empty when no parameter is concerned
    QString held;      // NotTaken: the value read back
    QString wanted;    // NotTaken: the file's value
    QString detail;    // DataRefused, PortsUnopened, PortLost; NoModule: why ports did not open
    QString confirmed; // a write: what the module confirmed before the end, with the values
};

// The failure as mv47ctl reports it.
QString FailureText(const RunFailure& failure, const CtlTexts& texts);

} // namespace mv47::ctl
