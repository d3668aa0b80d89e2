#pragma once

#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/action/boards/PhysicsBoard.h"

#include <array>
#include <vector>

namespace nivaro {

class Label;
class Sprite;

/// One step of the colour staircase: a side, a front and a tread in one palette row, and on the tread one score brick
/// among one to three death bricks.
class Node156 final : public Node {
public:
    enum class Brick { none, score, death };
    /// The kinds on the four slots for that many bricks, shuffled; any count but 2 to 4 gives none.
    static std::array<Brick, 4> brickKinds(int brickCount);
    /// The ball lands on the tread only between these x, in the step's own points.
    static bool holdsLanding(float x) { return x >= 20 && x <= 470; }

    Node156(int colorIndex, int brickCount);

    void setTilesColor(int colorIndex);
    /// Tints the three faces in 0.2 s; the bricks keep their looks.
    void changeColor(int colorIndex);
    /// Two strips of light sweep from the score brick to the ends of the tread.
    void addShadow();
    /// Takes a collected score brick off the step and out of `bricks`.
    void collect(Node& brick);
    /// Takes every brick off, as a continue does on the steps ahead of the ball.
    void clearBricks();

    /// In slot order; children of the step.
    std::vector<Node*> bricks;
    int scoreSlot = 0;
    /// Its height is the rise to the next step.
    Size stepSize;
    /// The ball comes down onto this step next: only now do its bricks count.
    bool passed = false;
};

/// A ball bounces in place while a staircase slides down under it, one step a bounce: slide a finger to land each
/// bounce on the tread, collect the bright bricks and keep clear of the dark ones.
class Mode156 final : public PhysicsBoard {
public:
    /// The score a brick pays after that run of bricks in consecutive bounces, and the run it makes.
    static int brickCombo(int run) { return run + 1 > 4 ? 5 : run + 1; }
    /// Bricks on the step made n-th: the least and the most, both drawn.
    struct BrickRange {
        int least, most;
    };
    static BrickRange bricksOfStep(int n);

    const std::vector<Node156*>& steps() const { return pendingSteps; }
    const Sprite& ballSprite() const { return *ball; }
    int comboRun() const { return combo; }
    int colour() const { return colorIndex; }

private:
    void initBaseModeStruct() override;
    void buildGame() override;
    void infoData();
    void infoScene();
    void addTile();
    void changeColor();
    void fingerMove();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void update(float dt) override;
    void land();
    bool onContactBegin(PhysicsContact& contact) override;
    void collectBrick(Node156& step, Node& brick, bool ballFirst);
    void playFallParticle();

    void onRun() override;
    void onGameOver() override;
    Node* restore() override;
    void showResumeHint(Node&) override;
    Move moveOnBoard() const override;

    Node* stepsContainer = nullptr;
    std::vector<Node156*> pendingSteps;
    Sprite* startPlatform = nullptr;
    Sprite* ball = nullptr;
    SlidingHand slidingHand;
    Vec2 startPosition;
    float referenceLine = 0;
    int colorIndex = 0;
    int stepsMade = 0;
    bool colorsChanged = false;
    bool started = false;
    float speed = 0;
    float velocityY = 0;
    float launchSpeed = 0;
    float baseY = 0;
    bool scoreBrickHit = false;
    int combo = 0;
    bool firstLanding = true;
};

} // namespace nivaro
