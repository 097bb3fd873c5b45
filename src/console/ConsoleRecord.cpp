/*
 * Formats console entries as log lines and as record file lines, and keeps the ConsoleRecord. The
 * record is a deque of entries, oldest first, capped by their total frame bytes, with running sent
 * and received counts and a saved flag. Add appends and trims from the front. FileText writes the
 * header, an optional cut mark and the entries. SaveTo sets the flag only once the file has been
 * replaced.
 */
#include "console/ConsoleRecord.h"

#include "files/FileReplace.h"

#include "console/ConsoleTexts.h"
#include "console/FrameHex.h"

namespace mv47 {

namespace {
const QString TimeFormat = QStringLiteral("HH:mm:ss.zzz");
} // namespace

QString EntryTime(QTime time) {
    return time.toString(TimeFormat);
}

namespace {

// "接收(14:03:07.215)：", what comes before the hex of a log line.
QString EntryHead(const ConsoleEntry& entry) {
    using namespace ConsoleTexts;
    const QString& prefix = entry.direction == Direction::Sent ? SentPrefix : ReceivedPrefix;
    return prefix + EntryTime(entry.time) + EntryTimeEnd;
}

} // namespace

QString EntryLine(const ConsoleEntry& entry) {
    QString line =
        EntryHead(entry) + SpacedHex(entry.bytes) + QStringLiteral("  |") + entry.text + u'|';
    if (entry.cut)
        line += ConsoleTexts::CutMark;
    return line;
}

QString EntryLineStart(const ConsoleEntry& entry, qsizetype length) {
    // A byte takes three characters of spaced hex, so the hex of this many bytes alone fills
    // `length`; the bytes after them, the text and the cut mark fall outside.
    const qsizetype bytesShown = length / 3 + 1;
    // A short frame costs little to format in full.
    if (entry.bytes.size() <= bytesShown)
        return EntryLine(entry).left(length);
    return (EntryHead(entry) + SpacedHex(QByteArrayView(entry.bytes).first(bytesShown)))
        .left(length);
}

QString EntryRecordLine(const ConsoleEntry& entry) {
    using namespace ConsoleTexts;
    const QChar tab = u'\t';
    QString line = EntryTime(entry.time) + tab +
                   (entry.direction == Direction::Sent ? SentDirection : ReceivedDirection) + tab +
                   SpacedHex(entry.bytes) + tab + entry.text;
    if (entry.cut)
        line += CutMark;
    return line;
}

void ConsoleRecord::Add(ConsoleEntry entry) {
    (entry.direction == Direction::Sent ? sentBytes_ : receivedBytes_) += entry.bytes.size();
    keptBytes_ += entry.bytes.size();
    entries_.push_back(std::move(entry));
    // At least the newest entry is kept even when it alone exceeds keepBytes_. With a limit of 10
    // and entries of 6 and 6 bytes, the total of 12 drops the first entry, leaving 6.
    while (keptBytes_ > keepBytes_ && entries_.size() > 1) {
        keptBytes_ -= entries_.front().bytes.size();
        entries_.pop_front();
        droppedOlder_ = true;
    }
    // Any addition marks the record unsaved, even one added right after a save.
    saved_ = false;
}

void ConsoleRecord::Clear() {
    *this = ConsoleRecord(keepBytes_);
}

QString RecordHeaderLine(const RecordHeader& header) {
    using namespace ConsoleTexts;
    const auto known = [](const QString& value) {
        return value.isEmpty() ? UnknownValue.Shown() : value;
    };
    // trimmed() removes the trailing space when the settings are empty, so "COM3 " becomes "COM3".
    const QString link = header.port.isEmpty() ? NoPortOpen.Shown()
                                               : (header.port + u' ' + header.settings).trimmed();
    return QStringList{RecordTitle.Shown(),
                       header.savedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                       RecordPort.arg(link), RecordModuleVersion.arg(known(header.moduleVersion)),
                       RecordIdentity.arg(known(header.identity))}
        .join(u'\t');
}

QString ProposedRecordName(const QDateTime& at, const QString& moduleName) {
    QStringList parts{ConsoleTexts::RecordTitle.Shown(),
                      at.toString(QStringLiteral("yyyyMMdd_HHmmss"))};
    if (!moduleName.isEmpty())
        parts << moduleName;
    // With an empty module name, the name ends right after the time stamp.
    return parts.join(u'_') + QStringLiteral(".txt");
}

QString ConsoleRecord::FileText(const RecordHeader& header) const {
    QString text = RecordHeaderLine(header) + u'\n';
    // The mark goes before the first kept entry to show that older entries were dropped.
    if (droppedOlder_)
        text += ConsoleTexts::CutMark.Shown() + u'\n';
    for (const ConsoleEntry& entry : entries_)
        text += EntryRecordLine(entry) + u'\n';
    return text;
}

bool ConsoleRecord::SaveTo(const QString& path, const RecordHeader& header) {
    // Written whole beside the old file and renamed over it, every step checked: a full disk
    // never leaves a damaged record.
    if (!ReplaceFile(path, FileText(header).toUtf8()).isEmpty())
        return false;
    saved_ = true;
    return true;
}

} // namespace mv47
