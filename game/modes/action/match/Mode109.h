#pragma once

#include "engine/core/Random.h"
#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/PendingTaps.h"

#include <array>

namespace nivaro {

class changeColorLayer;

/// A ball that bounces up and down between two thin blocks, and passes a block only in its own colour. A tap flips
/// the colour of the block that the ball heads for. It draws nothing of its own; the mode holds its nodes.
class FlipBoard {
public:
    enum Direction { waiting = 0, down = 1, up = 2 };
    static constexpr int white = 0;
    static constexpr int red = 1;
    static constexpr int top = 0;
    static constexpr int bottom = 1;
    /// Tags the flip of a block.
    static constexpr int flipTag = 1000;

    /// A ball at the middle of the window at `x`, white, between two white blocks.
    void build(Node& parent, float x);

    void tap();
    /// Moves the ball by `speed` in `heading`, which is that of the left board.
    void advance(Direction heading, float speed);
    /// Whether the ball has met the block it heads for: a pass, which sends it back in a new colour, or a failure.
    std::optional<bool> contact();
    /// The facing edges of the blocks.
    float topEdge() const { return blocks[top].node->y(); }
    float bottomEdge() const { return blocks[bottom].node->y() + blocks[bottom].node->height(); }
    void setEdges(float topEdge, float bottomEdge);
    int target() const { return direction == up ? top : bottom; }
    /// The colour that the target will show when the waiting taps have done their flips.
    int targetTypeAhead() const;
    void roleChangeType(int type);
    void roleRandomType() { roleChangeType(1 - randomInt(0, 1)); }
    /// The ball takes the colour of that block.
    void matchBlock(int index) { roleChangeType(blocks[static_cast<std::size_t>(index)].type); }
    void reverse() { direction = direction == down ? up : down; }

    Direction direction = waiting;
    int ballType = white;
    Node* ball = nullptr;
    PendingTaps pending;

private:
    struct Block {
        Node* node = nullptr;
        /// What the ball is compared with; the shown colour follows at the middle of a flip.
        int type = 2;
        bool isFlipping = false;
    };

    void touchFunc();
    void monsterChangeType(int index);

    std::array<Block, 2> blocks;
};

/// The block flip: one board in the middle of the window, or two side by side that take a finger each.
class BlockFlipMode : public ActionMode {
public:
    const std::vector<FlipBoard>& boards() const { return boards_; }
    float speed() const { return speed_; }

protected:
    /// The boards stand at these shares of the width.
    explicit BlockFlipMode(std::vector<float> boardShares) : boardShares(std::move(boardShares)) {}

private:
    void tapAt(float x);
    void buildBoard() override;
    void addBackdrop() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchesBegan(const Touches& touches) override;
    bool startOnTouch();
    void onRun() override { playSongOnTimer(true); }
    void step();
    void closeIn();
    void loss();
    void onHalt() override { playSongOnTimer(false); }
    Node* prepareResume() override;
    int earnedDiamonds() const override;
    void changeBgColor();
    Move moveOnBoard() const override;

    std::vector<float> boardShares;
    std::vector<FlipBoard> boards_;
    float speed_ = 5.6f;
    bool lost = false;
    /// The board whose ball failed.
    std::size_t loser = 0;
    changeColorLayer* bgLayer = nullptr;
};

/// One board, played with one finger.
class Mode109 final : public BlockFlipMode {
public:
    Mode109() : BlockFlipMode({0.5f}) {}

private:
    void initBaseModeStruct() override;
};

/// Two boards in step, a finger for each half of the window.
class Mode109b final : public BlockFlipMode {
public:
    Mode109b() : BlockFlipMode({0.25f, 0.75f}) {}

private:
    void initBaseModeStruct() override;
};

} // namespace nivaro
