#pragma once

#include <QDir>
#include <QDirIterator>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace mv47::test {

// Keeps what the tool remembers per user (QSettings, the journal) in a folder of the test run,
// never in the real user's, and empties it before each test, so no test sees what an earlier one
// left.
class TestSettingsFolder : public ::testing::EmptyTestEventListener {
public:
    TestSettingsFolder() {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder_.filePath(QStringLiteral("data"))));
        qunsetenv("MV47_JOURNAL");
        PointSettingsHere();
    }

    void OnTestStart(const ::testing::TestInfo&) override {
        PointSettingsHere(); // a test may have pointed them elsewhere
        // QSettings keeps what it read in memory: each file is emptied through it first.
        QDirIterator files(folder_.path(), {QStringLiteral("*.conf"), QStringLiteral("*.ini")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QSettings settings(files.next(), QSettings::IniFormat);
            settings.clear();
            settings.sync();
        }
        QDir(folder_.path()).removeRecursively();
        QDir().mkpath(folder_.path());
    }

private:
    void PointSettingsHere() {
        for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, folder_.path());
    }

    QTemporaryDir folder_;
};

} // namespace mv47::test
