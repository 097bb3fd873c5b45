// Only regular files of a sane size are read as parameter files, and every reason is in Chinese.
#include "files/FileTexts.h"
#include "files/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace mv47 {
namespace {

using namespace Qt::Literals::StringLiterals;

struct Refusal {
    const char* name;
    std::function<QString(const QTemporaryDir&)> make; // gives the path to read
    QString reason;
};

class IniReadRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(IniReadRefusal, IsReportedWithoutReadingOrBlocking) {
    QTemporaryDir dir;
    const QString path = GetParam().make(dir);
    const IniReadResult read = ReadIniFile(path);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.error, GetParam().reason);
    // Saving there is refused for the same reason, and nothing replaces what is there.
    EXPECT_EQ(UpdateIniFile(path, [](IniDocument&) {}), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, IniReadRefusal,
    testing::Values(Refusal{"Folder", [](const QTemporaryDir& dir) { return dir.path(); },
                            FileTexts::ReasonIsFolder},
                    Refusal{"Fifo",
                            [](const QTemporaryDir& dir) {
                                const QString path = dir.filePath(u"fifo.MV47"_s);
                                EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                                return path;
                            },
                            FileTexts::ReasonNotRegular},
                    Refusal{"EndlessDevice", [](const QTemporaryDir&) { return u"/dev/zero"_s; },
                            FileTexts::ReasonNotRegular},
                    Refusal{"LargerThan16MiB",
                            [](const QTemporaryDir& dir) {
                                QFile file(dir.filePath(u"huge.MV47"_s));
                                EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                                EXPECT_TRUE(
                                    file.resize(16 * 1024 * 1024 + 1)); // sparse: costs no disk
                                return file.fileName();
                            },
                            FileTexts::ReasonLargerThanAnyParamFile}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace mv47
