#pragma once

#include "engine/core/Color.h"

#include <array>

namespace nivaro {

/// The ten bright colours of the blocks of the square block puzzles and of the colour switch's pieces.
inline constexpr std::array<Color, 10> piecePalette{{
    {58, 191, 241},
    {169, 135, 214},
    {42, 209, 152},
    {162, 214, 37},
    {236, 96, 96},
    {249, 115, 159},
    {251, 197, 30},
    {245, 152, 90},
    {112, 161, 252},
    {233, 116, 237},
}};

} // namespace nivaro
