#pragma once

#include "game/modes/framework/ModeBase.h"
#include "game/modes/framework/ThanksPanel.h"
#include "game/modes/tilelane/Tile.h"

namespace nivaro {

class GestureHint;

/// Two balls that roll apart while a finger is down and together when it lifts, under mirrored pairs of falling tiles.
/// Each pair that passes scores, and one that touches the balls loses.
class TwoBallMode : public ModeBase {
public:
    struct Pair {
        Tile* left = nullptr;
        Tile* right = nullptr;
    };

    // Points a frame.
    static constexpr float ballStep = 16;
    static constexpr float fallSpeed = 12;
    /// The height at which the balls roll.
    static constexpr float groundSurface = 272;

    /// From the lowest up.
    const std::vector<Pair>& pairs() const { return pairs_; }
    /// Whether a player would hold the balls apart now, who knows only "together" and "apart", changes over only when
    /// the next pair would strike, and turns to that pair `reactionFrames` after the last one has cleared the balls.
    bool holdsApart(int reactionFrames = 0) const;
    /// A thumb that goes down or comes up as `holdsApart` says.
    Move chooseMove() const override;

    Sprite* leftBall = nullptr;
    Sprite* rightBall = nullptr;

protected:
    void Wbody() override;
    /// Called at the first touch, and every `pairInterval` from then on. It makes a pair just above the window.
    virtual void Tiles() { CreateTiles(winSize.height); }
    void CreateTiles(float y);

    /// The first touch, once.
    virtual void onStart() {}
    /// The first touch, and each time that the game goes on after a continue.
    virtual void onRun() {}
    /// A pair has scored.
    virtual void onPairPassed() {}
    /// A pair has hit the balls, and the game stands still.
    virtual void onHalt() {}
    void funcOK() override;

    /// Seconds; 0 is each frame.
    float pairInterval = 0.5f;
    Thanks thanks;
    /// Where an earlier version of the game stored its best.
    std::string olderBestKey;

private:
    bool onTouchBegan(const Touch& touch) final;
    void onTouchEnded(const Touch&) final { held = false; }

    void addBalls();
    float ballRadius() const;
    void Moved();
    void beginRun();
    void updateBallPos();
    void AutoMoved();
    void Score();
    void crash(const Pair& pair);
    void GameOver2() { offerReliveOrEnd(); }

    std::vector<Pair> pairs_;
    Pair hitPair;
    GestureHint* helpFinger = nullptr;
    bool held = false;
};

} // namespace nivaro
