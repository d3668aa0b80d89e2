#pragma once

#include "game/modes/action/boards/PhysicsBoard.h"

#include "engine/draw/Sprite.h"

#include <optional>
#include <vector>

namespace nivaro {

class Label;
class MotionStreak_N;

/// A ball of one of five colours, or the grey bomb, whose size grows with its level.
class Ball152 final : public Sprite {
public:
    static constexpr int bombType = 6;
    static constexpr int topLevel = 5;

    explicit Ball152(int type);

    static Color tintOf(int type);
    /// Level 5 is the picture's own size, and each level below it a seventh less.
    static float scaleOf(int level);

    int type = 1;
    int level = 1;
};

/// A dark box without gravity, eight coloured balls in it and a shooter below: drag to aim the arrow, pulling down to
/// shoot up, and let go to shoot the next ball. Balls of one colour that meet fuse into a bigger one for a point; a
/// ball of level 5 bursts for five points and four more balls, and the grey bomb destroys the ball it hits. When no
/// ball is left to shoot and all have come to rest, each ball on the board pays its level.
class Mode152 final : public PhysicsBoard {
public:
    /// The level of the survivor of two balls that fuse.
    static int fusedLevel(int first, int second) { return std::min(first + second, Ball152::topLevel); }
    /// On equal levels the second ball of the contact survives.
    static bool secondSurvives(int firstLevel, int secondLevel) { return secondLevel >= firstLevel; }
    /// Whether a draw of 1 makes the next ball a grey bomb; after a shot only with `ballsLeft` at 3 or more, and at a
    /// refill whatever the count.
    static bool drawsBomb(int draw, int score, bool bombPending, std::optional<int> ballsLeft);
    /// The speed a ball takes from a blast at `centre`; none beyond its reach.
    static std::optional<Vec2> pushed(Vec2 ball, Vec2 centre, float factor);
    /// 0.5 for a drag of 50 points or less, 1 from 100 on.
    static float powerOf(Vec2 drag);
    /// An arrow turned this far points down, and a release shoots nothing.
    static bool pointsDown(float rotation) { return rotation > 80 && rotation < 280; }
    static bool isResting(Vec2 velocity);

    const std::vector<Ball152*>& board() const { return balls; }
    const Ball152* loaded() const { return loadedBall.get(); }
    const Ball152* preview() const { return previewBall.get(); }
    const Sprite& aimArrow() const { return *arrow; }
    const MotionStreak_N* trailNow() const { return trail.get(); }
    const Ball152* tracked() const { return trackedBall.get(); }
    const Label& supplyLabel() const { return *countLabel; }
    Vec2 shootingPoint() const { return shooterPos; }
    int ballsToShoot() const { return ballsLeft; }
    int nextBallType() const { return nextType; }
    bool isReady() const { return canShoot && ballsLeft > 0 && loadedBall && loadedBall->isVisible(); }
    bool isBombPending() const { return bombPending; }

private:
    void initBaseModeStruct() override;
    void buildGame() override;
    void infoData();
    void infoSence();
    void createBalls();
    Ball152* createBall(int type, bool loaded, bool onBoard);
    void addBody(Ball152& ball, float damping);
    void loadBall();
    void ballUp();
    void reload();
    void addBalls();
    void popIn(Ball152& ball, float from);
    void newTrail();
    void replacePreview(bool hideWhenLast);

    void ballBomb(Ball152& ball);
    void explode(Ball152& bomb);
    void detonate(Ball152& bomb, Ball152& victim);
    void destroy(Ball152& victim);
    void fuse(Ball152& survivor, Ball152& absorbed);
    void pushAround(Vec2 centre, float factor);
    void burst(const Ball152& ball);
    Sprite& wave(const Ball152& ball, float factor);
    void removeBall(Ball152& ball);
    void dropTrailOf(const Ball152& ball);
    void cashIn(Ball152& ball);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void update(float dt) override;
    bool onContactBegin(PhysicsContact& contact) override;
    void GameOver() override;
    Node* restore() override;
    Move moveOnBoard() const override;

    Handle<Ball152> loadedBall;
    Handle<Ball152> trackedBall;
    Handle<Ball152> previewBall;
    Handle<MotionStreak_N> trail;
    Node* bumper = nullptr;
    Sprite* arrow = nullptr;
    Label* countLabel = nullptr;
    Vec2 touchStart;
    Vec2 shooterPos;
    /// Of the last drag, and the arrow's height scale; 0 before the first.
    float power = 0;
    bool canShoot = true;
    bool bombPending = false;
    bool revealing = false;
    /// In order of entry; neither the loaded ball nor the preview.
    std::vector<Ball152*> balls;
    int ballsLeft = 15;
    int nextType = 1;
};

} // namespace nivaro
