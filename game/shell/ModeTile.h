#pragma once

#include "engine/ui/Button.h"

namespace nivaro {

struct MODE_DATA_STRUCT;

/// The tile that stands for a game in every menu: its name on a plate of its colour, or a featured game's icon.
class ModeTile final : public Button {
public:
    static constexpr Size square{144, 144};

    /// The size of the browser's tiles in this window.
    static Size usualSize();

    explicit ModeTile(const MODE_DATA_STRUCT& game, Size size = usualSize());

    /// Writes the name of a sub-mode under the game's, if it has one.
    void addCaption(int modeID);
    /// Lets a game's own picture keep its colours. The plain plate stays tinted.
    void showOwnColors();

    const MODE_DATA_STRUCT& game;
};

} // namespace nivaro
