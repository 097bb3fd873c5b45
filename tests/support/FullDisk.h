#pragma once

#include <QString>
#include <QTemporaryDir>

namespace mv47::test {

// A small file system of its own (a tmpfs mounted on a temporary folder) that a test fills to the
// last byte, to see what a save does on a full disk. Mounting needs root (CI runs as root); where
// it cannot be mounted, Reason() says why and the test skips.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool IsMounted() const { return mounted_; }
    QString Reason() const { return reason_; }
    QString FilePath(const QString& name) const { return folder_.filePath(name); }

    // Takes every free byte with a filler file.
    void Fill();

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
    QString reason_;
};

} // namespace mv47::test
