#pragma once

#include "game/menus/browser/BrowserShade.h"

namespace nivaro {

class Button;
class ModeTile;
struct MODE_DATA_STRUCT;

/// A round button for each of a game's sub-modes, flying out of its tile.
class SubModeFan final : public BrowserShade {
public:
    /// `cell` is the size of a cell of the tile's grid.
    SubModeFan(const ModeTile& tile, Size cell);

    static int getFontSizeWithString2(const std::string& name);

private:
    void addSubMode(int modeID, Vec2 offset, float scale);
    void onEnterGameEvt(Button& button, int modeID) const;
    void onShadeEvt() override { onJumpToBack(); }
    void onJumpToBack();
    void onJumpToBackEnd() { remove(); }

    const MODE_DATA_STRUCT& game;
    const Vec2 origin;
    std::vector<Button*> buttons;
};

} // namespace nivaro
