#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/odd_one/OddTile.h"

namespace nivaro {

class BackButton;
class ColorLayer;
class CountdownBoard;

/// A square of tiles of one colour, one of them a shade darker.
class Box70 final : public Node {
public:
    Box70(Color base, float side);

    /// After a correct tap: a new colour, a closer shade, and now and then a row and a column more.
    void changeTouch(Color base);
    /// In the board's own points.
    bool hitsOddTile(Vec2 point) const { return oddArea.contains(point); }
    Vec2 oddTileCentre() const { return oddArea.centre(); }
    const OddTileRules& rules() const { return progress; }

private:
    void changeRect(Color base);
    void changeColor(Color base);
    void removeAllBox();
    void layTiles(Color base);
    float tileSide() const;
    Vec2 tileCorner(int column, int row) const;

    OddTileRules progress;
    std::vector<Sprite*> tiles;
    Rect oddArea;
};

/// Find the darker tile in a board that grows from 2 x 2 to 9 x 9, as often as you can in a minute.
class Mode70 final : public ActionMode {
    void initBaseModeStruct() override;
    void addBackdrop() override {}
    void buildBoard() override;
    bool onTouchBegan(const Touch& touch) override;
    bool mayContinue(Loss) const override { return false; }
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    void addBackButton();
    void rushScore() { ++score; }
    void updateTime(float seconds);
    void endTime();

    Box70* board = nullptr;
    BackButton* backButton = nullptr;
    Label* hintLabel = nullptr;
    CountdownBoard* clock = nullptr;
};

} // namespace nivaro
