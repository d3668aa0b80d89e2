#pragma once

#include "game/modes/action/boards/PhysicsBoard.h"

#include <array>
#include <vector>

namespace nivaro {

class ColorLayer;
class Sprite;

/// One row of the colour bricks: five bricks a lane wide, one of each colour, in a shuffled order.
class Node153 final : public Node {
public:
    /// The five colours that bricks and ball take.
    static constexpr std::array<Color, 5> palette{
        {{190, 64, 211}, {77, 226, 98}, {251, 72, 147}, {252, 135, 62}, {37, 154, 231}}};
    /// The brick picture of that window, which fills one lane.
    static Sprite& addBrick(Node& parent, const Place& place);

    Node153();

    /// The colour of each lane's brick, from the left.
    std::array<int, 5> colors{0, 1, 2, 3, 4};
    /// Broken, and fading away.
    bool isHit = false;
};

/// What the ball's charge allows: each break of its colour fills the bar by 0.15, and with more than 0.3 the ball also
/// breaks a brick of another colour. Such a break starts a run, during which the bar stays as it is; the third break
/// of a run ends it and empties the bar.
struct BrickCharge {
    static constexpr float perBreak = 0.15f;
    static constexpr float breaksAnyAbove = 0.3f;
    /// A full bar empties in three seconds while no run is going.
    static constexpr float drainPerFrame = 1.0f / 180;

    bool breaksAnyColour() const { return charge > breaksAnyAbove; }
    /// A break of the ball's own colour.
    void matched();
    /// A break of another colour; answers whether it ended the run, which bursts the row.
    bool charged();
    /// A frame's drain.
    void drain();

    float charge = 0;
    /// Breaks of the run that is going, 0 for none.
    int run = 0;
};

/// Rows of five coloured bricks climb ever faster, with a ball riding on the top one. Slide to put the ball over the
/// brick of its colour and it breaks through a row; a charged ball breaks any colour. After six breaks a wrong brick
/// changes the ball's colour, with praise for longer streaks. The game is lost when the ball rides off the top.
class Mode153 final : public PhysicsBoard {
public:
    /// The lane under that x, in a window that wide.
    static int getBallPos(float x, float windowWidth);
    /// The step of the praise for a streak of that many breaks, 0 for none.
    static int praiseStep(int hitCount);
    /// A colour for the ball other than its own, avoiding the brick `under` once a draw has been repeated.
    static int nextBallColor(int ballColor, int under);

    int ballColor() const { return ballColorIndex; }
    int ballLane() const;
    /// The ball's lower left corner in the window.
    Vec2 ballFoot() const;
    const BrickCharge& ballCharge() const { return charge; }
    int chargedBreaks() const { return chargedBreakCount; }
    int colorChanges() const { return colorChangeCount; }
    const std::vector<Node153*>& rowsAhead() const { return rows; }
    float scrollSpeed() const { return speed; }

private:
    void initBaseModeStruct() override;
    void buildGame() override;
    void infoData();
    void infoScene();
    void createBall();
    void setBallColor(int c);
    void addRow(float y);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void update(float dt) override;
    void breakUnderBall();
    void breakRow(Node153& row, bool bursts);
    void changeColor(int under);
    void loseOffTheTop();
    Node* restore() override;
    Move moveOnBoard() const override;

    float lane = 0;
    Node* board = nullptr;
    ColorLayer* ball = nullptr;
    ColorLayer* chargeBar = nullptr;
    std::vector<Node153*> rows;
    BrickCharge charge;
    float speed = 0;
    int ballColorIndex = 0;
    Vec2 target;
    float laneTimer = 0;
    float colorTimer = 0;
    int hitCount = 0;
    int chargedBreakCount = 0;
    int colorChangeCount = 0;
};

} // namespace nivaro
