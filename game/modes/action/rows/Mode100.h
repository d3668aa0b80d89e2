#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/RowScroller.h"

#include <map>

namespace nivaro {

class AnimatedLayout;
class MotionStreak;
class changeColorLayer;

/// A ball rolls along rows of platforms down an endless shaft, steered by holding either half of the window, while a
/// bar of spikes comes down from above. Rows passed and coins taken score; bonus balls boost, freeze or blast.
class Mode100 final : public ActionMode {
public:
    /// One row of platforms.
    struct Mode100Monster : ScrolledRow {
        enum Kind { solid = 0, slidingPair = 1, fragile = 2 };

        std::vector<Node*> pieces;
        std::vector<int> kinds;
        std::vector<Node*> coins;
        Node* bonus = nullptr;

        bool isSlidingPair() const { return !kinds.empty() && kinds.front() == slidingPair; }
    };

    /// Points a frame; the bot reads them.
    float horizontalSpeed() const { return speedX; }
    /// The rows below the ball and the passed ones that the spikes have not reached.
    std::size_t rowsInShaft() const { return rows.rows.size(); }

private:
    enum class Steering { left = 0, right = 1, none = 2 };
    enum Bonus { boost = 0, freeze = 1, blast = 2 };

    void initBaseModeStruct() override;
    void addBackdrop() override;
    void buildBoard() override;
    void onTouchesBegan(const Touches& touches) override;
    void onTouchesMoved(const Touches&) override { touchesChanged = true; }
    void onTouchesEnded(const Touches& touches) override;
    void onTouchesCancelled(const Touches& touches) override;
    void onLoss(Loss cause) override;
    int earnedDiamonds() const override { return std::min(score / 10, 100); }
    Node* prepareResume() override;
    void funcOK() override;
    Move moveOnBoard() const override;

    void addSpikeBar();
    void update(float seconds) override;
    void updateSpeed(float seconds);
    void createMonster();
    void runActDown();
    void constantMove();
    bool CheckCanFall() const;
    bool holds(const Node& piece, int kind) const;
    void deleteChild();
    void passRow();
    void takeBonus(Node& bonus, int kind);
    void blastRows();
    void getStarAct(Vec2 at);
    void rushScore();
    void resetRoleXSpeed();
    void steerFromTouches();
    float ballHalfHeight() const;
    float ballWidth() const;

    Node* shaft = nullptr;
    AnimatedLayout* ball = nullptr;
    Node* ballPicture = nullptr;
    Node* spikeBar = nullptr;
    MotionStreak* tail = nullptr;
    changeColorLayer* colorLayer = nullptr;
    std::array<Node*, 2> fingers{};
    RowScroller<Mode100Monster> rows;
    std::map<Node*, int> bonusBalls;
    std::map<int, Vec2> heldTouches;
    bool touchesChanged = false;
    Steering steering = Steering::none;
    /// Points a frame, and its tuning: the speed it starts at, the unit of its change, and its most.
    float speedX = 0;
    float startSpeed = 8;
    float speedUnit = 0.01f;
    float topSpeed = 12;
    float scrollSpeed = 0;
    float spikeStep = 5;
    /// Seconds.
    float freezeTime = 0;
    float boostTime = 0;
    bool resting = true;
    bool isOver = false;
};

} // namespace nivaro
