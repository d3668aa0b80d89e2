#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

/// Level after level of fast tiles, each one tile longer. The level reached is kept for the next game.
class Mode76 final : public ScrollingTileMode {
    void initBaseModeStruct() override;
    void Wbody() override;
    Node& boardParent() override { return *container; }
    void addLines() override;
    void CreateTiles() override;
    void onTileMade(Tile& tile) override;
    Tap onPieceTouched(Tile& piece, Vec2 point) override;
    void markTapped(Tile& tile) override;
    void Moved() override;
    void retire(Tile& piece) override;
    void wrongTap(Vec2 point) override;
    void onHalt() override { shieldTouches(true); }
    void funcOK() override;
    void onExit() override { onNoReset(); }
    int earnedDiamonds() const override { return score / 2; }

    static int getLevel();
    static void setLevel(int level);
    void addResetButton();
    void onResetEvt();
    void onYesReset();
    void onNoReset();
    void upDATA_DATA_STRUCT() { rebuildBoard(); }
    void sucessTextAni();
    void sucessAni();
    void onSucessEnd();
    void faileAni() {}

    /// Holds the whole board, so that it can slide out of the window.
    Node* container = nullptr;
    Label* levelLabel = nullptr;
    Handle<Tile> finishBand;
    /// The number of the level, which is also its length.
    int levelTiles = 0;
    int tilesLeft = 0;
    /// The reset dialog is open, and holds the whole game still.
    bool isAsking = false;
};

} // namespace nivaro
