/*
 * Checks that the recent network-address list keeps only network addresses, newest first, at most
 * five, with no duplicates.
 */
#include "link/RecentNetworkPorts.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace mv47 {
namespace {

PortAddress Server(int number) {
    return *PortAddress::ParseNetwork(QStringLiteral("rfc2217://10.0.0.%1:4001").arg(number));
}

TEST(RecentNetworkPorts, KeepsTheLastFiveNetworkAddressesNewestFirst) {
    QTemporaryDir home;
    // Points user settings at a temporary folder, so the list starts empty and no real settings
    // are touched.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    EXPECT_TRUE(LoadRecentNetworkPorts().isEmpty());

    for (int number = 1; number <= 6; ++number)
        RememberNetworkPort(Server(number));
    RememberNetworkPort(Server(4)); // again: moves to the front, once
    RememberNetworkPort(PortAddress::Local(3));

    // Six were added, so Server(1) fell off. Server(4) moved to the front, and the local COM3 was
    // not stored.
    EXPECT_EQ(LoadRecentNetworkPorts(),
              (QList<PortAddress>{Server(4), Server(6), Server(5), Server(3), Server(2)}));
}

} // namespace
} // namespace mv47
