// COM names of the serial ports of this machine.
//
// The tool names ports "COM" + number, as its users know them. The number of a system port depends
// only on its device name, never on the order in which adapters were plugged in or found, so a port
// keeps its name from one run to the next:
//
//   /dev/ttyS<k>    k = 0..31   ->  COM<k + 1>     (COM1..COM32)
//   /dev/ttyUSB<k>  k = 0..31   ->  COM<33 + k>    (COM33..COM64)
//   /dev/ttyACM<k>  k = 0..31   ->  COM<65 + k>    (COM65..COM96)
//   any other port              ->  COM97, COM98, ... in natural order of the device path
//                                   (ttyAMA2 before ttyAMA10), up to COM999
//
// System ports are listed in ascending number. After them come the aliases: every symbolic
// link named COM<n> (n = 1..999, no leading zero) in the folder named by the environment
// variable MV47_PORT_DIR whose target is a character device, in ascending number, with the
// link's target (all links resolved) as device path. An alias is set up on purpose (the
// simulator's pseudo-terminal, a port given the number a site's instructions use), so it wins:
// a system port with the same number is left out of the list. Links to anything else (regular
// files, missing targets) are ignored.

#include "platform/PortNames.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <QSet>

#include <algorithm>
#include <array>
#include <sys/stat.h>

namespace mv47 {

namespace {

constexpr int HighestPortNumber = 999; // port numbers travel as three digits
constexpr int FirstOtherPort = 97;

// Device names with a fixed COM number: each family has 32 numbers from its first one.
struct FixedRange {
    QRegularExpression pattern; // captures the device's index, without leading zeros
    int firstNumber;
};
constexpr int RangeSize = 32;

const std::array<FixedRange, 3>& FixedRanges() {
    static const std::array<FixedRange, 3> ranges = {{
        {QRegularExpression(QStringLiteral(R"(^/dev/ttyS(0|[1-9]\d?)$)")), 1},
        {QRegularExpression(QStringLiteral(R"(^/dev/ttyUSB(0|[1-9]\d?)$)")), 33},
        {QRegularExpression(QStringLiteral(R"(^/dev/ttyACM(0|[1-9]\d?)$)")), 65},
    }};
    return ranges;
}

PortEntry MakeEntry(int number, const QString& devicePath) {
    return {PortAddress::Local(number), devicePath};
}

// The fixed COM number of a device path, or 0 when it has none.
int FixedNumberOf(const QString& devicePath) {
    for (const FixedRange& range : FixedRanges()) {
        const auto match = range.pattern.match(devicePath);
        if (!match.hasMatch())
            continue;
        const int index = match.captured(1).toInt();
        return index < RangeSize ? range.firstNumber + index : 0;
    }
    return 0;
}

// Natural order: "ttyAMA2" before "ttyAMA10".
bool NaturalLess(const QString& a, const QString& b) {
    static const QRegularExpression trailingDigits(QStringLiteral(R"(^(.*?)(\d*)$)"));
    const auto ma = trailingDigits.match(a);
    const auto mb = trailingDigits.match(b);
    if (ma.captured(1) != mb.captured(1))
        return ma.captured(1) < mb.captured(1);
    const QString da = ma.captured(2);
    const QString db = mb.captured(2);
    if (da.size() != db.size())
        return da.size() < db.size();
    return da < db;
}

bool IsCharacterDevice(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISCHR(info.st_mode);
}

QList<PortEntry> ListPortAliases(const QString& folder) {
    static const QRegularExpression aliasName(QStringLiteral(R"(^COM([1-9]\d{0,2})$)"));
    QList<PortEntry> aliases;
    const QDir dir(folder);
    const QStringList names =
        dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const auto match = aliasName.match(name);
        if (!match.hasMatch())
            continue;
        const QFileInfo link(dir.filePath(name));
        const QString target = link.canonicalFilePath();
        if (!link.isSymLink() || target.isEmpty() || !IsCharacterDevice(target))
            continue;
        aliases.append(MakeEntry(match.captured(1).toInt(), target));
    }
    return aliases;
}

void SortByNumber(QList<PortEntry>& entries) {
    std::sort(entries.begin(), entries.end(),
              [](const PortEntry& a, const PortEntry& b) { return a.address < b.address; });
}

} // namespace

QList<PortEntry> NameSystemPorts(const QStringList& devicePaths) {
    QList<PortEntry> named;
    QSet<int> taken;
    QStringList others;
    for (const QString& path : devicePaths) {
        const int number = FixedNumberOf(path);
        if (number == 0)
            others.append(path);
        else if (!taken.contains(number)) {
            taken.insert(number);
            named.append(MakeEntry(number, path));
        }
    }
    others.removeDuplicates();
    std::sort(others.begin(), others.end(), NaturalLess);
    int next = FirstOtherPort;
    for (const QString& path : others) {
        if (next > HighestPortNumber)
            break;
        named.append(MakeEntry(next++, path));
    }
    SortByNumber(named);
    return named;
}

QList<PortEntry> ListSerialPorts() {
    QStringList devicePaths;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : ports)
        devicePaths.append(info.systemLocation());
    QList<PortEntry> listed = NameSystemPorts(devicePaths);

    const QString aliasFolder = qEnvironmentVariable("MV47_PORT_DIR");
    if (aliasFolder.isEmpty())
        return listed;
    QList<PortEntry> aliases = ListPortAliases(aliasFolder);
    SortByNumber(aliases);
    listed.removeIf([&](const PortEntry& port) {
        return std::any_of(aliases.begin(), aliases.end(),
                           [&](const PortEntry& alias) { return alias.address == port.address; });
    });
    listed.append(aliases);
    return listed;
}

QString DevicePathFor(const PortAddress& address) {
    const QList<PortEntry> ports = ListSerialPorts();
    for (const PortEntry& port : ports) {
        if (port.address == address)
            return port.devicePath;
    }
    return {};
}

} // namespace mv47
