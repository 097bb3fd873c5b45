#pragma once

#include "link/ItemJob.h"
#include "link/ToolServices.h"

#include <QtGlobal>
#include <functional>

namespace mv47 {

namespace test {
struct MainProbe;
} // namespace test

// The setup wizard's write: the items of its list one at a time under link task 2. Timer1 (50 ms)
// sends the item AutoWrite and arms Timer2; an answer steps AutoWrite and arms Timer1 again; Timer2
// (500 ms without an answer) sends the item again, and at its fourth expiry the write gives up with
// "设置失败！". When the list is done it says "参数设置完成！". A value too long for one frame ends
// the write at its item with a message and nothing sent for it (the wizard's checks refuse a bad
// main address before the write starts).
class WizardWriteJob {
public:
    static constexpr ItemJobTiming Timing = JobTiming::WizardWrite; // Timer1, Timer2

    explicit WizardWriteJob(const ToolServices& services);

    // The write's own job, for listeners; its messages come first.
    ItemJob& Job() { return job_; }

    // The list the next Start writes (kept after the write ended).
    void SetItems(QList<WriteItem> items);
    const QList<WriteItem>& Items() const { return job_.Items(); }
    // Stops every running job, then writes the list from its first item.
    void Start();

private:
    friend struct test::MainProbe;
    bool SendItem(int index);

    ToolServices services_;
    ItemJob job_; // Timer1 sends, Timer2 watches; AutoWrite, AutoCount
};

} // namespace mv47
