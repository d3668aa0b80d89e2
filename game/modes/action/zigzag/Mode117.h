#pragma once

#include "game/modes/action/boards/ActionMode.h"

namespace nivaro {

class changeColorLayer;

/// One strip of the zigzag road, with what lies on it.
struct Road117 {
    Node* pieceLayout = nullptr;
    Node* coin = nullptr;
    Node* obstacle = nullptr;
};

/// The four corners of a strip anchored at `at` by `anchor` (the middle for the start diamond, the bottom right for a
/// strip that climbs to the right, the bottom left for one that climbs to the left); empty for any other anchor.
std::vector<Vec2> roadOutline(Vec2 anchor, Vec2 at, Size size);
/// Width across and length of the next strip, with `strips` already laid and a score of `score`.
Size roadSizeFor(int strips, int score, int lastWidth);

/// A snake runs up a zigzag road on its own: hold to turn it up to the left, let go to turn it up to the right. Coins
/// score and lengthen it; leaving the road or meeting a grey block ends the run.
class Mode117 final : public ActionMode {
public:
    const std::vector<Road117>& road() const { return roadPieces; }
    Vec2 headPosition() const;
    int segments() const { return static_cast<int>(bodySegments.size()); }

private:
    void addBackdrop() override;
    void buildBoard() override;
    void addHint();
    bool onTouchBegan(const Touch&) override;
    void onTouchEnded(const Touch&) override;
    bool mayContinue(Loss) const override { return false; }
    void onStart() override;
    void onHalt() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    Size getRoadSize() const;
    void addRoad();
    void addStartDiamond(Size size);
    void addCoinAndBlock(Road117& entry);
    void resetLastMonsterSize();
    std::vector<Vec2> getMonsterPositions(const Node& strip) const;

    void moveSnake();
    void turnAndMove();
    void scrollWithTheHead(float climb);
    void keepRoadAhead();
    void testTheRoad();
    void addMonsters();
    void updateMonsterPosition();
    void crash();

    /// The point `ahead` points along the road's middle from the head.
    Vec2 aimPoint(float ahead) const;
    /// Where the bot steers: that point, or a coin near the way there, and wide of any block.
    Vec2 steerPoint(float ahead) const;
    std::vector<Vec2> blockCentres() const;

    bool holding = false;
    Node* worldNode = nullptr;
    Node* snakeHead = nullptr;
    Color snakeColour;
    /// Points a frame.
    float snakeSpeed = 0;
    float climbLag = 0;
    float scrollSpeed = 0;
    std::vector<float> headingHistory;
    std::vector<Vec2> positionHistory;
    std::vector<Node*> bodySegments;
    std::vector<Road117> roadPieces;
    changeColorLayer* colourLayer = nullptr;
};

} // namespace nivaro
