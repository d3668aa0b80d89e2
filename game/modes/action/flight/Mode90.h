#pragma once

#include "game/modes/action/boards/ActionMode.h"

#include <map>
#include <vector>

namespace nivaro {

class DrawNode;
class ParticleSystem;
class changeColorLayer;

/// Where a quarter-ring corner goes at the end of a straight piece, and the piece after it, free of nodes. Ways are
/// 0 up, 1 right, 2 down, 3 left.
struct SwingCorner {
    /// The corner picture's centre, its flips, and the centre of its ring, on the inside of the turn.
    Vec2 centre;
    bool flipX = false;
    bool flipY = false;
    Vec2 anchor;
    bool turnLeft = false;
    Size nextSize;
    Vec2 nextPosition;

    /// For a piece at `position` of `size`, a corner picture `side` points square, a road `roadWidth` wide, and a
    /// next piece `length` long.
    static SwingCorner of(int direction, int turnTo, Vec2 position, Size size, float side, float roadWidth,
                          float length);
    static Vec2 unit(int way);
};

/// A ball flies along an endless road of straight pieces and quarter-ring corners; hold to swing it round the corner's
/// centre on a web, and let go to fly on. Leaving the road ends the run. The sub-modes play alike.
class Mode90 final : public ActionMode {
public:
    struct Monster90Data {
        int turnLeft = 0;
        Vec2 anchor;
        Sprite* anchorDot = nullptr;
        Sprite* piece = nullptr;
        Sprite* corner = nullptr;
        int direction = 0;
        int turnTo = 0;
        bool passed = false;
        Vec2 nextPosition;
        Size nextSize;
        std::vector<Sprite*> coins;
        /// The content size of `piece`.
        Size size;
    };

    const std::map<int, Monster90Data>& road() const { return pieces; }
    int pieceOfBall() const { return currentIndex; }
    /// In the board's points.
    Vec2 ballPosition() const;
    bool isHooked() const { return hooked; }
    bool isDead() const { return dead; }
    bool isRunning() const { return running; }
    /// The side of the corner picture.
    float cornerSide() const { return side; }

private:
    void initBaseModeStruct() override;
    void addBackdrop() override;
    void buildBoard() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onHalt() override;
    Node* prepareResume() override;
    void funcOK() override;

    void createRoad(int index);
    void setImageDirection(Monster90Data& data);
    void addCoins(Monster90Data& data);
    void ballMoveByDirection(Vec2 direction);
    void gameStart();
    void hook();
    void step();
    bool takeCoins(Monster90Data& data, float radius);
    bool isInside(const Monster90Data& data, float radius) const;
    void leaveRoad();
    void showWeb();
    void followBall();
    void dropOldPiece();
    void lightDot(Monster90Data& data, bool lit);
    float ballRadius() const;

    Node* board = nullptr;
    changeColorLayer* colorLayer = nullptr;
    Sprite* ball = nullptr;
    Color ballColour;
    ParticleSystem* trail = nullptr;
    DrawNode* web = nullptr;
    std::map<int, Monster90Data> pieces;
    int nextIndex = 0;
    int currentIndex = 0;
    int hookIndex = 0;
    bool hooked = false;
    float side = 400;
    Vec2 centre;
    Vec2 heading{0, 1};
    bool touched = false;
    bool running = false;
    bool dead = false;
};

} // namespace nivaro
