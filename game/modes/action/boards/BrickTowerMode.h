#pragma once

#include "game/modes/action/boards/ActionMode.h"

#include <deque>

namespace nivaro {

/// What becomes of a brick that is set down on one of its own width.
struct BrickFit {
    enum class Kind { perfect, cut, miss };
    /// A stretch of the x axis.
    struct Span {
        float x = 0;
        float width = 0;
        bool operator==(const Span&) const = default;
    };

    Kind kind = Kind::miss;
    /// What stays on the tower, and what falls off it.
    Span kept;
    Span lost;
};

BrickFit fitBrick(float brickX, float towerX, float width);

/// A brick slides to and fro above a tower, and a tap sets it down. What hangs over is cut off, and a miss ends it.
class BrickTowerMode : public ActionMode {
public:
    /// Null once it has missed the tower.
    const Node* movingBrick() const { return brick; }
    const Node& topBrick() const { return *top; }

protected:
    void buildBoard() override;
    Node* prepareResume() override;
    Move moveOnBoard() const override;

private:
    void createBasicBricks();
    void createBricks();
    void BrickMove();
    bool onTouchBegan(const Touch&) override;
    void putBrickOn();
    void BrickCut(BrickFit::Span piece);
    void deleteAndCreate(BrickFit::Span kept, int points);
    void PerfectAni();
    void miss();

    Node* world = nullptr;
    Node* hills = nullptr;
    Node* top = nullptr;
    Node* brick = nullptr;
    Node* perfectLabel = nullptr;
    /// With the base.
    int towerBricks = 1;
    /// The placed bricks that may still be in view, the lowest first.
    std::deque<Node*> placed;
    /// Points a frame, positive to the right.
    float speed = 4;
};

} // namespace nivaro
