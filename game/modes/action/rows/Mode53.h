#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/RowScroller.h"

namespace nivaro {

class ColorLayer;

/// A small square beside a thin road up the middle, while stones fall on both sides: a tap on its own half makes it
/// hop outward and back, a tap on the other half takes it across the road. The distance run, in metres, scores.
class Mode53 final : public ActionMode {
public:
    const ColorLayer& runner() const { return *runner_; }
    const RowScroller<>& stones() const { return stones_; }
    bool isOnTheRight() const;
    bool isJumping() const { return jumping; }

private:
    void initBaseModeStruct() override;
    void addBackdrop() override {}
    void buildBoard() override;
    bool onTouchBegan(const Touch& touch) override;
    void funcOK() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    void createBasic();
    void touch1_callback(bool right);
    void kidsJump(ColorLayer& runner, float distance, bool right);
    void crossTo(bool right);
    float placeOf(bool right) const;

    void Timed();
    void createStone();
    void addStone(Node& row, float x, Size size);
    void AutoMoved();
    void hit(ColorLayer& stone);

    RowScroller<> stones_;
    ColorLayer* runner_ = nullptr;
    ColorLayer* stoneThatHit = nullptr;
    /// 1 to 3.
    int runnerColour = 1;
    bool jumping = false;
    std::array<Node*, 2> hints{};
};

} // namespace nivaro
