/*
 * Maps the journal's enumerations to the text keys stored in the file and back, through one pair
 * table per enumeration, and formats times for display.
 */
#include "journal/JournalRecords.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace mv47 {

namespace {

template <typename Enum> using KeyTable = std::pair<Enum, const char*>;

// Changing a key string here makes existing files read those entries as the table's first value.
constexpr KeyTable<RunKind> RunKindKeys[] = {
    {RunKind::StartupRead, "read"},        {RunKind::PageWrite, "page"},
    {RunKind::SetAll, "set-all"},          {RunKind::Wizard, "wizard"},
    {RunKind::IdentityChange, "identity"}, {RunKind::FactoryReset, "factory-reset"},
    {RunKind::FileWrite, "file-write"},
};

constexpr KeyTable<RunOutcome> RunOutcomeKeys[] = {
    {RunOutcome::Open, "open"},
    {RunOutcome::Done, "done"},
    {RunOutcome::Failed, "failed"},
    {RunOutcome::Stopped, "stopped"},
};

constexpr KeyTable<RowOutcome> RowOutcomeKeys[] = {
    {RowOutcome::Read, "read"},
    {RowOutcome::Confirmed, "confirmed"},
    {RowOutcome::Failed, "failed"},
    {RowOutcome::Stopped, "stopped"},
};

// A value missing from the table gives an empty key.
template <typename Enum, std::size_t N>
QString KeyIn(const KeyTable<Enum> (&table)[N], Enum value) {
    const auto it = std::find_if(std::begin(table), std::end(table),
                                 [value](const auto& entry) { return entry.first == value; });
    return it == std::end(table) ? QString() : QString::fromLatin1(it->second);
}

// An unknown or empty key gives the table's first entry, so each table's first entry is its
// fallback: "reopened" reads as RunOutcome::Open, and "x" reads as RowOutcome::Read.
template <typename Enum, std::size_t N>
Enum ValueIn(const KeyTable<Enum> (&table)[N], const QString& key) {
    const auto it = std::find_if(std::begin(table), std::end(table), [&key](const auto& entry) {
        return key == QLatin1String(entry.second);
    });
    return it == std::end(table) ? table[0].first : it->first;
}

} // namespace

// An invalid time, such as the end of an open run, gives an empty string.
QString LocalTimeText(const QDateTime& time) {
    return time.isValid() ? time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                          : QString();
}

QString KeyOf(RunKind kind) {
    return KeyIn(RunKindKeys, kind);
}

QString KeyOf(RunOutcome outcome) {
    return KeyIn(RunOutcomeKeys, outcome);
}

QString KeyOf(RowOutcome outcome) {
    return KeyIn(RowOutcomeKeys, outcome);
}

RunKind RunKindOfKey(const QString& key) {
    return ValueIn(RunKindKeys, key);
}

RunOutcome RunOutcomeOfKey(const QString& key) {
    return ValueIn(RunOutcomeKeys, key);
}

RowOutcome RowOutcomeOfKey(const QString& key) {
    return ValueIn(RowOutcomeKeys, key);
}

} // namespace mv47
