#pragma once

#include <QByteArrayView>
#include <QObject>
#include <QString>

class QPlainTextEdit;

namespace mv47 {

// The console's log box (Text1): one entry per frame sent or received, newest on top, entries
// joined by CR LF. Whenever its text changes, by an entry or by anyone setting the box, a log of
// more than TrimAbove characters is cut to its first KeepAfterTrim characters (the newest). A
// double click clears it.
class ConsoleLog : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype TrimAbove = 10000;
    static constexpr qsizetype KeepAfterTrim = 6000;

    explicit ConsoleLog(QPlainTextEdit& box, QObject* parent = nullptr);

    // Puts the entry on top: the log becomes the entry, CR LF and the previous text.
    void AddEntry(const QString& entry);
    void Clear();
    // The log's text, entries joined by CR LF.
    const QString& Text() const { return text_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show(QString text);
    void OnBoxChanged();

    QPlainTextEdit& box_;
    QString text_;
    bool showing_ = false;
};

// "发送(" or "接收(", the time of day, ")：" and the frame in spaced hex.
QString LogEntry(const QString& prefix, const QString& timeOfDay, QByteArrayView frame);

} // namespace mv47
