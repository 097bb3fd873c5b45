#pragma once

#include <QByteArray>
#include <QString>
#include <QTime>
#include <deque>

namespace mv47 {

enum class Direction { Sent, Received };

// One frame the console sent or received, as its log and its saved record show it.
struct ConsoleEntry {
    QTime time;
    Direction direction = Direction::Sent;
    QByteArray bytes;
    QString text;     // the bytes as readable text (ReadableText)
    bool cut = false; // bytes past the receive buffer were dropped
};

// "14:03:07.215"
QString EntryTime(QTime time);

// The log's line: "接收(14:03:07.215)：41 42 43  |ABC|", "……（已截断）" after a cut frame.
QString EntryLine(const ConsoleEntry& entry);
// The first `length` characters of EntryLine, without formatting the rest of a long frame.
QString EntryLineStart(const ConsoleEntry& entry, qsizetype length);

// The record file's line: time, "发送" or "接收", spaced hex and text, separated by tabs; the
// cut mark after a cut frame.
QString EntryRecordLine(const ConsoleEntry& entry);

// Every entry since the log was last cleared, oldest first, for saving; and the bytes sent and
// received. Beyond `keepBytes` of frames the oldest entries go, and the saved record says so.
class ConsoleRecord {
public:
    static constexpr qsizetype DefaultKeepBytes = 32 * 1024 * 1024;

    explicit ConsoleRecord(qsizetype keepBytes = DefaultKeepBytes) : keepBytes_(keepBytes) {}

    void Add(ConsoleEntry entry);
    void Clear();

    bool IsEmpty() const { return entries_.empty(); }
    // Nothing was added since the last save or clear.
    bool IsSaved() const { return saved_; }
    qint64 SentBytes() const { return sentBytes_; }
    qint64 ReceivedBytes() const { return receivedBytes_; }

    // The file's text: one line per entry, oldest first, each ended by a line feed; first the
    // cut mark on a line of its own when older entries were let go.
    QString FileText() const;
    // Writes FileText as UTF-8 to `path`, replacing the file whole. False when it cannot.
    bool SaveTo(const QString& path);

private:
    qsizetype keepBytes_;
    std::deque<ConsoleEntry> entries_;
    qsizetype keptBytes_ = 0;
    qint64 sentBytes_ = 0;
    qint64 receivedBytes_ = 0;
    bool droppedOlder_ = false;
    bool saved_ = true;
};

} // namespace mv47
