#pragma once

#include "game/modes/action/boards/PhysicsBoard.h"

#include <functional>
#include <vector>

namespace nivaro {

class Sprite;

/// One floor of the stack: the ground or a block, a coloured box whose position is its bottom centre.
class Node151 final : public Node {
public:
    Node151(Color color, Size size);

    Color color;
    Size size;
    /// The floor that topped the stack when this block was sent; null for the ground, and once that floor has sunk
    /// out of the window.
    Node151* below = nullptr;
    /// Of its slide, in points a second.
    float speed = 0;
};

/// A ball stands in the middle while blocks slide in from either side, each one higher than the last. Tap to jump onto
/// each block as it arrives; a block that lines up with the one beneath pays a growing bonus, and a block that meets
/// the ball ends the life.
class Mode151 final : public PhysicsBoard {
public:
    /// Perfect landings in a row at the present bonus level, and that level: what a perfect landing pays.
    struct Bonus {
        int count = 0;
        int level = 0;
    };
    struct Landing {
        int points = 1;
        Bonus bonus;
        /// The burst and the "+N" show.
        bool celebrates = false;
    };
    /// What a first landing on a block pays, at that score: a run of perfect ones pays 1, 1, 2, 2, 3, 3, 3, 4 ...
    static Landing land(Bonus bonus, int score, bool perfect);

    /// The time budget of one block, and the tempo that sets it: steady, easing or hurrying, drawn every six blocks.
    struct Tempo {
        float cycle = 2;
        int count = 0;
        int mode = 1;
    };
    /// The tempo after one more block; `drawMode` draws the next tempo, 1 to 3, when one is due.
    static Tempo nextTempo(Tempo tempo, const std::function<int()>& drawMode);

    enum class Jump { standing = 1, rising, falling };

    const std::vector<Node151*>& floors() const { return floorList; }
    const Node* ballNode() const { return ball; }
    Jump jumpState() const { return jump; }
    Bonus bonus() const { return bonusNow; }

private:
    void initBaseModeStruct() override;
    void buildGame() override;
    void infoData();
    void createGround();
    void createBall();
    void addFloor(bool fromLeft, float delay, float slideTime);
    void sendNext();

    bool onTouchBegan(const Touch& touch) override;
    void onRun() override;
    void update(float dt) override;
    void dropSunkenFloors();
    void takeOff(float speed);
    void squash(Vec2 first, Vec2 second);
    bool onContactBegin(PhysicsContact& contact) override;
    void landOn(Node151& floor);
    void crash(Node151& block);

    Node* restore() override;
    Move moveOnBoard() const override;

    Node* board = nullptr;
    Sprite* ball = nullptr;
    Color ballColor;
    std::vector<Node151*> floorList;
    Node151* killer = nullptr;
    Jump jump = Jump::standing;
    float velocityY = 0;
    Bonus bonusNow;
    Tempo tempo;
    int colorIndex = 0;
    bool jumpQueued = false;
};

} // namespace nivaro
