#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/Flight.h"

namespace nivaro {

class GroundStrip;

/// Two pillars, one above the other. Its origin is the left end of the upper one's lower edge.
class PillarPair final : public Node {
public:
    static constexpr Size pillarSize{108, 680};

    PillarPair(Color color, float gap);

    /// The space between the pillars, in the parent's space.
    Rect opening() const { return {x(), y() - gap, pillarSize.width, gap}; }
    /// The caps are wider, but do not count.
    bool touches(const Rect& box) const;
    bool isPassed() const { return passed; }
    /// Turns it grey.
    void markPassed();

private:
    float gap;
    bool passed = false;
};

struct PillarRules {
    float gap = 230;
    /// Points a frame.
    float scrollSpeed = 4.6f;
    /// Seconds from one pair to the next.
    float interval = 1.4f;
    float crashShake = 2.5f;
    /// The ball is at 8.
    int groundZ = 12;
    /// The game darkens once the ball lies on the ground.
    bool dimsAtEnd = false;
    /// The ground is only where a fallen ball comes to rest.
    bool showsGround = true;
};

/// A ball that each tap throws upwards, between pillars that come from the right. Each pair passed scores.
class PillarFlightMode : public ActionMode {
public:
    static constexpr float flapSpeed = 20;

    const Sprite& ball() const { return *ball_; }
    const Flight& flight() const { return flight_; }
    float scrollSpeed() const { return pillars.scrollSpeed; }
    /// Oldest first.
    const std::vector<PillarPair*>& pairs() const { return pairs_; }

protected:
    static constexpr float ballScale = 0.28f;

    void buildBoard() override;
    Node* prepareResume() override;
    Move moveOnBoard() const override;
    bool onTouchBegan(const Touch&) override;

    /// A new pair, or none yet.
    virtual void CreateZhuzi();
    /// Each frame, before the ball moves.
    virtual void AutoMoved();
    virtual void Score();
    virtual bool hasCrashed() const;
    /// The fallen ball has come to rest, and the continue or the result follows.
    virtual void onLanded() {}
    /// Bobs until the first flap, and again after a continue.
    void bob();

    PillarRules pillars;
    Flight flight_{.damping = 0.85, .leastRise = 1.4f};
    Sprite* ball_ = nullptr;
    /// Where the ball waits for its first flap, and comes back after a continue.
    Vec2 home;

private:
    void takeOff();

    // Each frame.
    void BgPosUpate();
    void fly();
    void HoresDown();

    void crash();
    void HoresDie();

    GroundStrip* ground = nullptr;
    std::vector<PillarPair*> pairs_;
};

} // namespace nivaro
