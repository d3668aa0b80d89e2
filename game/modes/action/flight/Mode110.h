#pragma once

#include "engine/scene/Layer.h"
#include "game/modes/action/boards/ActionMode.h"

#include <deque>
#include <optional>
#include <span>
#include <vector>

namespace nivaro {

/// A platform of 1 to 8 black squares, 45 apart, whose lower left corner is its place in the world.
class Mode110Square final : public Layer {
public:
    static constexpr float step = 45;
    static constexpr int most = 8;

    explicit Mode110Square(int count);
    /// Of `count` squares, or of any count for -1.
    static std::unique_ptr<Mode110Square> createSquare(int count);

    int count() const { return count_; }
    float containerWidth() const { return step * static_cast<float>(count_); }
    Node& container() const { return *container_; }

    int level = 0;
    bool scored = false;

private:
    int count_;
    Node* container_;
};

/// The ball and the platforms under it, one frame at a time, free of nodes: the same for the game and its bot.
struct RunnerWorld {
    struct Platform {
        /// Its lower left corner.
        float x = 0;
        float y = 0;
        float width = 0;
    };

    static constexpr float floorLine = 160;

    /// The ball's middle; it stands at one x while the platforms scroll left.
    Vec2 ball;
    float radius = 0;
    /// Points a frame, upwards.
    float v = 0;
    float g = 0.4f;
    int jumps = 0;
    /// The ball has met a platform's side: the world stands still and the ball drops.
    bool collided = false;
    std::vector<Platform> platforms;
    float windowWidth = 0;

    /// At most two before the ball lands again.
    void jump();
    /// Scrolls the platforms, meets them and moves the ball; answers the platform that the ball landed on.
    std::optional<std::size_t> advance();
    bool hasFallen() const { return ball.y < floorLine; }
    /// Whether the ball can stay clear of every platform's side and of the floor for `horizon` frames and stand on a
    /// platform within as many again, without a jump for the next `every` frames and with a jump or none every `every`
    /// frames after.
    bool canKeepClear(int horizon, int every) const;
};

/// Tap to jump a black ball, twice at most in the air, from platform to platform of black squares that scroll in from
/// the right; each new platform landed on scores, while the side of one or the spiked floor ends the run.
class Mode110 final : public ActionMode {
public:
    const RunnerWorld& world() const { return world_; }

private:
    void initBaseModeStruct() override;
    void buildBoard() override;
    bool onTouchBegan(const Touch& touch) override;
    void onRun() override { playSongOnTimer(true); }
    void onHalt() override { playSongOnTimer(false); }
    void onLoss(Loss cause) override;
    Node* prepareResume() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    void addSpikes();
    void createMonster();
    void play();
    void land(Mode110Square& platform);
    void syncPlatforms();

    Node* board = nullptr;
    Sprite* ball = nullptr;
    std::deque<Mode110Square*> platforms;
    RunnerWorld world_;
};

} // namespace nivaro
