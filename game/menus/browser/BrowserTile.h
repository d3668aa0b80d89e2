#pragma once

#include "game/shell/ModeTile.h"

namespace nivaro {

/// A game's tile as the browser's pages show it, with its badges and its animation.
std::unique_ptr<ModeTile> createBrowserTile(const MODE_DATA_STRUCT& game);

} // namespace nivaro
