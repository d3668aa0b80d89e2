#pragma once

#include "game/modes/action/boards/BrickStack.h"

namespace nivaro {

class Sprite;

/// One brick of the white stack, or one in flight.
using Tile112 = StackBrick;

/// A row of four white bricks with one gap, drawn over a grey line along its bottom. Red rows take two bricks,
/// black ones fill the row above as they clear, magenta ones knock a brick out of it.
class Node112 final : public BrickStackRow {
public:
    enum Kind { normal = 1, black = 2, red = 3, magenta = 4 };

    /// A row of the drawn kind; `inBlack` is the normal row that comes after a black one.
    Node112(int gap, BrickRows::Kind drawn, bool inBlack);

private:
    void crack(float delay) override;
};

/// Bricks shot up into a sinking white stack: fill a row's gap to clear it. Every full row charges the bar, and from
/// the second level a brick under a full column turns into a bomb.
class Mode112 final : public BrickStackMode {
private:
    void addBackdrop() override;
    void buildBoard() override;
    void drawLine();
    void rushScore();

    BrickStackRow& makeRow() override;
    bool keepsRow(BrickStackRow& row) override;
    void afterClear(BrickStackRow& row) override;
    void bombEffect(Vec2 at, bool shown) override;
    void showEnergy(bool rose) override;
    void showEnergyCut() override;
    std::string levelText(int level) const override;

    Sprite* energyBarSprite = nullptr;
};

} // namespace nivaro
