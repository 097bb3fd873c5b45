#pragma once

#include "platform/PortAddress.h"

#include <QList>

namespace mv47 {

// The network addresses a module was last found on, newest first, at most RecentNetworkPortCount,
// kept per user beside the last-known link.
inline constexpr int RecentNetworkPortCount = 5;

QList<PortAddress> LoadRecentNetworkPorts();
// Puts the address first (once); local addresses are not kept.
void RememberNetworkPort(const PortAddress& address);

} // namespace mv47
