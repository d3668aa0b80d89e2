#pragma once

#include "engine/action/Action.h"
#include "engine/core/Handle.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Layer.h"

#include <array>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace nivaro {

class ModeBase;

/// What an afterimage or a trail sprite does, as one motion: it fades out over its time, shrinks to nothing over the
/// first `shrinkSeconds` of it, and goes. It gives the same opacity and scale in every frame as a fade beside a shrink,
/// a pause and a removal, at a fraction of their cost: each food ball in flight leaves one a frame.
class Afterglow final : public Motion {
public:
    Afterglow(float seconds, float shrinkSeconds);

    void start(Node& node) override;
    void seek(Node& node, double elapsed) override;
    void stop(Node& node) override;

private:
    double shrinkSeconds;
    int opacity = 255;
    Vec3 scale;
    bool shrunk = false;
};

/// Carries another node clockwise round a circle a step each frame, with an outward hop and laps that shorten.
class CircleAction final : public Node {
public:
    /// Seconds of one lap at 60 frames a second.
    CircleAction(Node& target, float lapTime, Vec2 centre, float radius);

    /// Out by 3 points a frame until 40 beyond the circle, and back the same way.
    void setJump();
    void resetDuration(float lapTime);

    float lapTime() const { return lap; }
    /// Radians a frame.
    double step() const { return stepRadians; }
    bool isJumping() const { return jumping; }
    bool speedsUp = true;

    void update(float seconds) override;

private:
    void countPassOverTop(float seconds);

    Handle<Node> target;
    Vec2 centre;
    float radius;
    float lap;
    double stepRadians = 0;
    int passes = 0;
    float passTimer = 0;
    bool jumping = false;
    bool jumpingOut = false;
    float jumpRadius = 0;
};

/// A food ball: its coloured picture as a child, leaving a fading trail while it moves.
class MotionBall final : public Sprite {
public:
    static constexpr int pictureTag = 10;

    void initData(Color colour);
    Sprite& picture() const;

    void update(float seconds) override;
};

/// Kills in a row, each within 2 s of the one before, and what each is worth.
struct KillStreak {
    /// What a kill brings: its points, and its banner (0 for none).
    struct Kill {
        int points;
        int banner;
    };

    Kill kill();
    void tick(float seconds) { sinceLast += seconds; }

    int streak = 1;
    float sinceLast = 0;
};

/// The ring, the player's ball, the food circle and the enemies that come to the ring. The owner hears of it through
/// five callbacks and brings the ball back with `gameRestart`.
class ModeStart97 final : public Layer {
public:
    static constexpr float ringRadius = 222;
    static constexpr std::array<std::string_view, 6> armatures{"loop_beizhuang", "loop_zhuangji", "loop_dh_bg",
                                                               "loop_quanpin",   "loop_dh_bo",    "loop_liuxing"};

    /// As many full-size enemies as stand side by side on the ring. A player who keeps dashing is never caught and
    /// kills on and on, and the progress that its streak brings would let ever more in.
    static constexpr int mostEnemies = 16;

    /// How many enemies may be on screen at that progress.
    static int enemyCap(int progress);
    /// Where a killed enemy at `at` is knocked to: 25 further from the upright through the centre, along the line
    /// from the centre; straight outwards where it stands on that upright.
    static Vec2 knockOffPoint(Vec2 centre, Vec2 at);
    static const char* bannerText(int type);

    explicit ModeStart97(ModeBase& owner);

    void gameRestart();

    std::function<void()> startCallback;
    std::function<void(int)> scoreCallback;
    std::function<void()> gameOverCallback;
    std::function<void()> noteCallback;
    std::function<void()> tickSoundCallback;

    // What the bot and the tests read.
    const Sprite* mainBall() const { return ball; }
    /// 0 at the centre, 1 on the ring, 2 lost.
    int ballState() const { return state; }
    bool isReturning() const { return returning; }
    bool isDashing() const { return dashing; }
    /// The dash to the ring or across it is under way.
    bool isInFlight() const;
    const std::vector<Sprite*>& enemyList() const { return enemies; }
    const CircleAction* orbitOf(const Sprite& enemy) const;
    const CircleAction* ballOrbit() const { return orbit; }
    int foodLeft() const { return static_cast<int>(food.size()); }
    int multiplier() const { return rate; }
    int progressMade() const { return progress; }
    const KillStreak& kills() const { return streak; }
    /// Lets a test place an enemy of that scale where it wants one, running no approach.
    Sprite& addEnemyAt(Vec2 at, float scale);
    void setProgress(int value) { progress = value; }
    void checkEnemyCollision(float seconds);

    void update(float seconds) override;

private:
    bool onTouchBegan(const Touch& touch) override;

    void initEffectRes();
    void initColorData();
    Color getColorByType(int type, bool random);
    void createMainBall();
    void doCircleAction();
    void addStarEffect();
    void gameStart();
    void initGameData();
    void calcBallFallPos();
    void addNewNode();
    void addEnemyLater();
    void dashTo(Vec2 target);
    void landing();
    void createMianBallRotate();
    void checkCEnemyjump();
    void catchEnemiesAtTheRing();
    void checkFoodCollision();
    void eat(MotionBall& ball);
    void addProgress(int points);
    void changeColors();
    void kill(Sprite& enemy);
    void addKillEffect(int type);
    void addClickAnimation();
    void addAfterimage();
    void playOnce(std::string_view armature, Vec2 at, Color colour, int z, float rotation = 0);
    void removeOrbit(CircleAction*& mover);
    void gameOver();
    void clearAllVector();

    ModeBase& owner;
    Vec2 centre;
    Sprite* ball = nullptr;
    Sprite* ring = nullptr;
    CircleAction* orbit = nullptr;
    std::vector<Sprite*> enemies;
    std::unordered_map<Sprite*, CircleAction*> enemyOrbits;
    std::vector<MotionBall*> food;
    std::vector<MotionBall*> flyingFood;
    int state = 0;
    bool started = false;
    bool dashing = false;
    /// From the continue until the ball has popped back in.
    bool returning = false;
    int progress = 0;
    int foodInRow = 0;
    int rate = 1;
    KillStreak streak;
    int circleCount = 1;
    int colourIndex = 0;
    float secondTimer = 0;
};

} // namespace nivaro
