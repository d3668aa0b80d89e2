#pragma once

#include "game/modes/action/boards/PhysicsBoard.h"
#include "game/modes/action/boards/TwoHalves.h"

#include <array>
#include <optional>
#include <vector>

namespace nivaro {

class Sprite;

/// A ball flies up and down a bare court between two paddles and bounces off its sides. Drag to slide the bottom
/// paddle under it; a ball that gets past a paddle ends the game, and every second survived scores. In sub-mode 2
/// the top is a wall and more balls join, in sub-mode 3 the player's paddle is tiny, and in sub-mode 4 two players
/// face each other, a paddle each.
class Mode114 final : public PhysicsBoard {
public:
    using Half = TwoHalves::Half;

    /// Whether a paddle whose face lies at height `face`, `width` wide from `left`, meets a ball in `box` that comes
    /// at it from above (the lower paddle) or from below: the ball has reached the face but not gone more than the
    /// catching depth beyond it, and lies within the paddle's ends widened by the catching margin.
    static bool meets(Rect box, float face, float left, float width, bool fromAbove);

    /// The paddles' left edges and the balls in play, the first of them the one that speeds up.
    float paddleX(Half half) const { return paddle(half).x(); }
    float paddleWidth(Half half) const { return paddle(half).width(); }
    const std::vector<Sprite*>& balls() const { return ballList; }
    Vec2 velocity(const Sprite& ball) const;

private:
    void initBaseModeStruct() override;
    void buildGame() override;
    void addHints();
    void createBianKuang();
    Node& addPaddle(float y, float width);
    void createBall();
    void ballActByIndex();
    void changeBallSpeed(Sprite& ball);

    void onTouchesBegan(const Touches& touches) override;
    void onTouchesMoved(const Touches& touches) override;
    void onTouchesEnded(const Touches& touches) override;
    void onStart() override;
    void onRun() override;
    void updateScore();
    void onStepped() override;
    void catchOrReturn(Sprite& ball);
    void speedUp();
    void followTheBall();
    void glideAfterCatch();
    bool isLost(Sprite& ball);

    bool mayContinue(Loss) const override { return modeID == 1; }
    Node* restore() override;
    int earnedDiamonds() const override;
    void GameOver() override;
    Move moveOnBoard() const override;
    /// The left edge at which that paddle meets the next ball that comes its way.
    float paddleTarget(Half half) const;

    bool isDuel() const { return modeID == 4; }
    bool isDrivenAbove() const { return modeID == 1 || modeID == 3; }
    Node& paddle(Half half) const { return *paddles[half == Half::upper ? 0 : 1]; }

    std::optional<TwoHalves> halves;
    Node* board = nullptr;
    std::array<Node*, 2> paddles{};
    std::vector<Sprite*> ballList;
    Color ballColour;
    GestureHint* secondHint = nullptr;
    /// Where each player's finger was last, for the bot.
    std::array<std::optional<Vec2>, 2> fingers;
    /// The opponent glides to a side after a catch.
    bool opponentSliding = false;
    bool ballWasLeft = false;
    bool bottomMissed = true;
    /// Of the court, up in the duel.
    float offset = 80;
};

} // namespace nivaro
