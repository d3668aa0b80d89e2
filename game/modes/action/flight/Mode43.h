#pragma once

#include "game/modes/action/boards/PillarFlightMode.h"

namespace nivaro {

/// Two pillars that nobody sees, one above the other, and the ring that marks the gap between them. The pair scrolls
/// to the left and bobs up and down.
struct RingPair {
    static constexpr float pillarWidth = 40;
    static constexpr float pillarHeight = 680;
    static constexpr float gap = 230;
    /// A pillar hit this near the gap ends the run.
    static constexpr float rim = 40;

    enum Pillar { upper, lower };
    struct Hit {
        Pillar pillar;
        bool atRim;
    };

    Sprite* back = nullptr;
    Sprite* front = nullptr;
    /// The pillars' left edge.
    float x = 0;
    /// The upper pillar's lower edge before any bobbing.
    float restingTop = 0;
    /// Points up at the top of a bob; negative for a bob downwards.
    float bobWay = 0;
    int bobFrame = 0;
    bool bobs = true;
    bool ringCounted = false;
    /// After the continue that it caused.
    bool hidden = false;
    std::array<bool, 2> penalized{};

    /// The upper pillar's lower edge that many frames from now.
    float gapTop(int framesAhead = 0) const;
    /// Its box that many frames from now, at that scrolling speed.
    Rect pillar(Pillar which, int framesAhead = 0, float speed = 0) const;
    Vec2 ringCentre() const { return {x + pillarWidth / 2, gapTop() - gap / 2}; }
    /// Whether a ball at that height passes the ring near enough to score.
    bool isNearRing(float ballY) const;
    /// The pillars that the ball's box meets now, judged by the height of its middle.
    std::vector<Hit> hits(const Rect& ball) const;
    /// Puts the ring where the pillars are.
    void place();
};

/// Tap to hop a ball through the rings of pillars that nobody sees. A ring passed near its middle scores; a pillar
/// touched away from the gap costs five points, and at its rim or at the bottom the run ends.
class Mode43 final : public PillarFlightMode {
public:
    const std::vector<RingPair>& ringPairs() const { return rings; }

private:
    void initBaseModeStruct() override;
    void buildBoard() override;
    void CreateZhuzi() override;
    void AutoMoved() override;
    void Score() override;
    bool hasCrashed() const override { return rimHit || PillarFlightMode::hasCrashed(); }
    void onHalt() override;
    void onLanded() override;
    Node* prepareResume() override;
    void onAgainGame() override { restart(); }
    Move moveOnBoard() const override;

    void countRings();
    void testPillars();
    void penalize(RingPair& pair, RingPair::Pillar which);
    void BiankuangCameraShock() { CameraShockBig(pillars.crashShake); }
    /// Whether the ball, left alone for the next move, still has a way on.
    bool fliesOn(Rect ball, Flight flight, int frame) const;

    std::vector<RingPair> rings;
    Label* penaltyLabel = nullptr;
    /// The pair whose rim ended the run, if any.
    std::optional<std::size_t> culprit;
    bool rimHit = false;
};

} // namespace nivaro
