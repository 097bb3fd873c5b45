#pragma once

#include "core/ParamValue.h"
#include "journal/RunRecorder.h"
#include "provisioning/ProvisioningStation.h"

#include <QObject>

namespace mv47 {

// Listens to a provisioning station and tells the journal about each module it sets up: a run
// from the moment the module is found (the template as its parameter file), a row for each
// parameter the module confirmed or did not answer, and how it ended. A module that already
// matched is a run without rows.
class StationJournal : public QObject {
    Q_OBJECT
public:
    StationJournal(ProvisioningStation& station, RunRecorder& recorder, QObject* parent = nullptr);

private:
    void OnWritten(int slot, const ParamValue& before, const ParamValue& after, bool confirmed);

    ProvisioningStation& station_;
    RunRecorder& recorder_;
    RunHandle run_ = 0;
};

} // namespace mv47
