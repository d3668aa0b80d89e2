#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/PaletteWalk.h"
#include "game/modes/action/tower/Square3D.h"

#include <deque>

namespace nivaro {

class changeColorLayer;

/// What a slab that slides along one axis of the tower keeps when it comes down `offset` points from the top block,
/// positive towards the front of the view.
struct SlabDrop {
    enum class Kind { perfect, cut, miss };
    Kind kind = Kind::miss;
    /// Along the axis: what stays on the tower, and the piece that falls.
    float kept = 0;
    float cut = 0;
    bool operator==(const SlabDrop&) const = default;
};

SlabDrop dropSlab(float offset, float length);
/// Seconds of one sweep after that many drops.
float slideSeconds(int drops);

/// A slab slides to and fro above a tower, along the two axes in turn; a tap drops it and whatever overhangs is cut
/// away. A near-perfect drop keeps it whole, and from the eighth in a row grows it back by the last cut.
class Mode91 final : public ActionMode {
public:
    /// How far the sliding slab is from the landing point, towards the front; 0 with no slab.
    float slabOffset() const;
    /// Its length along the axis it slides on.
    float slabLength() const;
    const Square3D& top() const { return *topBlock; }
    int perfectRun() const { return comboCount; }

private:
    struct Cut {
        Vec2 position;
        /// On the right length in x, on the left length in y.
        Vec2 amount;
        float rise = 0;
    };

    void initBaseModeStruct() override;
    void addBackdrop() override;
    void buildBoard() override;
    void addPedestal();
    void addSmallStart();
    void addHint();
    bool onTouchBegan(const Touch&) override;
    bool mayContinue(Loss) const override { return false; }
    void onFinalLoss(Loss) override;
    int earnedDiamonds() const override;
    void onAgainGame() override { restart(); }
    Move moveOnBoard() const override;

    Vec2 landingPoint() const { return topBlock->position() + Vec2{0, Square3D::getHeight()}; }
    Square3D& addBlock(float right, float left, Vec2 at, int z = blockZ);
    void createMoveSquare();
    void dropPerfectly();
    void dropAndCut(const SlabDrop& drop, float offset);
    void loseSlab(float offset);
    void fallAway(Square3D& piece);
    void placeOnTop(Square3D& block);
    /// Where the score is marked: above the tower.
    Vec2 scorePoint() const;

    void setChangeColor();
    void aimAt(int index);
    void createBgStar();
    void removeStar(Node& star);

    static constexpr int blockZ = 5;

    changeColorLayer* backdrop = nullptr;
    Node* tower = nullptr;
    Node* baseNode = nullptr;
    Vec2 startPosition;
    bool nextOnLeftAxis = true;
    /// The axis of the sliding slab.
    Vec2 slideAxis;
    int comboCount = 0;
    int dropCount = 0;
    float slideTime = 1.5f;
    float towerTargetY = 0;
    Square3D* topBlock = nullptr;
    Square3D* movingBlock = nullptr;
    /// Placed blocks, oldest first.
    std::deque<Square3D*> blocks;
    std::vector<Cut> cuts;

    Color currentColor;
    std::array<float, 3> colorStep{};
    int paletteIndex = -1;
    int colorStepCount = 0;
    int starCount = 0;
};

} // namespace nivaro
