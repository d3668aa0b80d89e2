#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/RowScroller.h"

namespace nivaro {

class AnimatedLayout;
class ClippingNode;
class Sprite;

/// A square clings to one of two dark walls that scroll down ever faster; each tap makes it jump across, and each
/// landing scores. Gaps cut out of the walls and rows of spikes come down on alternate sides, and the square dies when
/// one passes the wall that it is on.
class Mode81 final : public ActionMode {
public:
    /// A gap or a row of spikes on one wall; its strip, against the wall's inner face, is what kills.
    struct WallHazard : ScrolledRow {
        enum Kind { gap = 1, spikes = 2 };
        enum Side { left = 1, right = 2 };

        Node* strip = nullptr;
        /// Where the wall is cut away, for a gap.
        Node* cut = nullptr;
        float height = 0;
        int kind = gap;
        int side = left;
    };

    const RowScroller<WallHazard>& hazards() const { return rows; }
    bool isJumping() const;
    /// Whether the square clings to the right wall, or is on its way to it.
    bool isOnRight() const;

private:
    void initBaseModeStruct() override;
    void addBackdrop() override {}
    void buildBoard() override;
    bool onTouchBegan(const Touch& touch) override;
    void onLoss(Loss cause) override;
    Node* prepareResume() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    ClippingNode& addWall(float x);
    void createSquare();
    void createRain();
    void update(float) override;
    void jump();
    void squareMoveOverSet();
    void rushScoreAct();
    void hit(const WallHazard& hazard);
    Rect stripBox(const WallHazard& hazard) const;
    float wallX(bool right) const;
    float jumpSeconds() const;

    Node* container = nullptr;
    ClippingNode* leftWall = nullptr;
    ClippingNode* rightWall = nullptr;
    Sprite* square = nullptr;
    AnimatedLayout* wave = nullptr;
    RowScroller<WallHazard> rows;
    Color squareColour;
};

} // namespace nivaro
