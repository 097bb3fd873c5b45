// mv47ctl against real simulated modules on pseudo-terminals, run as a user runs it.
#include "SimulatorProcess.h"
#include "core/SharedState.h"
#include "core/StoreSlots.h"
#include "files/IniFile.h"
#include "files/ParamFile.h"
#include "protocol/ParamText.h"
#include "support/QtPrinters.h"
#include "support/ReadOnlyFile.h"
#include "support/SerialServerProcess.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace mv47::test {
namespace {

using namespace Qt::Literals::StringLiterals;

// The result of one finished mv47ctl run. exitCode stays -1 unless the run sets it. out and err
// are decoded as UTF-8, and outBytes keeps standard output as raw bytes for exact comparisons.
struct CtlResult {
    int exitCode = -1;
    QString out;
    QString err;
    QByteArray outBytes;
};

// A user's own settings folder and port folder, so the last-known port of one test does not
// reach another.
class CtlFlow : public testing::Test {
protected:
    // Starts mv47ctl with this test's folders.
    void Start(QProcess& ctl, const QStringList& arguments) {
        // Each run gets this test's port folder, config home and journal path. A remembered port,
        // language or journal from one test therefore cannot reach another.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"MV47_PORT_DIR"_s, ports.Path());
        environment.insert(u"XDG_CONFIG_HOME"_s, home.path());
        environment.insert(u"MV47_JOURNAL"_s, PathIn(u"journal.sqlite"_s));
        // Added last, so a test's own variables (such as LC_ALL) override what the system
        // environment passed in.
        for (const auto& [name, value] : environmentAdded)
            environment.insert(name, value);
        ctl.setProcessEnvironment(environment);
        ctl.start(QStringLiteral(MV47CTL_PROGRAM), arguments);
    }

    // Waits until a started mv47ctl reports `step` on its progress line; false when it never does.
    static bool WaitForStep(QProcess& ctl, const QString& step) {
        // Progress is on standard error. The loop keeps gathering it until the step shows up, or
        // until 30 s pass with no new output, and only then gives up.
        ctl.setReadChannel(QProcess::StandardError);
        QString progress;
        while (!progress.contains(step) && ctl.waitForReadyRead(30000))
            progress += QString::fromUtf8(ctl.readAllStandardError());
        return progress.contains(step);
    }

    CtlResult Run(const QStringList& arguments, int timeoutMs = 60000) {
        QProcess ctl;
        Start(ctl, arguments);
        // The test fails if mv47ctl is still running after timeoutMs. Its output is collected
        // either way.
        EXPECT_TRUE(ctl.waitForFinished(timeoutMs)) << arguments.join(u' ').toStdString();
        // Standard output is read once and kept both as bytes and as UTF-8 text.
        const QByteArray out = ctl.readAllStandardOutput();
        return {ctl.exitCode(), QString::fromUtf8(out),
                QString::fromUtf8(ctl.readAllStandardError()), out};
    }

    std::unique_ptr<SimulatorProcess> Module(int com, const QStringList& options = {}) {
        // Every module is started with --trace, which WrittenIds and the frame counts below read
        // through ReceivedFrames.
        auto module = std::make_unique<SimulatorProcess>(ports.Path(), com,
                                                         QStringList{u"--trace"_s} + options);
        // A module that never becomes ready fails the test but is still returned, so the caller's
        // steps run and report their own failures.
        EXPECT_TRUE(module->WaitUntilReady()) << module->Failure().toStdString();
        return module;
    }

    // The identifiers of the write frames (command byte 1) the module received.
    static QStringList WrittenIds(SimulatorProcess& module) {
        QStringList ids;
        for (const QString& frame : module.ReceivedFrames()) {
            // A frame needs at least 24 characters to carry both fields. Characters 22 and 23 must
            // be "01" for a write, and characters 16 to 21 are then the identifier it wrote.
            if (frame.size() >= 24 && frame.mid(22, 2) == u"01"_s)
                ids << frame.mid(16, 6);
        }
        return ids;
    }

    QString PathIn(const QString& name) const { return home.filePath(name); }

    // Extra environment variables for Start. Only the language tests fill this.
    QList<std::pair<QString, QString>> environmentAdded;

    QTemporaryDir home;
    PortFolder ports;
    // The line settings that most runs append: 9600 baud, N,8,1.
    const QStringList line{u"--baud"_s, u"9600"_s, u"--format"_s, u"N,8,1"_s};
};

TEST_F(CtlFlow, ReadWritesAFileThatTheWindowsLoadAsTheSameStore) {
    auto module = Module(21);
    const QString file = PathIn(u"site.MV47"_s);

    // A read that both writes the file (-o) and prints JSON, so the two can be compared slot by
    // slot.
    const CtlResult read =
        Run(QStringList{u"read"_s, u"--port"_s, u"COM21"_s, u"-o"_s, file, u"--json"_s} + line);

    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    const QJsonArray ports = QJsonDocument::fromJson(read.out.toUtf8()).array();
    ASSERT_EQ(ports.size(), 1);
    const QJsonArray parameters = ports[0].toObject()[u"parameters"_s].toArray();
    // One port with 37 parameters. Each one's value must equal what loading the file puts in its
    // slot.
    EXPECT_EQ(parameters.size(), 37);
    SharedState loaded;
    LoadStoreFromDocument(ReadIniFile(file).document, loaded.Params);
    for (const QJsonValue& parameter : parameters) {
        const QJsonObject p = parameter.toObject();
        EXPECT_EQ(ParamText(loaded.Params, p[u"slot"_s].toInt()), p[u"value"_s].toString())
            << p[u"id"_s].toString().toStdString();
    }
    // A read sends no write frame.
    EXPECT_TRUE(WrittenIds(*module).isEmpty());

    // "-o -" puts the very same file text on standard output, and nothing else.
    const CtlResult piped =
        Run(QStringList{u"read"_s, u"--port"_s, u"COM21"_s, u"-o"_s, u"-"_s} + line);
    ASSERT_EQ(piped.exitCode, 0) << piped.err.toStdString();
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The bytes on standard output equal the file that the first read wrote.
    EXPECT_EQ(piped.outBytes, saved.readAll());
}

// A target that is there and is no regular file is refused before any port is opened.
TEST_F(CtlFlow, OutputOntoAFifoIsRefusedAndLeftAlone) {
    const QString fifo = PathIn(u"fifo.MV47"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // COM25 has no module in this test. The refusal must come before any attempt to open the port.
    const CtlResult read = Run({u"read"_s, u"--port"_s, u"COM25"_s, u"-o"_s, fifo}, 10000);
    // Exit status 2 is used here for a refused target. The ctl tests below use 1 for a failed
    // port.
    EXPECT_EQ(read.exitCode, 2);
    EXPECT_TRUE(read.err.contains(u"不是普通文件"_s)) << read.err.toStdString();
    // The fifo is still there and was not replaced by a regular file.
    EXPECT_TRUE(QFileInfo(fifo).isFile() == false && QFileInfo(fifo).exists());
}

TEST_F(CtlFlow, OutputOntoADeviceNodeIsRefusedAndLeftAlone) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a device node needs root";
    const QString node = PathIn(u"null.MV47"_s);
    ASSERT_EQ(::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
    const CtlResult read = Run({u"read"_s, u"--port"_s, u"COM25"_s, u"-o"_s, node}, 10000);
    EXPECT_EQ(read.exitCode, 2);
    EXPECT_TRUE(read.err.contains(u"不是普通文件"_s)) << read.err.toStdString();
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(node).constData(), &status), 0);
    // The node is still a character device after the refused run.
    EXPECT_TRUE(S_ISCHR(status.st_mode)) << "still the device node";
}

TEST_F(CtlFlow, WriteSendsOnlyTheDifferencesAndDryRunSendsNothing) {
    auto module = Module(22);
    const QString file = PathIn(u"site.MV47"_s);
    ASSERT_EQ(Run(QStringList{u"read"_s, u"--port"_s, u"COM22"_s, u"-o"_s, file} + line).exitCode,
              0);
    SharedState wanted;
    // The values the module holds, kept to spell the same values differently below.
    LoadStoreFromDocument(ReadIniFile(file).document, wanted.Params);
    // UpdateIniFile returns an empty text on success. Keys 23 and 37 get new values.
    ASSERT_TRUE(UpdateIniFile(file, [](IniDocument& document) {
                    document.SetValue(u"MV47"_s, u"23"_s, u"45"_s);  // heartbeat
                    document.SetValue(u"MV47"_s, u"37"_s, u"321"_s); // passive address
                }).isEmpty());
    module->ReceivedFrames(); // what the read sent

    const CtlResult dry =
        Run(QStringList{u"write"_s, file, u"--dry-run"_s, u"--port"_s, u"COM22"_s} + line);
    EXPECT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    // The dry run prints both new values but sends no write frame.
    EXPECT_TRUE(dry.out.contains(u"45"_s) && dry.out.contains(u"321"_s)) << dry.out.toStdString();
    EXPECT_TRUE(WrittenIds(*module).isEmpty());

    const CtlResult write = Run(QStringList{u"write"_s, file, u"--port"_s, u"COM22"_s} + line);
    EXPECT_EQ(write.exitCode, 0) << write.err.toStdString();
    // Only the two changed keys are written, in the order of their identifiers.
    EXPECT_EQ(WrittenIds(*module), (QStringList{u"00080E"_s, u"000E02"_s}));

    // Other spellings of what the module now holds are the same values: nothing is re-sent.
    QStringList paddedAddress;
    for (const QString& part : ParamText(wanted.Params, Slot::MainServerIp).split(u'.'))
        paddedAddress << part.rightJustified(3, u'0');
    ASSERT_TRUE(UpdateIniFile(file, [&](IniDocument& document) {
                    // Respellings of the values: 045 for 45, the zero-padded address and the group
                    // number in lower case. The write must treat each as equal to what the module
                    // holds.
                    document.SetValue(u"MV47"_s, u"23"_s, u"045"_s);
                    document.SetValue(u"MV47"_s, QString::number(Slot::MainServerIp),
                                      paddedAddress.join(u'.'));
                    document.SetValue(u"MV47"_s, QString::number(Slot::GroupNumber),
                                      ParamText(wanted.Params, Slot::GroupNumber).toLower());
                }).isEmpty());
    const CtlResult again = Run(QStringList{u"write"_s, file, u"--port"_s, u"COM22"_s} + line);
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    // ReceivedFrames keeps every frame since the module started, so the count stays at the two
    // writes from before.
    EXPECT_EQ(WrittenIds(*module).size(), 2) << "nothing differs any more";
}

// A parameter file that changes three values of a factory-fresh module, written in this order.
QString ThreeChanges(const QString& path) {
    // Raw bytes with CRLF line ends. The file is flushed and closed when it leaves scope at
    // return.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[MV47]\r\n23=45\r\n37=321\r\n39=999\r\n");
    return path;
}

TEST_F(CtlFlow, AWriteCutOffPartWaySaysWhatTheModuleConfirmed) {
    // The probe and the 37 reads, then two writes are answered: then the power goes.
    auto module = Module(26, {u"--silent-after"_s, u"40"_s});
    const QString file = ThreeChanges(PathIn(u"three.MV47"_s));

    const CtlResult write = Run(QStringList{u"write"_s, file, u"--port"_s, u"COM26"_s} + line);

    // Exit status 1, because the write did not finish.
    EXPECT_EQ(write.exitCode, 1);
    // The unanswered third identifier appears four times: it is tried again before the run gives
    // up.
    EXPECT_EQ(WrittenIds(*module), (QStringList{u"00080E"_s, u"000E02"_s, u"000F03"_s, u"000F03"_s,
                                                u"000F03"_s, u"000F03"_s}));
    const QStringList lines = write.out.split(u'\n', Qt::SkipEmptyParts);
    // Keys 23, 37 and 39 show as heartbeat, passive address and target address. The first two are
    // marked written and the last unwritten.
    ASSERT_EQ(lines.size(), 5) << write.out.toStdString(); // header, three rows, summary
    EXPECT_TRUE(lines[1].startsWith(u"心跳时间"_s) && lines[1].endsWith(u"已写入"_s));
    EXPECT_TRUE(lines[2].startsWith(u"被动地址"_s) && lines[2].endsWith(u"已写入"_s));
    EXPECT_TRUE(lines[3].startsWith(u"目标地址"_s) && lines[3].endsWith(u"未写入"_s));
    EXPECT_TRUE(lines[4].startsWith(u"COM26"_s));
    // The summary names the unanswered parameter and then lists the values the module did confirm.
    EXPECT_TRUE(
        lines[4].endsWith(u"设置失败！未应答：目标地址。已写入：心跳时间 45、被动地址 321"_s))
        << lines[4].toStdString();
}

TEST_F(CtlFlow, CtrlCDuringAWriteSaysWhatWasConfirmedAndExits130) {
    // 39 answered frames is 1 probe plus 37 reads plus 1 write.
    auto module = Module(27, {u"--silent-after"_s, u"39"_s}); // one write answered
    const QString file = ThreeChanges(PathIn(u"three.MV47"_s));
    QProcess ctl;
    // Started without waiting, so the test can interrupt it while it runs.
    Start(ctl, QStringList{u"write"_s, file, u"--json"_s, u"--port"_s, u"COM27"_s} + line);
    // Waits until the progress on standard error reports the writing step.
    ASSERT_TRUE(WaitForStep(ctl, u"正在写入"_s));
    // The second write goes unanswered; interrupt while it is being tried.
    QTest::qWait(1500);
    ::kill(pid_t(ctl.processId()), SIGINT);
    ASSERT_TRUE(ctl.waitForFinished(10000));

    // An interrupted run exits with 130. Its JSON still reports ok false, names the interruption
    // and lists the one value written.
    EXPECT_EQ(ctl.exitCode(), 130);
    const QJsonArray ports = QJsonDocument::fromJson(ctl.readAllStandardOutput()).array();
    ASSERT_EQ(ports.size(), 1);
    const QJsonObject port = ports[0].toObject();
    EXPECT_FALSE(port[u"ok"_s].toBool());
    EXPECT_EQ(port[u"error"_s].toString(), u"已中断。已写入：心跳时间 45"_s);
    const QJsonArray rows = port[u"differences"_s].toArray();
    // All three differences are listed, but only the first is marked written.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].toObject()[u"written"_s].toBool());
    EXPECT_FALSE(rows[1].toObject()[u"written"_s].toBool());
}

TEST_F(CtlFlow, JsonForTwoPortsIsOneDocumentWithTheFailureAsAField) {
    auto good = Module(28);
    // The second module never answers the heartbeat item, so its read fails.
    auto silent = Module(29, {u"--silent"_s, u"00080E"_s});

    const CtlResult read =
        Run(QStringList{u"read"_s, u"--json"_s, u"--port"_s, u"COM28,COM29"_s} + line);

    // One failed port makes the exit status 1. Standard output must still parse as one JSON array
    // with one entry per port.
    EXPECT_EQ(read.exitCode, 1);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(read.out.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << read.out.toStdString();
    const QJsonArray ports = document.array();
    ASSERT_EQ(ports.size(), 2);
    EXPECT_TRUE(ports[0].toObject()[u"ok"_s].toBool());
    const QJsonArray parameters = ports[0].toObject()[u"parameters"_s].toArray();
    ASSERT_EQ(parameters.size(), 37);
    for (const QJsonValue& parameter : parameters) {
        const QString name = parameter.toObject()[u"name"_s].toString();
        // Each parameter carries a real name, not an empty one or just its identifier repeated.
        EXPECT_FALSE(name.isEmpty() || name == parameter.toObject()[u"id"_s].toString());
    }
    EXPECT_FALSE(ports[1].toObject()[u"ok"_s].toBool());
    EXPECT_EQ(ports[1].toObject()[u"error"_s].toString(), u"查询失败！未应答：心跳时间"_s);
    // Port headers such as "== COM28" go to standard error along with the progress, which leaves
    // standard output as pure JSON.
    EXPECT_TRUE(read.err.contains(u"== COM28"_s)) << "port headers beside the progress";
}

TEST_F(CtlFlow, APortHeldByAnotherProgramIsNamedWithThatReason) {
    auto module = Module(30);
    // Opens the pseudo-terminal behind the COM30 link, so the port is busy when mv47ctl tries it.
    QSerialPort holder(QFileInfo(ports.Path() + u"/COM30"_s).symLinkTarget());
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite)) << holder.errorString().toStdString();

    const CtlResult detect = Run(QStringList{u"detect"_s, u"--port"_s, u"COM30"_s} + line);

    EXPECT_EQ(detect.exitCode, 1);
    EXPECT_TRUE(detect.out.contains(u"被其他程序占用"_s)) << detect.out.toStdString();
    // The busy port is reported with that reason and not as a failed auto-detect.
    EXPECT_FALSE(detect.out.contains(u"自动识别失败"_s)) << detect.out.toStdString();
}

TEST_F(CtlFlow, ASilentItemFailsWithItsNameAndExitStatusOne) {
    auto module = Module(23, {u"--silent"_s, u"00080E"_s});

    const CtlResult read = Run(QStringList{u"read"_s, u"--port"_s, u"COM23"_s} + line);

    EXPECT_EQ(read.exitCode, 1);
    // One summary line for the one port, the reason on it and the parameter named once.
    EXPECT_EQ(read.out.count(u'\n'), 1) << read.out.toStdString();
    EXPECT_TRUE(read.out.contains(u"失败"_s)) << read.out.toStdString();
    EXPECT_TRUE(read.out.trimmed().endsWith(u"查询失败！未应答：心跳时间"_s))
        << read.out.toStdString();
}

TEST_F(CtlFlow, ResetSucceedsOnTheModulesConfirmation) {
    auto module = Module(24);

    const CtlResult reset =
        Run(QStringList{u"reset"_s, u"--yes"_s, u"--port"_s, u"COM24"_s} + line);

    EXPECT_EQ(reset.exitCode, 0) << reset.err.toStdString();
    EXPECT_TRUE(reset.out.contains(u"已恢复出厂设置"_s)) << reset.out.toStdString();
    // A reset sends exactly one write frame.
    EXPECT_EQ(WrittenIds(*module), QStringList{u"000020"_s}) << "one reset command";
}

TEST_F(CtlFlow, FourModulesAtOnceAllSucceed) {
    std::vector<std::unique_ptr<SimulatorProcess>> modules;
    for (int com = 31; com <= 34; ++com)
        modules.push_back(Module(com));

    const CtlResult read =
        Run(QStringList{u"detect"_s, u"--port"_s, u"COM31,COM32,COM33,COM34"_s} + line);

    EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
    // Every one of the four modules is found at the given line settings.
    for (int com = 31; com <= 34; ++com)
        EXPECT_TRUE(read.out.contains(u"COM%1 9600,N,8,1"_s.arg(com))) << read.out.toStdString();
}

// One bad-input case: a name, the arguments ({home} stands for the test's folder), the expected
// exit status and a text that standard error must contain.
struct BadInput {
    const char* name;
    QStringList arguments;
    int exitCode;
    QString message;
};

class CtlBadInput : public CtlFlow, public testing::WithParamInterface<BadInput> {};

TEST_P(CtlBadInput, GetsAClearMessageAndANonZeroExit) {
    QFile noSection(PathIn(u"nosection.MV47"_s));
    ASSERT_TRUE(noSection.open(QIODevice::WriteOnly));
    noSection.write("[Other]\r\n1=x\r\n");
    noSection.close();
    QFile outOfRange(PathIn(u"range.MV47"_s));
    ASSERT_TRUE(outOfRange.open(QIODevice::WriteOnly));
    outOfRange.write("[MV47]\r\n23=600\r\n");
    outOfRange.close();
    QFile longDomain(PathIn(u"long.MV47"_s));
    ASSERT_TRUE(longDomain.open(QIODevice::WriteOnly));
    longDomain.write("[MV47]\r\n13=" + QByteArray(89, 'a') + "\r\n7=4F6\r\n");
    longDomain.close();
    QStringList arguments;
    for (const QString& argument : GetParam().arguments)
        arguments << QString(argument).replace(u"{home}"_s, home.path());

    const CtlResult result = Run(arguments);

    EXPECT_EQ(result.exitCode, GetParam().exitCode);
    EXPECT_TRUE(result.err.contains(GetParam().message)) << result.err.toStdString();
}

// Bad commands, options and targets exit with 2. Bad file contents and unreadable inputs exit with
// 1. DomainTooLong and SmsContentOddDigits use the same file, so one run must report both
// problems, not just the first.
INSTANTIATE_TEST_SUITE_P(
    Inputs, CtlBadInput,
    testing::Values(
        BadInput{"UnknownCommand", {u"fly"_s}, 2, u"未知命令：fly"_s},
        BadInput{"UnknownOption", {u"read"_s, u"--faster"_s}, 2, u"未知选项：--faster"_s},
        BadInput{"BadBaud", {u"read"_s, u"--baud"_s, u"1234"_s}, 2, u"1234"_s},
        BadInput{"EnglishOnRequest",
                 {u"read"_s, u"--lang"_s, u"en"_s, u"--nope"_s},
                 2,
                 u"unknown option: --nope"_s},
        BadInput{"UnknownPort", {u"read"_s, u"--port"_s, u"COM77"_s}, 2, u"COM77"_s},
        BadInput{"FileWithoutTheSection", {u"write"_s, u"{home}/nosection.MV47"_s}, 1, u"[MV47]"_s},
        BadInput{
            "DomainTooLong", {u"write"_s, u"{home}/long.MV47"_s}, 1, u"主域名最多88个字符！"_s},
        BadInput{"SmsContentOddDigits",
                 {u"write"_s, u"{home}/long.MV47"_s},
                 1,
                 u"识别内容应为偶数个十六进制数字（每两位一个字节）！"_s},
        BadInput{"EmptyOutputName", {u"read"_s, u"-o"_s, u""_s}, 2, u"选项 -o 的取值无效"_s},
        BadInput{"SendNothing", {u"send"_s, u""_s}, 2, u"send 需要要发送的数据"_s},
        BadInput{"InputIsAnEndlessDevice", {u"write"_s, u"/dev/zero"_s}, 1, u"不是普通文件"_s},
        BadInput{"InputIsAFolder", {u"write"_s, u"{home}"_s}, 1, u"是目录"_s},
        BadInput{"ValueOutOfRange",
                 {u"write"_s, u"{home}/range.MV47"_s},
                 1,
                 u"心跳时间应在0到255之间！"_s}),
    [](const auto& info) { return std::string(info.param.name); });

// One language case. An empty remembered writes no setting, and english is the language the error
// line must be in.
struct LanguageCase {
    const char* name;
    const char* locale;
    const char* remembered; // the choice made in the windows' menu, if any
    QStringList arguments;
    bool english;
};

class CtlLanguage : public CtlFlow, public testing::WithParamInterface<LanguageCase> {};

TEST_P(CtlLanguage, FollowsTheLocaleUnlessChosen) {
    // LC_ALL picks the locale, and an empty LANGUAGE keeps the runner's own value from mattering.
    environmentAdded = {{u"LC_ALL"_s, QString::fromLatin1(GetParam().locale)}, {u"LANGUAGE"_s, {}}};
    if (*GetParam().remembered) {
        // Writes the interface language into the settings file under the test's config home, where
        // the windows keep it.
        QSettings settings(home.filePath(u"mv47tool/mv47tool.conf"_s), QSettings::IniFormat);
        settings.setValue(u"Interface/language"_s, QString::fromLatin1(GetParam().remembered));
    }

    // --nope always triggers the unknown-option error. Its first line shows which language was
    // chosen.
    const CtlResult result = Run(GetParam().arguments + QStringList{u"--nope"_s});

    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err.section(u'\n', 0, 0),
              GetParam().english ? u"unknown option: --nope"_s : u"未知选项：--nope"_s);
}

// Precedence shown here: --lang comes first, then the remembered choice, then the locale. An
// English locale gives English. Chinese, C.UTF-8 and a locale with no catalogue all give Chinese.
INSTANTIATE_TEST_SUITE_P(
    Choices, CtlLanguage,
    testing::Values(LanguageCase{"EnglishLocale", "en_US.UTF-8", "", {}, true},
                    LanguageCase{"ChineseLocale", "zh_CN.UTF-8", "", {}, false},
                    LanguageCase{"DebianDefault", "C.UTF-8", "", {}, false},
                    LanguageCase{"NoCatalogue", "de_DE.UTF-8", "", {}, false},
                    LanguageCase{"AskedForChinese", "en_US.UTF-8", "", {u"--lang=zh"_s}, false},
                    LanguageCase{"RememberedEnglish", "C.UTF-8", "en", {}, true},
                    LanguageCase{
                        "AskedOverRemembered", "C.UTF-8", "en", {u"--lang"_s, u"zh"_s}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// In English only the values the module holds (code-table texts such as 单通道) may be Chinese:
// captions, progress and the summary are English.
TEST_F(CtlFlow, AnEnglishReadShowsChineseOnlyInValues) {
    auto module = Module(44);
    const CtlResult read =
        Run(QStringList{u"read"_s, u"--lang"_s, u"en"_s, u"--port"_s, u"COM44"_s} + line);

    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    // Matches the CJK punctuation, unified ideograph and fullwidth blocks.
    const QRegularExpression chinese(
        u"[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"_s);
    EXPECT_FALSE(read.err.contains(chinese)) << read.err.toStdString();
    EXPECT_TRUE(read.out.contains(u"\nHeartbeat time: 60\n"_s)) << read.out.toStdString();
    // Each caption before ": " must have no Chinese. Values after it may have some.
    for (const QString& printed : read.out.split(u'\n', Qt::SkipEmptyParts))
        EXPECT_FALSE(printed.section(u": "_s, 0, 0).contains(chinese)) << printed.toStdString();
}

TEST_F(CtlFlow, WritesAreJournalledWithEachDifferenceBeforeAndAfter) {
    auto first = Module(41);
    auto second = Module(42);
    const QString file = PathIn(u"site.MV47"_s);
    ASSERT_EQ(Run(QStringList{u"read"_s, u"--port"_s, u"COM41"_s, u"-o"_s, file} + line).exitCode,
              0);
    // The heartbeat that COM41 held before the write. It is also expected as "before" for COM42,
    // so both modules must hold the same value.
    const QString heartbeat =
        ReadIniFile(file).document.Value(u"MV47"_s, u"23"_s).value_or(QString());
    ASSERT_TRUE(UpdateIniFile(file, [](IniDocument& document) {
                    document.SetValue(u"MV47"_s, u"23"_s, u"45"_s);
                }).isEmpty());

    const CtlResult write =
        Run(QStringList{u"write"_s, file, u"--port"_s, u"COM41,COM42"_s} + line);
    ASSERT_EQ(write.exitCode, 0) << write.err.toStdString();
    // A dry run after the real write must add no run to the journal.
    ASSERT_EQ(
        Run(QStringList{u"write"_s, file, u"--dry-run"_s, u"--port"_s, u"COM41"_s} + line).exitCode,
        0);
    const CtlResult listed = Run({u"journal"_s, u"--json"_s});

    ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    const QJsonArray runs = QJsonDocument::fromJson(listed.out.toUtf8()).array();
    QStringList ports;
    for (const QJsonValue& run : runs) {
        ports << run[u"port"_s].toString();
        EXPECT_EQ(run[u"kind"_s].toString(), u"file-write"_s);
        EXPECT_EQ(run[u"program"_s].toString(), u"mv47ctl"_s);
        EXPECT_EQ(run[u"outcome"_s].toString(), u"done"_s);
        const QJsonArray rows = run[u"rows"_s].toArray();
        // Each run records only the heartbeat row, with its value before and after and a confirmed
        // outcome.
        ASSERT_EQ(rows.size(), 1) << "only the parameter that differed";
        EXPECT_EQ(rows[0][u"id"_s].toString(), u"00080E"_s);
        EXPECT_EQ(rows[0][u"before"_s].toString(), heartbeat);
        EXPECT_EQ(rows[0][u"after"_s].toString(), u"45"_s);
        EXPECT_EQ(rows[0][u"outcome"_s].toString(), u"confirmed"_s);
    }
    // Sorted, because the order of runs in the journal is not fixed.
    ports.sort();
    EXPECT_EQ(ports, (QStringList{u"COM41"_s, u"COM42"_s})) << "one run per module, no dry run";
}

TEST_F(CtlFlow, AReadOnlyJournalIsReportedOnceAndTheModuleIsStillWritten) {
    auto module = Module(43);
    const QString file = PathIn(u"site.MV47"_s);
    // The reset makes the module's state known before the journal path is made read-only.
    ASSERT_EQ(Run(QStringList{u"reset"_s, u"--yes"_s, u"--port"_s, u"COM43"_s} + line).exitCode, 0);
    ReadOnlyFile readOnly(PathIn(u"journal.sqlite"_s));
    if (!readOnly.IsReadOnly())
        GTEST_SKIP() << readOnly.Reason().toStdString();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write("[MV47]\r\n23=46\r\n");
    written.close();

    const CtlResult write = Run(QStringList{u"write"_s, file, u"--port"_s, u"COM43"_s} + line);

    EXPECT_EQ(write.exitCode, 0) << write.err.toStdString();
    EXPECT_TRUE(WrittenIds(*module).contains(u"00080E"_s));
    // The journal failure is reported once, and the module is still written.
    EXPECT_EQ(write.err.count(u"操作记录无法写入"_s), 1) << write.err.toStdString();
    const CtlResult none =
        Run(QStringList{u"write"_s, file, u"--no-journal"_s, u"--port"_s, u"COM43"_s} + line);
    EXPECT_EQ(none.exitCode, 0);
    // With --no-journal the journal is never touched, so nothing is reported about it.
    EXPECT_FALSE(none.err.contains(u"操作记录"_s)) << "--no-journal leaves the journal alone";
}

TEST_F(CtlFlow, HelpListsEveryCommandAndVersionPrintsTheNumber) {
    const CtlResult help = Run({u"--help"_s});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* command : {"ports", "detect", "read", "write", "reset", "send"})
        EXPECT_TRUE(help.out.contains(QLatin1String(command))) << command;
    const CtlResult version = Run({u"read"_s, u"--version"_s});
    EXPECT_EQ(version.exitCode, 0);
    // --version works even after a command and prints only the name and a two-part number.
    EXPECT_TRUE(QRegularExpression(u"^mv47ctl \\d+\\.\\d+\n$"_s).match(version.out).hasMatch())
        << version.out.toStdString();
}

// The parameters of a read --json: value by identifier.
QMap<QString, QString> ReadValues(const CtlResult& read) {
    // Merges the parameters of every port into one map by identifier. A later port overwrites an
    // earlier one with the same identifier.
    QMap<QString, QString> values;
    const QJsonArray ports = QJsonDocument::fromJson(read.out.toUtf8()).array();
    for (const QJsonValue& port : ports) {
        for (const QJsonValue& parameter : port.toObject()[u"parameters"_s].toArray()) {
            const QJsonObject p = parameter.toObject();
            values.insert(p[u"id"_s].toString(), p[u"value"_s].toString());
        }
    }
    return values;
}

// A module at 19200 E,8,1 behind ser2net: found over RFC 2217 by searching the baud rates (the
// simulator answers only at its own rate, which the server sets on its terminal), and read with
// the same values as over the local port; over raw TCP the server's own line is used.
TEST_F(CtlFlow, ReadsAModuleOnASerialServerAsOnTheLocalPort) {
    auto module = Module(24, {u"--baud"_s, u"19200"_s, u"--format"_s, u"E,8,1"_s});
    // The real device behind the COM24 link, which the serial server takes over.
    const QString device = QFileInfo(QDir(ports.Path()).filePath(u"COM24"_s)).canonicalFilePath();
    const QStringList atModuleLine{u"--baud"_s, u"19200"_s, u"--format"_s, u"E,8,1"_s};
    const CtlResult local =
        Run(QStringList{u"read"_s, u"--port"_s, u"COM24"_s, u"--json"_s} + atModuleLine);
    ASSERT_EQ(local.exitCode, 0) << local.err.toStdString();
    // The local read at the module's own line is the baseline for both remote reads.
    ASSERT_EQ(ReadValues(local).size(), 37);

    SerialServerProcess server(device, u"19200e81"_s);
    // Skipped where no serial server can be started.
    if (!server.Ready())
        GTEST_SKIP() << server.Failure().toStdString();
    const CtlResult remote = Run({u"read"_s, u"--port"_s, server.Rfc2217().Name(), u"--json"_s,
                                  u"--baud"_s, u"auto"_s, u"--format"_s, u"E,8,1"_s});
    ASSERT_EQ(remote.exitCode, 0) << remote.err.toStdString();
    EXPECT_EQ(ReadValues(remote), ReadValues(local));
    const QJsonArray found = QJsonDocument::fromJson(remote.out.toUtf8()).array();
    ASSERT_EQ(found.size(), 1);
    // The connection reported is the rate that was found, 19200,E,8,1.
    EXPECT_EQ(found[0].toObject()[u"connection"_s].toString(),
              server.Rfc2217().Name() + u" 19200,E,8,1"_s);

    const CtlResult raw =
        Run(QStringList{u"read"_s, u"--port"_s, server.Tcp().Name(), u"--json"_s} + atModuleLine);
    ASSERT_EQ(raw.exitCode, 0) << raw.err.toStdString();
    EXPECT_EQ(ReadValues(raw), ReadValues(local));

    // Both addresses are remembered, the newest first, after the local ports.
    const QStringList listed = Run({u"ports"_s}).out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(listed.size(), 2);
    EXPECT_TRUE(listed[listed.size() - 2].startsWith(server.Tcp().Name() + u"  "_s));
    EXPECT_TRUE(listed.last().startsWith(server.Rfc2217().Name() + u"  "_s));
}

// A write through ser2net over RFC 2217 sends only the difference, and raw TCP reads it back.
TEST_F(CtlFlow, WritesAModuleOnASerialServer) {
    auto module = Module(25);
    const QString device = QFileInfo(QDir(ports.Path()).filePath(u"COM25"_s)).canonicalFilePath();
    SerialServerProcess server(device);
    if (!server.Ready())
        GTEST_SKIP() << server.Failure().toStdString();
    const QString file = PathIn(u"site.MV47"_s);
    const QStringList rfc2217{u"--port"_s, server.Rfc2217().Name()};
    ASSERT_EQ(Run(QStringList{u"read"_s, u"-o"_s, file} + rfc2217 + line).exitCode, 0);
    ASSERT_TRUE(UpdateIniFile(file, [](IniDocument& document) {
                    document.SetValue(u"MV47"_s, u"23"_s, u"45"_s); // heartbeat
                }).isEmpty());
    module->ReceivedFrames(); // what the read sent

    const CtlResult write = Run(QStringList{u"write"_s, file} + rfc2217 + line);
    EXPECT_EQ(write.exitCode, 0) << write.err.toStdString();
    // Only the heartbeat is written through the server.
    EXPECT_EQ(WrittenIds(*module), QStringList{u"00080E"_s});

    const CtlResult check =
        Run(QStringList{u"read"_s, u"--port"_s, server.Tcp().Name(), u"--json"_s} + line);
    ASSERT_EQ(check.exitCode, 0) << check.err.toStdString();
    // Reading back over raw TCP shows the new value.
    EXPECT_EQ(ReadValues(check).value(u"00080E"_s), u"45"_s);
}

// At the fast pace, against a module that keeps a 9600-baud line's time (its answers come in
// byte by byte): the same 37 values as at the standard pace, and a write checked by a fast
// read-back of everything.
TEST_F(CtlFlow, AFastReadYieldsTheSameValuesAndAFastWriteIsReadBack) {
    // --wire makes the module answer byte by byte at the line's pace.
    auto module = Module(26, {u"--wire"_s});
    const QStringList read = QStringList{u"read"_s, u"--port"_s, u"COM26"_s, u"--json"_s} + line;
    const CtlResult standard = Run(read);
    ASSERT_EQ(standard.exitCode, 0) << standard.err.toStdString();
    const CtlResult fast = Run(read + QStringList{u"--fast"_s});
    ASSERT_EQ(fast.exitCode, 0) << fast.err.toStdString();
    EXPECT_EQ(ReadValues(fast).size(), 37);
    EXPECT_EQ(ReadValues(fast), ReadValues(standard));

    const QString file = PathIn(u"site.MV47"_s);
    ASSERT_EQ(Run(QStringList{u"read"_s, u"--port"_s, u"COM26"_s, u"-o"_s, file} + line).exitCode,
              0);
    ASSERT_TRUE(UpdateIniFile(file, [](IniDocument& document) {
                    document.SetValue(u"MV47"_s, u"23"_s, u"45"_s); // heartbeat
                }).isEmpty());
    const qsizetype before = module->ReceivedFrames().size(); // what the reads sent
    const CtlResult write =
        Run(QStringList{u"write"_s, file, u"--fast"_s, u"--port"_s, u"COM26"_s} + line);
    EXPECT_EQ(write.exitCode, 0) << write.err.toStdString();
    EXPECT_EQ(WrittenIds(*module), QStringList{u"00080E"_s});
    // 76 frames: 1 probe, 37 reads for the comparison, 1 write and 37 reads to check it.
    EXPECT_EQ(module->ReceivedFrames().size() - before, 1 + 37 + 1 + 37)
        << "the probe, the comparison's read, the write, the read-back";
}

// ser2net goes away while the second of three writes waits for its answer: the write stops with
// one message naming the address, and only the module's confirmed write is reported and
// journalled as written.
TEST_F(CtlFlow, ASerialServerLostDuringAWriteStopsItWithOneMessage) {
    // 39 answered frames is 1 probe plus 37 reads plus 1 write.
    auto module = Module(28, {u"--silent-after"_s, u"39"_s}); // one write answered
    const QString device = QFileInfo(QDir(ports.Path()).filePath(u"COM28"_s)).canonicalFilePath();
    SerialServerProcess server(device);
    if (!server.Ready())
        GTEST_SKIP() << server.Failure().toStdString();
    const QString address = server.Rfc2217().Name();
    const QString file = ThreeChanges(PathIn(u"three.MV47"_s));
    QProcess ctl;
    Start(ctl, QStringList{u"write"_s, file, u"--port"_s, address} + line);
    ASSERT_TRUE(WaitForStep(ctl, u"正在写入"_s));
    // By now the unanswered second write is being tried again.
    QTest::qWait(1500); // the second write is being tried again
    // Stops the server while the write is still running.
    server.Stop();
    ASSERT_TRUE(ctl.waitForFinished(10000));

    EXPECT_EQ(ctl.exitCode(), 1);
    EXPECT_EQ(WrittenIds(*module).first(), u"00080E"_s);
    const QString out = QString::fromUtf8(ctl.readAllStandardOutput());
    const QString err = QString::fromUtf8(ctl.readAllStandardError());
    const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5) << out.toStdString(); // header, three rows, summary
    EXPECT_TRUE(lines[1].startsWith(u"心跳时间"_s) && lines[1].endsWith(u"已写入"_s));
    // The second and third rows are both unwritten.
    EXPECT_TRUE(lines[2].endsWith(u"未写入"_s) && lines[3].endsWith(u"未写入"_s));
    EXPECT_TRUE(lines[4].startsWith(address)) << lines[4].toStdString();
    EXPECT_TRUE(lines[4].endsWith(
        u"串口 %1 已断开（服务器关闭了连接）。已写入：心跳时间 45"_s.arg(address)))
        << lines[4].toStdString();
    // The lost connection is named once across both output streams.
    EXPECT_EQ((out + err).count(u"服务器关闭了连接"_s), 1) << (out + err).toStdString();

    const CtlResult listed = Run({u"journal"_s, u"--json"_s});
    const QJsonArray runs = QJsonDocument::fromJson(listed.out.toUtf8()).array();
    ASSERT_EQ(runs.size(), 1) << listed.out.toStdString();
    EXPECT_EQ(runs[0][u"port"_s].toString(), address);
    QStringList rows;
    for (const QJsonValue& row : runs[0][u"rows"_s].toArray())
        rows << row[u"id"_s].toString() + u' ' + row[u"outcome"_s].toString();
    // The journal keeps one run: the first write confirmed, the other two stopped.
    EXPECT_EQ(rows, (QStringList{u"00080E confirmed"_s, u"000E02 stopped"_s, u"000F03 stopped"_s}));
}

TEST_F(CtlFlow, ASerialServerThatIsNotThereIsNamed) {
    // An RFC 2217 address with nothing serving on it.
    const PortAddress nowhere = UnservedAddress(PortAddress::Kind::Rfc2217);
    const CtlResult read = Run(QStringList{u"read"_s, u"--port"_s, nowhere.Name()} + line);
    EXPECT_EQ(read.exitCode, 1);
    // On the port's summary line.
    EXPECT_TRUE(read.out.contains(nowhere.Name() + u"：连接被拒绝。"_s)) << read.out.toStdString();
}

} // namespace
} // namespace mv47::test
