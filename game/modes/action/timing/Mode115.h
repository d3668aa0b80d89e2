#pragma once

#include "game/modes/action/boards/ActionMode.h"

#include <array>

namespace nivaro {

class ColorLayer;
class Label;

/// Where the tips of flat legs come down on a pair of stones, told by the left stone: the tip and the stone's inner
/// edge are measured from the left of the window.
struct LegLanding {
    enum class Outcome { falls, stands, cut };
    /// Legs at most this far off an edge are stretched or shortened onto the stone as they drop.
    static constexpr float correction = 8;
    static constexpr float perfectReach = 10;

    /// Where a tip that far left lands after the correction of the drop.
    static float corrected(float tip, float inner, float width);
    static Outcome outcome(float tip, float inner, float width);
    static bool isPerfect(float tip, float inner, float width) {
        return std::abs(tip - (inner - width / 2)) <= perfectReach;
    }
};

/// A ball on two stick legs stands high above two stones with a gap between them. Hold to grow the legs, let go to
/// hop and drop with them spread flat: their tips must come down on the stones. Sub-mode 2 narrows the stones pair
/// by pair, 3 hides the runner while the legs grow, 4 keeps the stones narrowest.
class Mode115 final : public ActionMode {
public:
    /// The width of the next pair of stones in sub-mode 2, from the width before.
    static float narrowedWidth(float width) { return 0.95f * width < 30 ? 30 : 0.95f * width; }

    float legLength() const;
    /// The inner edge and width of the left stone of the pair to land on.
    float stoneInner() const;
    float stoneWidth() const { return width; }
    bool isReady() const { return ready; }
    bool isHolding() const { return holding; }
    Vec2 homePoint() const { return home; }
    const Node& roleNode() const { return *role; }

private:
    void buildBoard() override;
    void createRole();
    void createDownStone(bool animate);
    ColorLayer& addStone(bool left, float top, float stoneWidth, float gap);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void legGrown();
    void StickGrowSound();
    void updateRoleNodePositionByLeg();
    void endHold();
    void roleActA();
    void roleActB();
    void roleFuncC();
    void playStep();
    void landOn(float tip);
    void cutLegs(float tip);
    void roleActC_2();
    void roleActD();
    void roleActE();
    void updateUpStonePosition();

    void onHalt() override;
    Node* prepareResume() override;
    void reliveRestPosition();
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    /// Each pair: the left one first.
    using Pair = std::array<ColorLayer*, 2>;

    Node* field = nullptr;
    Node* role = nullptr;
    Node* body = nullptr;
    Pair legs{};
    Pair blocks{};
    Pair stones{};
    Color roleColor;
    Vec2 home;
    float width = 0;
    float shrinkingWidth = 0;
    bool ready = true;
    bool holding = false;
    bool dropping = false;
    bool lost = false;
    Label* perfectLabel = nullptr;
};

} // namespace nivaro
