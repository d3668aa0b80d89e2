#pragma once

#include "game/modes/framework/ModeBase.h"
#include "game/modes/tilelane/TileField.h"

namespace nivaro {

/// Two players race to 50 tiles, each on half of the window with rows that step sideways. A wrong tap loses at once.
class Mode7 final : public ModeBase {
public:
    /// One player's half. The upper one is the lower one turned over, so both share their measurements and rules.
    struct Side {
        TileState waiting = tiles::waiting;
        TileState tapped = tiles::tapped;
        TileField field;
        Handle<Node> readyPanel;
        int rowsMade = 0;
        int hits = 0;
    };

    Side lower;
    Side upper{.waiting = {10, TileRole::target}, .tapped = {11, TileRole::spent}};

    /// Both players at once, each on the next tile once it is within reach.
    Move chooseMove() const override;

private:
    void initBaseModeStruct() override { showsBanner = false; }
    void Wbody() override;
    void CreateTiles(Side& side, float rotation);
    Tile& addRow(Side& side, float distance);

    void ready();
    void slideInPanel(Side& side, Color color);
    void go();
    void RealStart();

    void onTouchesBegan(const Touches& touches) override;
    void judgeTouch(Side& side, Vec2 point);
    void Moved(Side& side);
    void wrongTap(Side& side, Vec2 point);
    void GameOver() override;

    const Side* winner = nullptr;
};

} // namespace nivaro
