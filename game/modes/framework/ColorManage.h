#pragma once

#include "engine/scene/Layer.h"

#include <array>

namespace nivaro {

/// Turns the player's choice of tile colour into the colour of the next tile. It draws nothing.
class ColorManage final : public Layer {
public:
    using Palette = std::array<Color, 5>;

    static constexpr const char* modeKey = "tilesColorMode";
    static constexpr const char* numberKey = "tilesColorNum";

    static constexpr int fixedMode = 1;
    static constexpr int perTileMode = 2;

    static constexpr int paletteCount = 11;
    static constexpr int firstFixedColor = 100;
    static constexpr int fixedColorCount = 75;
    /// Stands for a fixed colour that is drawn anew for each game.
    static constexpr int anyFixedColor = 999;

    // The grid lines of the tile boards.
    static constexpr int lineWidth = 2;
    static constexpr int lineAlpha = 30;

    /// Reads the player's choice.
    ColorManage();

    /// The default palette for a number that has none.
    static const Palette& palette(int number);
    /// Nearly black for a number that has none.
    static Color fixedColor(int number);
    /// From `low` to `high` - 1.
    static int getRandomNumber(int low, int high);

    // These set `currentTileColor`.
    void getTileColors();
    void getRandomTileColors(int paletteNumber);
    /// Any colour of any palette.
    Color getRandomColor();
    /// The colour for one more tile: a new one each time in the per-tile mode.
    Color nextTileColor();

    /// Anything but `fixedMode` takes its colours from a palette.
    int colorMode;
    /// A fixed colour or a palette, as the mode has it.
    int colorNum;
    Color currentTileColor;
};

} // namespace nivaro
