#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/Flight.h"

namespace nivaro {

class GroundStrip;

/// Two pillars, one above the other. Its origin is the left end of the upper one's lower edge.
class PillarPair final : public Node {
public:
    static constexpr Size pillarSize{108, 680};

    /// Frames of a glide each way.
    static constexpr int glideFrames = 120;

    PillarPair(Color color, float gap);

    /// The space between the pillars, in the parent's space.
    Rect opening() const { return {x(), y() - gap, pillarSize.width, gap}; }
    /// The caps are wider, but do not count, and nor does a pair that has been burst. That many frames from now, it
    /// may have glided.
    bool touches(const Rect& box, int framesAhead = 0) const;
    bool isPassed() const { return passed; }
    /// Turns it grey.
    void markPassed();
    /// Up and down by `way` and back, from where it stands now.
    void startGliding(float way);
    /// One frame of its glide.
    void glide();
    /// Gone from sight, and harmless.
    void burst();

private:
    float glideOffset(int frame) const;

    float gap;
    bool passed = false;
    float restingY = 0;
    float glideWay = 0;
    int glideFrame = 0;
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
    /// Hills behind the ground, where the game has no backdrop of its own.
    bool showsHills = true;
    /// A new pair's opening starts this share of the height up, raised by whole points in steps of
    /// `liftSteps` / `liftParts` for draws of -2 to 7.
    float openingShare = 0.6f;
    int liftSteps = 960;
    int liftParts = 25;
    /// Points that each pair glides up or down and back, in 2 s each way; none stand still at 0.
    float glide = 0;
    /// After a continue the pair that was hit bursts and is harmless, the others stay, and the ball comes back
    /// flapping at its first height, without waiting for a touch.
    bool flapsOnAfterContinue = false;
    /// The pillars' colour; none gives each pair the next tile colour.
    std::optional<Color> color;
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
    /// A tap's flight, and the song's next note.
    void flap();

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
    void glidePairs();
    void funcOK() override;
    /// The ball has shrunk away after a continue, and comes back where it started, flapping.
    void flapOn();

    GroundStrip* ground = nullptr;
    std::vector<PillarPair*> pairs_;
    /// The pair whose pillar ended the run.
    PillarPair* hitPair = nullptr;
};

} // namespace nivaro
