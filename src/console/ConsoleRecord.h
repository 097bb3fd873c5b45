#pragma once

#include <QByteArray>
#include <QDateTime>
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

// What a saved record says first about the test it holds. Empty fields are unknown.
struct RecordHeader {
    QDateTime savedAt;
    QString port;     // "COM3"; empty when no port is open
    QString settings; // "9600,N,8,1"
    QString moduleVersion;
    QString identity; // the module's identity address as the windows show it
};

// "测试记录\t2026-12-13 18:45:01\t串口：COM3 9600,N,8,1\t模块版本：…\t身份地址：1"
QString RecordHeaderLine(const RecordHeader& header);

// The name 保存记录… proposes: "测试记录_20261213_184501_SN0001.txt", without the module
// part when `moduleName` is empty.
QString ProposedRecordName(const QDateTime& at, const QString& moduleName);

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

    // The file's text: the header line, then one line per entry, oldest first, each ended by a
    // line feed; the cut mark on a line of its own before them when older entries were let go.
    QString FileText(const RecordHeader& header) const;
    // Writes FileText as UTF-8 to `path`, replacing the file whole. False when it cannot.
    bool SaveTo(const QString& path, const RecordHeader& header);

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
