#pragma once

#include <QString>

namespace mv47::test {

// Makes a file read-only for this process while the object lives: its write permission taken
// away, or, for root (whom permissions do not stop), the file marked immutable. Where neither
// works, Reason() says why and the test skips.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(QString path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool IsReadOnly() const { return readOnly_; }
    QString Reason() const { return reason_; }
    void MakeWritable();

private:
    void MakeReadOnly();

    QString path_;
    bool readOnly_ = false;
    QString reason_;
};

} // namespace mv47::test
