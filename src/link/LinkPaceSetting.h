#pragma once

#include "link/LinkPace.h"

namespace mv47 {

// The pace the windows' link runs at, kept per user; Standard until the user chose otherwise.
LinkPace LoadLinkPace();
void SaveLinkPace(LinkPace pace);

} // namespace mv47
