#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

/// Scrolling lanes on which every tenth row is four gift boxes. The player may open one for a bonus.
class Mode22 : public ScrollingTileMode {
protected:
    void initBaseModeStruct() override;
    /// The boxes of a new row, from the left.
    virtual void onBoxesMade(const std::vector<Node*>& /*boxes*/) {}
    virtual void open(Node& box, Vec2 touch);
    void burstFrom(const Node& box);

private:
    void onTileMade(Tile& tile) override;
    void judgeTouch(Vec2 point) override;
    Node* boxAt(Vec2 point) const;
    void ScoreAni(Vec2 position, int points);

    /// The tile under the row that can still be opened.
    Handle<Tile> coveredTile;
    /// Holds that row's boxes. As a child of the tile it shares every move of the board.
    Handle<Node> surpriseBoxes;
};

/// The same, faster, with a bomb showing faintly on one box of each row. Opening that one ends the game.
class Mode22b final : public Mode22 {
    void initBaseModeStruct() override;
    void onBoxesMade(const std::vector<Node*>& boxes) override;
    void open(Node& box, Vec2 touch) override;
};

} // namespace nivaro
