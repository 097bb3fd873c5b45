#pragma once

#include <QString>
#include <functional>

namespace mv47::bench {

// Filtering a journal of 100 000 rows the ways the journal window and mv47ctl journal do; prints
// each filter's time (median of five) and what it found (goal: under 100 ms).
void JournalFiltering(const std::function<void(const QString&)>& print);

} // namespace mv47::bench
