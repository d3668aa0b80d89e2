#pragma once

#include "engine/core/Color.h"

#include <array>

namespace nivaro {

/// The ten colours through which a tile flashes: seven round the colour wheel from red, then three of the game's own.
constexpr std::array<Color, 10> flashColors(const std::array<Color, 3>& own) {
    return {{{255, 0, 0},
             {255, 125, 0},
             {0, 255, 0},
             {0, 255, 255},
             {0, 0, 255},
             {125, 0, 255},
             {255, 0, 255},
             own[0],
             own[1],
             own[2]}};
}

} // namespace nivaro
