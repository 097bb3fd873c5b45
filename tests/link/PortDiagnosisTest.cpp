// What the user is told to do about ports that could not be opened.
#include "link/PortDiagnosis.h"
#include "core/Language.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace mv47 {
namespace {

using namespace Qt::Literals::StringLiterals;

// The hint lines for a permission failure on a dialout-group device.
const QStringList Dialout{u"请将用户加入 dialout 组，然后重新登录："_s,
                          u"sudo usermod -aG dialout $USER"_s};
// The hint lines for a busy USB serial adapter.
const QStringList ModemManager{u"USB 串口可能被 ModemManager 占用，可用以下命令停止它："_s,
                               u"sudo systemctl stop ModemManager"_s};

// The third field stays empty; these tests only need the error kind and the device path.
PortOpenFailure Failure(PortOpenError error, const QString& device) {
    return {error, device, {}};
}

// Devices under /dev/dialout/ belong to the dialout group, the others to root.
QString GroupByFolder(const QString& device) {
    // Passed to FailureHints as the device-to-group lookup, so a device's group follows its path
    // prefix alone.
    return device.startsWith(u"/dev/dialout/"_s) ? u"dialout"_s : u"root"_s;
}

// No-permission hints appear only for dialout devices, and busy hints only for USB adapters
// (ttyACM, ttyUSB). Missing devices get none, and repeated failures give each hint once. The
// dialout hint always precedes the ModemManager one, whatever the order of the failures.
TEST(PortDiagnosis, HintsFollowTheDevicesGroupAndKindEachOnce) {
    const struct {
        const char* name;
        QList<PortOpenFailure> failures;
        QStringList hints;
    } cases[] = {
        {"no permission, dialout device",
         {Failure(PortOpenError::NoPermission, u"/dev/dialout/ttyS0"_s)},
         Dialout},
        {"no permission, device of another group",
         {Failure(PortOpenError::NoPermission, u"/dev/ttyS0"_s)},
         {}},
        {"no permission, no device known", {Failure(PortOpenError::NoPermission, {})}, {}},
        {"two dialout devices",
         {Failure(PortOpenError::NoPermission, u"/dev/dialout/ttyS0"_s),
          Failure(PortOpenError::NoPermission, u"/dev/dialout/ttyUSB0"_s)},
         Dialout},
        {"busy USB adapter", {Failure(PortOpenError::Busy, u"/dev/ttyACM0"_s)}, ModemManager},
        {"busy built-in port", {Failure(PortOpenError::Busy, u"/dev/ttyS1"_s)}, {}},
        {"missing dialout device", {Failure(PortOpenError::NotFound, u"/dev/dialout/ttyS0"_s)}, {}},
        {"both, in a fixed order",
         {Failure(PortOpenError::Busy, u"/dev/ttyUSB1"_s),
          Failure(PortOpenError::NoPermission, u"/dev/dialout/ttyS0"_s)},
         Dialout + ModemManager},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FailureHints(c.failures, GroupByFolder), c.hints) << c.name;
}

TEST(PortDiagnosis, APortsMessageIsItsReasonThenWhatToDo) {
    // A message is the port, its device in parentheses and the reason on the first line, then the
    // hint lines, all joined by newlines.
    EXPECT_EQ(
        PortFailureMessage(PortAddress::Local(34), Failure(PortOpenError::Busy, u"/dev/ttyUSB1"_s)),
        (QStringList{u"COM34（/dev/ttyUSB1）：被其他程序占用。"_s} + ModemManager).join(u'\n'));
    // Without a known device the parentheses are left out and no hint follows.
    EXPECT_EQ(PortFailureMessage(PortAddress::Local(3), Failure(PortOpenError::NotFound, {})),
              u"COM3：不存在。"_s);
}

TEST(PortDiagnosis, InEnglishThePortItsDeviceAndTheReasonAreSetApartTheEnglishWay) {
    ASSERT_TRUE(InstallTranslations(Language::English));
    const QString message =
        PortFailureMessage(PortAddress::Local(34), Failure(PortOpenError::Busy, u"/dev/ttyUSB1"_s));
    // Chinese is restored before the check, so later tests run in their usual language even when
    // this one fails.
    InstallTranslations(Language::Chinese);

    // The English text uses ASCII parentheses and a colon followed by a space, where the Chinese
    // text uses full-width ones.
    EXPECT_TRUE(message.startsWith(u"COM34 (/dev/ttyUSB1): "_s)) << message.toStdString();
}

} // namespace
} // namespace mv47
