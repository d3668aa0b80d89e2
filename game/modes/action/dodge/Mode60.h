#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/MovingSprite.h"

namespace nivaro {

/// A translucent box that flies straight across the arena and bounces off its edges.
class Box60 final : public MovingSprite {
public:
    Box60(Size size, Vec2 velocity, Color color);

    /// Puts a box of that size that has left the arena back on its edge, and turns it round.
    static void bounce(Vec2& centre, Vec2& velocity, Size size, const Rect& arena);

    Size size;
};

/// Boxes fly about the upper half of the window; drag anywhere to keep the ball clear of them and to pick up coins.
/// The score counts half-seconds. The sub-modes bring three to eight boxes.
class Mode60 final : public ActionMode {
public:
    const Node& ball() const { return *ball_; }
    const std::vector<Box60*>& boxes() const { return boxes_; }
    const Node* coin() const { return coin_.get(); }
    Rect arena() const { return {0, winSize.height / 2, winSize.width, winSize.height / 2}; }
    int coinsTaken() const { return coinsCollected; }
    bool isWaiting() const { return waiting; }
    bool isUntouchable() const { return untouchable; }

private:
    void initBaseModeStruct() override;
    void addBackdrop() override;
    void buildBoard() override;
    void placeHelp();
    void createBall();
    void drawGraphical();
    void GameMode();
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void startPlay();
    void onRun() override { playSongOnTimer(true); }
    void onHalt() override { playSongOnTimer(false); }
    void step(float seconds);
    void rushScore();
    void addCoin();
    void coinCollosion();
    void ballCollosion();
    Node* prepareResume() override;
    int earnedDiamonds() const override;
    void onAgainGame() override;
    Move moveOnBoard() const override;

    bool scores = false;
    int look = 0;
    Sprite* ball_ = nullptr;
    std::vector<Box60*> boxes_;
    Handle<Sprite> coin_;
    int coinsCollected = 0;
    Label* bigScore = nullptr;
    bool waiting = true;
    /// From a continue until the ball is solid again.
    bool untouchable = false;
};

} // namespace nivaro
