#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/RowScroller.h"

#include <array>

namespace nivaro {

class ColorLayer;

/// A runner on a three-lane track, moved a lane by each swipe, while red blocks come down the lanes ever faster;
/// each block that gets past the runner scores.
class Mode16 final : public ActionMode {
public:
    /// 0 to 2, from the left.
    int runnerLane() const;
    float scrollSpeed() const { return blocks.pace.speed; }

private:
    void initBaseModeStruct() override;
    void buildBoard() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { touchArmed = true; }
    void onStart() override;
    void onRun() override { playSongOnTimer(true); }
    void onHalt() override { playSongOnTimer(false); }
    void funcOK() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    void addGround();
    void CreateTiles(int lane, float y);
    void AutoMoved(float);
    void Tick(float);
    void moveToLane(int lane);
    float laneX(int lane) const { return trackLeft + static_cast<float>(lane) * laneWidth; }

    RowScroller<> blocks;
    std::array<Sprite*, 2> ground{};
    std::array<Sprite*, 2> arrows{};
    ColorLayer* runner = nullptr;
    ColorLayer* hitTile = nullptr;
    float laneWidth = 0;
    float tileHeight = 0;
    bool canMove = true;
    bool touchArmed = true;
    static constexpr float trackLeft = 70;
};

} // namespace nivaro
