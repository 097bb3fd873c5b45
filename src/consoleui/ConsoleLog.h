#pragma once

#include <QObject>
#include <QString>

class QPlainTextEdit;

namespace mv47 {

// The console's log box (Text1): one line per frame sent or received, newest on top, entries
// joined by CR LF. Whenever its text changes, by an entry or by anyone setting the box, a log of
// more than TrimAbove characters is cut to its first KeepAfterTrim characters (the newest), the
// last of them the cut mark "……（已截断）". A double click clears it (Cleared() tells).
//
// An entry is inserted on top and a cut removes the tail: the box never lays out its whole text
// again, however fast entries come.
class ConsoleLog : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype TrimAbove = 10000;
    static constexpr qsizetype KeepAfterTrim = 6000;
    // The most of one entry the log can ever show: the rest would be cut at once.
    static constexpr qsizetype EntryShownLength = TrimAbove + 1;

    explicit ConsoleLog(QPlainTextEdit& box, QObject* parent = nullptr);

    // Puts the entry on top: the log becomes the entry, CR LF and the previous text. Only the
    // entry's first EntryShownLength characters matter.
    void AddEntry(const QString& entry);
    void Clear();
    // The log's text, entries joined by CR LF.
    const QString& Text() const { return text_; }

Q_SIGNALS:
    void DoubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CutIfLong();
    void OnBoxChanged();

    QPlainTextEdit& box_;
    QString text_;
    bool showing_ = false;
};

} // namespace mv47
