#pragma once

#include "journal/JournalTrouble.h"

#include <QSqlDatabase>
#include <QString>
#include <chrono>
#include <optional>

namespace mv47 {

// One connection to a journal file, used on the thread that made it and closed with the object.
// Every program and window has its own, so any number of them read and write the file at once:
// write-ahead log on, and a wait of up to `busyPatience` (BusyPatience unless told) when another
// holds the write lock.
class JournalConnection {
public:
    enum class Mode {
        Write, // makes the file and its folder when missing and brings its tables up to date
        Read,  // the file as it is; a missing file is no journal yet
    };

    static constexpr std::chrono::milliseconds BusyPatience{5000};

    JournalConnection(const QString& path, Mode mode,
                      std::chrono::milliseconds busyPatience = BusyPatience);
    ~JournalConnection();
    JournalConnection(const JournalConnection&) = delete;
    JournalConnection& operator=(const JournalConnection&) = delete;

    // Set when the file could not be opened or prepared.
    const std::optional<JournalTrouble>& Trouble() const { return trouble_; }
    bool IsOpen() const { return !trouble_ && database_.isOpen(); }
    QSqlDatabase& Database() { return database_; }
    const QString& Path() const { return path_; }

private:
    bool Open(Mode mode, std::chrono::milliseconds busyPatience);
    bool Run(const QString& statement);

    QString path_;
    QString name_;
    QSqlDatabase database_;
    std::optional<JournalTrouble> trouble_;
};

} // namespace mv47
