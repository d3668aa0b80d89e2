#pragma once

#include "game/data/ModeBaseData.h"

namespace nivaro {

using PopularRows = std::array<maxGameTimes, 6>;

/// The server's list if it has come, else the stored one. A place that names no game of the browser shows its default.
PopularRows initPopularData();

} // namespace nivaro
