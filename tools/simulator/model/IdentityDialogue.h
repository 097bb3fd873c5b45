#pragma once

#include <QtGlobal>
#include <optional>

namespace mv47::sim {

// The module's side of an identity address change through the maker's server. The server is
// played here: an application is granted on the second status poll, a submitted address is
// reported as sent on the first poll after it and as accepted (or in conflict) from the second.
class IdentityDialogue {
public:
    enum Status : quint8 {
        Idle = 0, // nothing asked
        SentToServer = 1,
        Changed = 2,
        Conflict = 3,
        Applying = 0xA0,
        Granted = 0xA1,
    };

    // Address the server reports as taken by another module.
    static constexpr quint16 DefaultConflictAddress = 9999;

    void Reset();
    void SetConflictAddress(quint16 address) { conflictAddress_ = address; }
    quint16 ConflictAddress() const { return conflictAddress_; }

    void Apply();                   // 00 0D / 06 written
    quint8 Poll();                  // 00 0D / 04 read: the status to report
    quint8 Submit(quint16 address); // 00 0D / 04 written: taken only once granted
    quint8 Status() const { return reported_; }
    // The address the server has accepted, once a poll has reported it changed.
    std::optional<quint16> AcceptedAddress() const;

private:
    enum class Stage { Idle, Applying, Granted, Submitted, Answered };
    Stage stage_ = Stage::Idle;
    quint8 reported_ = Idle;
    int pollsInStage_ = 0;
    quint16 submitted_ = 0;
    quint16 conflictAddress_ = DefaultConflictAddress;
};

} // namespace mv47::sim
