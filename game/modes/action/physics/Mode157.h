#pragma once

#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/action/boards/PhysicsBoard.h"

#include <vector>

namespace nivaro {

class Armature;
class MotionStreak_N;
class Sprite;

/// The net that the player moves: a rim whose two posts bounce balls off, a sensor in its opening and one inside the
/// net, which together tell a catch from a ball that came in from the side or from below.
class Basket157 final : public Node {
public:
    enum Effect { idle, rimHit, caught };

    Basket157();

    /// A rim hit or a catch; nothing cuts a catch's animation short.
    void playCollisionEffect(int n);
    int effect() const { return effectState; }
    Armature& rim() const { return *rimArmature; }
    /// A way for the net to face, which the net catch leaves alone.
    virtual int getDirType() const { return dirType; }
    virtual void setDirType(int type) { dirType = type; }

private:
    void addBodies();

    Armature* rimArmature = nullptr;
    int effectState = idle;
    int dirType = 0;
    Node* upSensor = nullptr;
    Node* downSensor = nullptr;
};

/// A basketball on its way down, with a white streak behind it, or the fire trail once a run of clean catches is on.
class Ball157 final : public Node {
public:
    enum CatchState { isNew = -1, entered = 0, isCaught = 1 };

    explicit Ball157(bool isBig);

    /// Once the ball stands in its parent.
    void createStreak();
    void setFireLook(bool on);
    /// For good, at the first touch of a rim or of the opening.
    void dropStreak();
    void removeWithStreak();
    bool hasStreak() const { return bool(streak); }
    bool showsFire() const;

    int catchState = isNew;
    bool touchedRim = false;
    bool isBig = true;

private:
    void moveStreak(float dt);

    Node* fireTrail = nullptr;
    Handle<MotionStreak_N> streak;
    Sprite* ballSprite = nullptr;
};

/// A net hangs below the finger and follows it. Basketballs fly in from the sides, in volleys, or drop from the top
/// after a warning: catch every one, since a ball that falls out of the bottom uncaught ends the game. Clean catches
/// in a row pay ever more, and the third sets the balls on fire.
class Mode157 final : public PhysicsBoard {
public:
    /// One spawn decision at that score.
    struct Spawn {
        enum Kind { single, volley, drop };
        Kind kind = single;
        /// Balls, half a second apart.
        int count = 1;
        bool isBig = true;
        /// Where the balls start, and the velocity of those thrown from a side.
        Vec2 at;
        Vec2 velocity;
        /// Seconds to the next decision.
        float nextIn = 1;
        /// Seconds from the decision to the first ball.
        float firstAfter = 0;
    };
    static Spawn planSpawn(int score, Size window);
    /// Where the net goes at a touch at `finger` that began or moved, from `net`, in a window `height` high.
    static Vec2 placeNet(Vec2 net, Vec2 finger, bool began, float height);

    const Basket157& net() const { return *basket; }
    const std::vector<Ball157*>& liveBalls() const { return balls; }
    int combo() const { return perfectCombo; }
    bool isOnFire() const { return fireMode; }

private:
    void initBaseModeStruct() override;
    void buildGame() override;
    void infoData();
    void infoScene();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void update(float dt) override;
    void createBall();
    Ball157& getBall(Vec2 position, bool isBig);
    void warnOfDrop(float x);
    bool onContactBegin(PhysicsContact& contact) override;
    void catchBall(Ball157& ball);
    void setLook(bool fire);

    void GameOverShow(int diamonds, bool isSuccess, bool lowerIsBetter) override;
    Node* restore() override;
    Move moveOnBoard() const override;

    Basket157* basket = nullptr;
    ColorLayer* backdrop = nullptr;
    /// Holds the balls of a volley or a drop that are still to come, which a continue calls off.
    Node* spawner = nullptr;
    Sprite* touchPointer = nullptr;
    SlidingHand slidingHand;
    std::vector<Ball157*> balls;
    bool hintsHidden = false;
    int perfectCombo = 0;
    bool fireMode = false;
    float spawnTimer = 1;
};

} // namespace nivaro
