#pragma once

#include "game/modes/action/boards/ActionMode.h"

#include <array>

namespace nivaro {

class Sprite;

namespace zigzag {

/// One tile of the path: its top face is a rhombus whose top corner is the tile's origin.
class Box final : public Node {
public:
    enum Direction { upLeft = 1, upRight = 2 };

    /// Left, bottom, right and top, around the origin.
    std::array<Vec2, 4> corners{};
    /// The same, in the window, as the fall test last placed them.
    std::array<Vec2, 4> worldCorners{};
    int nextDirection = upLeft;
};

} // namespace zigzag

/// A ball runs sideways along a path of isometric tiles that climbs the screen in zigzags; each tap after the first
/// turns it and scores, a coin on the way is worth two, and a ball that runs off the path falls.
class Mode78 final : public ActionMode {
public:
    static constexpr float speed = 280;
    /// The slope of the tiles' diagonal, which the path keeps as it scrolls.
    static constexpr float slope = 0.5776f;

    const std::vector<zigzag::Box*>& boxes() const { return path; }
    const Sprite& ballSprite() const { return *ball; }
    float sidewaysVelocity() const { return velocity; }
    int boxesMade() const { return boxCounter; }
    const std::vector<Node*>& coinList() const { return coins; }
    /// Whether a foot at that point of the window stands on a tile.
    bool standsAt(Vec2 foot) const;

private:
    void initBaseModeStruct() override;
    void addBackdrop() override {}
    void buildBoard() override;
    bool onTouchBegan(const Touch& touch) override;
    void onRun() override;
    void onLoss(Loss cause) override;
    void funcOK() override;
    void GameOver() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    int infoData();
    void infoFirstBox();
    zigzag::Box& infoBox();
    void addNewBox();
    void createScene();
    void createBall();
    void run();
    bool ballCollision();
    void collectCoins();
    void rushScore(int points);
    void tint(Node& box);
    static void nodeMoveEnd(Node& node);
    static void coinMoveEnd(Node& node) { node.remove(); }

    Size window;
    Size tileSize;
    int startTapsLeft = 1;
    float velocity = 0;
    /// The sign of the velocity at the fall.
    float fellGoing = 1;
    bool over = false;
    int boxCounter = 0;
    int nextBoxZ = 20000;
    std::vector<zigzag::Box*> path;
    std::vector<Node*> coins;
    Node* root = nullptr;
    Node* board = nullptr;
    Sprite* ball = nullptr;
};

} // namespace nivaro
