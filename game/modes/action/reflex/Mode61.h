#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/Drifters.h"

#include <map>

namespace nivaro {

/// The ball that each tap kicks upwards against gravity.
class Ball61 final : public DriftSprite {
public:
    explicit Ball61(std::string_view frame);

    /// Does nothing while frozen.
    void move(float seconds) {
        if (!frozen)
            drift(seconds);
    }

    bool dead = false;
    bool frozen = false;
};

/// A bar of a sliding pair; the left bar of a pair scores as the ball rises past it.
class Box61 final : public Sprite {
public:
    using Sprite::Sprite;

    /// 2 until the ball has passed it.
    int scoreMarker = 1;
};

/// An arm that turns about its hub; only the point near its tip is deadly.
class RoteBox61 final : public Sprite {
public:
    RoteBox61(float angle, float speed);

    void turn(float seconds);
    void startFading() { fading = true; }
    bool isFading() const { return fading; }
    Vec2 probeInWorld() const;
    float turnSpeed() const { return speed; }
    /// Its hub, in its parent's points.
    Vec2 hub() const { return position(); }

private:
    Node* probe = nullptr;
    /// Degrees a second.
    float speed;
    float angle;
    bool fading = false;
    float fadeOpacity = 255;
};

/// A coin that climbs on the right and sinks on the left, bouncing off the window's sides.
class Coin61 final : public DriftSprite {
public:
    Coin61();
};

/// Tap to kick the ball up through bars that slide shut and, in sub-modes 2 and 3, through turning arms.
class Mode61 final : public ActionMode {
    /// The kinds of row; a rotating row has two arms or three on each hub.
    enum class Row { plain, closed, twoArms, threeArms };
    /// Tags in the list of arms and rotating rows' bars.
    enum RoteTag { arm = 1, leftBar = 2, rightBar = 3, scoredBar = 5, gone = 9 };

    void initBaseModeStruct() override;
    void addBackdrop() override;
    void buildBoard() override;
    bool onTouchBegan(const Touch& touch) override;
    int earnedDiamonds() const override;
    void onAgainGame() override;
    void funcOK() override;
    Move moveOnBoard() const override;

    void createBall();
    void createBox();
    void addBox();
    void addPair(Row kind, float y, float pause, float slide);
    void addRoteBox(bool threeArms, float y);
    void createRoteBox(Vec2 hub, float angle, float speed);
    void update(float seconds);
    void moveCoins(float seconds);
    void followBall(float seconds);
    void deleteBox();
    void deleteRoteBox();
    void Collision();
    void rBoxCollision();
    void rushScore();
    void coinFly(Vec2 at);
    void coinCollision();
    void ballDead();
    void kill();
    void landed();
    void resetForContinue();
    void kick();
    using BarSpeeds = std::map<const Node*, Vec2>;
    /// How long the ball flies clear of every bar, arm and the window's foot over the next second when it is tapped
    /// at those frames from now (more than a second when it stays clear throughout), and how high it ends.
    /// How far from the middle a bar's inner end will be after that many seconds, at its present speed.
    float barOffsetAt(const Box61& bar, float speed, float seconds) const;
    std::pair<float, float> fly(const std::vector<int>& taps, const BarSpeeds& speeds) const;
    /// A raw draw of the game's generator.
    static int raw();

    Sprite* hint = nullptr;
    Sprite* floor = nullptr;
    Ball61* ball = nullptr;
    std::vector<Box61*> bars;
    std::vector<Coin61*> coins;
    std::vector<Sprite*> rotating;
    bool waiting = true;
    bool floorRisePending = false;
    int coinCounter = 0;
    int coinValue = 0;
    float barHeight = 40;
    Color themeColor;
    /// Where the bot last saw the bars, to tell their speeds.
    mutable std::map<const Node*, Vec2> barsSeen;
    mutable std::int64_t lastLook = 0;
};

} // namespace nivaro
