#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/MovingSprite.h"
#include "game/modes/action/boards/RowScroller.h"

#include <vector>

namespace nivaro {

/// The ball that each tap kicks upwards against gravity.
class Ball61 final : public MovingSprite {
public:
    explicit Ball61(std::string_view frame);

    bool dead = false;
};

/// A bar of a sliding pair; the left bar of a pair scores as the ball rises past it. It slides by its own clock, so
/// where it will be at any moment ahead is known.
class Box61 final : public Sprite {
public:
    /// From its first stop it waits, slides by the travel, waits again and slides back, for ever.
    struct Slide {
        float from = 0;
        float travel = 0;
        /// Seconds.
        float pause = 0;
        float seconds = 0;
    };

    Box61(std::string_view picture, Slide slide);

    /// Its x that many seconds from now.
    float xAfter(float seconds) const;

private:
    void update(float seconds) override;

    Slide slide;
    /// Seconds that it has slid, stops included.
    float age = 0;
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

private:
    Node* probe = nullptr;
    /// Degrees a second.
    float speed;
    float angle;
    bool fading = false;
    float fadeOpacity = 255;
};

/// A coin that climbs on the right and sinks on the left, bouncing off the window's sides.
class Coin61 final : public MovingSprite {
public:
    Coin61();
};

/// Tap to kick the ball up through bars that slide shut and, in sub-modes 2 and 3, through turning arms.
class Mode61 final : public ActionMode {
    /// The kinds of row; a rotating row has two arms or three on each hub.
    enum class Row { plain, closed, twoArms, threeArms };
    /// A sliding pair of bars, or the arms and still bars of a rotating row.
    struct Row61 : ScrolledRow {
        std::vector<Box61*> bars;
        std::vector<RoteBox61*> arms;
    };
    /// Tags of the arms.
    enum RoteTag { arm = 1, gone = 9 };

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
    void createRoteBox(Row61& row, Vec2 hub, float angle, float speed);
    void update(float seconds) override;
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
    /// What the bot sees ahead (see `moveOnBoard`).
    struct Danger;
    using Dangers = std::vector<std::vector<Danger>>;
    /// For each frame ahead, the spans of the centre line where the ball's centre would be killed.
    Dangers dangersAhead(int frames, float clearance) const;
    struct Plan {
        /// Some course stays clear all the look ahead long.
        bool survives = false;
        /// The rows that it passes.
        int points = 0;
        bool tapsNow = false;
    };
    Plan bestCourse(const Dangers& ahead) const;
    /// A raw draw of the game's generator.
    static int raw();

    Sprite* hint = nullptr;
    Sprite* floor = nullptr;
    Ball61* ball = nullptr;
    RowScroller<Row61> rows;
    std::vector<Coin61*> coins;
    bool waiting = true;
    bool floorRisePending = false;
    int coinCounter = 0;
    int coinValue = 0;
    float barHeight = 40;
    Color themeColor;
};

} // namespace nivaro
