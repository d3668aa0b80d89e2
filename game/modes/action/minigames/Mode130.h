#pragma once

#include "game/modes/action/boards/MiniGameBoard.h"
#include "game/modes/action/boards/PaletteBackdrop.h"

#include <optional>
#include <vector>

namespace nivaro {

class Sprite;

/// The glide-down: a ball rolls down a zig-zag of short bars that all tilt together. A tap turns the tilt the other
/// way, so the ball rolls off the low end of one bar onto the next; each bar it lands on first scores. Off the window
/// it is lost.
class Mode130 final : public MiniGameBoard {
public:
    /// The tilt after `seconds` more at `speed`, within the bars' greatest lean either way.
    static float tiltAfter(float tilt, float speed, float seconds);
    /// The side of the bar after one on `previous` side: middle after a side bar; after a middle bar, left when
    /// `drawn` is 1, unless this is the second bar of the run, else right.
    static int nextSide(int previous, int drawn, int barCount);
    /// Whether the bar numbered `barCount` carries an obstacle, with `drawn` uniform in 1..3.
    static bool carriesObstacle(int drawn, int barCount) { return drawn == 1 && barCount > 5; }

    /// A tap now, if the bars lean away from where the ball should roll: toward the next bar, or with `toNext` false
    /// away from it.
    Move steer(bool toNext) const;

    const Node* ball() const { return ball_; }
    const std::vector<Sprite*>& bars() const { return bars_; }
    float tilt = 0;
    float tiltSpeed = 0;
    int barsTouched = 0;

private:
    void initBaseModeStruct() override;
    void buildMiniGame() override;
    Move moveOnBoard() const override { return steer(true); }
    bool onTouchBegan(const Touch& touch) override;
    bool onContactBegin(PhysicsContact& contact) override;
    void onContactSeperate(PhysicsContact& contact) override;
    void onGameOver() override;
    Node* restore() override;
    void update(float dt) override;

    void infoData();
    void createBar();
    Node& createBall();
    Sprite& createObstacle(int kind);
    void land(Node& bar);
    void playBoomPartical(Vec2 windowPoint);

    int landingCount = 0;
    int barCount = 0;
    bool isStarted = false;
    bool isTouching = true;
    float baseTiltSpeed = 0;
    std::optional<PaletteBackdrop> backdrop;
    Node* world_ = nullptr;
    Node* ball_ = nullptr;
    Sprite* lastBar = nullptr;
    std::vector<Sprite*> bars_;
    std::vector<Sprite*> obstacles;
};

} // namespace nivaro
