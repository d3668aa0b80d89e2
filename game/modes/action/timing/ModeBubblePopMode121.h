#pragma once

#include "game/modes/action/boards/ActionMode.h"

#include <functional>

namespace nivaro {

class changeColorLayer;

/// One group of bubbles: the first stands at the centre, the others in a line from it.
struct BUBBLE_DATA {
    Vec2 centre;
    /// Degrees, +30 or -30: the turn that shapes the role's way into the group.
    float angle = 0;
    std::vector<Sprite*> bubbles;
};

/// A place for a new bubble, drawn by `draw` until it lies farther than `least` and nearer than `most` from `from`.
/// After `tries` draws it takes the one that came nearest to that range, for some windows have no such place.
Vec2 drawBubblePlace(Vec2 from, float least, float most, int tries, const std::function<Vec2()>& draw);

/// A ball swings round the screen on arcs and straight runs; tap while it touches a bubble to catch it. Every ten
/// catches grow its tail by a piece. A tap beside the bubbles, or a group that shrinks away, ends the run.
class ModeBubblePopMode121 final : public ActionMode {
public:
    static constexpr float roleWidth = 130;
    static constexpr int mostTailPieces = 20;

    const Sprite& role() const { return *role_; }
    const BUBBLE_DATA* group() const { return groups.empty() ? nullptr : &groups.front(); }
    const std::vector<Sprite*>& tail() const { return tail_; }
    float speed() const { return speed_; }
    /// How near the middles of the role and a bubble must come for a tap to catch it.
    float catchReach(const Node& bubble) const;

private:
    enum class Motion { still, turning, running };

    void initBaseModeStruct() override;
    void addBackdrop() override;
    void buildBoard() override;
    bool onTouchBegan(const Touch& touch) override;
    void onStart() override;
    void onRun() override;
    void onHalt() override;
    Node* prepareResume() override;
    int earnedDiamonds() const override { return score / 10; }
    Move moveOnBoard() const override;

    void update(float dt) override;
    void moveRole();
    void roleRotate();
    void roleLine();
    void setPathTo(const BUBBLE_DATA& group);
    /// Turns without end on the circle through the role and that point.
    void circleThrough(Vec2 point);
    void placeOnOrbit() const;

    void createNewBubble();
    Sprite& createBubble(Color colour);
    void grow(Sprite& bubble);
    /// The first caught bubble of the group, if any.
    std::optional<std::size_t> caughtBubble() const;
    void catchBubble(std::size_t index);
    void rushTail();
    void addBombEffect(const Sprite& bubble);
    /// The loss, after which the continue is offered 0.8 s later.
    void checkRelive() { lose(Loss::wrongTap, 0.8f); }
    void doOverAction();
    void breakUp();
    void flyApart(Node& piece, float reach);
    void clearBubbles();

    Sprite* role_ = nullptr;
    changeColorLayer* colourLayer = nullptr;
    std::vector<BUBBLE_DATA> groups;
    std::vector<Sprite*> tail_;
    std::vector<Vec2> track;
    std::vector<float> tailScales;

    Motion motion = Motion::still;
    Vec2 orbitCentre;
    /// Radians: the role stands at the orbit's centre minus the radius times (sin, cos) of it.
    float angle = 0;
    float targetAngle = 0;
    Vec2 runDirection;
    float radius = 0;
    bool turningUp = false;
    bool stopAtTarget = false;
    /// Points a frame along the way.
    float speed_ = 12;
};

} // namespace nivaro
