#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/LaneStack.h"

#include "engine/draw/ColorLayer.h"

namespace nivaro {

/// What one member of the jumping runners makes of the lanes: how many, how fast, and the stones that come.
struct RunnerMember {
    /// 2 x (base + a number from `from` to `to` - 1).
    struct Draw {
        int base;
        int from;
        int to;
    };

    int lanes;
    /// The lane's line of a single lane, as a share of the window's height.
    float singleLine;
    /// Points a frame, for stones and ground alike.
    float scrollSpeed;
    const char* groundPicture;
    /// How far the ground's top edge stands above the line that the stones stand on.
    float groundRise;
    float hintLift;
    float hintScale;
    /// Seconds between spawns, compared in double precision and taken off in single.
    double spawnPeriod;
    Draw stoneWidth;
    Draw stoneHeight;
    /// A stone starts this many tenths of the width beyond the right edge, drawn from 0 up to it.
    int furthestTenths;
    const char* scoreBoardId;
    const char* olderBestKey;
};

/// A ball on each lane runs to the right while stones come from the right along every lane; a tap in a lane's band
/// makes its ball jump, and a ball that meets a stone before passing its middle ends the run. The score is the
/// distance run, in metres.
class JumpingRunners : public ActionMode {
public:
    static constexpr float runnerScale = 0.2f;
    static constexpr float jumpHeight = 150;

    const RunnerMember& member() const { return rules; }
    const LaneStack& lanes() const { return stack; }
    const Sprite& runner(int lane) const { return *runners[lane]; }
    /// Oldest first.
    const std::vector<ColorLayer*>& stones() const { return stones_; }
    const ScrollingGround& ground(int lane) const { return *grounds[lane]; }

protected:
    explicit JumpingRunners(const RunnerMember& member) : rules(member) {}

private:
    void initBaseModeStruct() override;
    void addBackdrop() override {}
    void buildBoard() override;
    void onTouchesBegan(const Touches& touches) override;
    void onRun() override;
    void onHalt() override;
    void onFinalLoss(Loss) override { offersContinue = false; }
    void funcOK() override;
    void GameOver() override;
    void onAgainGame() override { restart(); }
    void onExit() override;
    Move moveOnBoard() const override;

    void addLane(int lane);
    void touchCallback(int lane);
    void setKidJumpFalse(int lane) { jumping[lane] = false; }
    void kidsJump(Node& runner, float height);
    void StartPosUpdate();
    void BgPosUpate();
    void createStone(float dt);
    void AutoMoved();
    /// Ends the run when the runner has not yet passed the stone's middle and the stone is there to be met.
    bool checkGameIsOver(Sprite& runner, ColorLayer& stone);
    void crash(Sprite& runner, ColorLayer& stone);
    void putRunnerBack();
    void Timed() { addScore(distanceStep); }
    void autoPlayMusic();
    /// What the bot foresees for a lane's runner; the greater, the better.
    struct Outlook {
        /// Before it meets a stone, beyond the horizon if it never does.
        int survivedFrames;
        /// How far above the stones it stays, at the least; infinite if none comes.
        float clearance;

        auto operator<=>(const Outlook&) const = default;
    };

    /// When the runner jumps at those frames from now.
    Outlook outlook(int lane, std::initializer_list<int> starts) const;
    /// A jump then, with the best jump after it, against doing nothing.
    Outlook planFrom(int lane, int start, Outlook idle) const;
    float runnerX() const { return winSize.width / 3; }
    float runnerY(int lane) const { return stack.line(lane) + runnerLift; }

    static constexpr float runnerLift = 20;
    static constexpr int distanceStep = 1;
    /// Frames that the bot looks ahead.
    static constexpr int botHorizon = 60;

    const RunnerMember& rules;
    LaneStack stack = LaneStack::single(0);
    std::vector<Sprite*> runners;
    std::vector<ScrollingGround*> grounds;
    std::vector<Node*> fingers;
    std::vector<bool> jumping;
    /// The frame of each lane's latest jump, for the bot.
    std::vector<std::int64_t> jumpedAt;
    std::vector<ColorLayer*> stones_;
    float spawnClock = 0;
    bool groundRolls = false;
    bool offersContinue = true;
    Sprite* crashedRunner = nullptr;
    ColorLayer* crashedStone = nullptr;
};

/// One lane across the middle of the window, and a tap anywhere jumps.
class Mode23a final : public JumpingRunners {
public:
    Mode23a();
};

/// Two lanes, each jumped by a tap in its own band.
class Mode23b final : public JumpingRunners {
public:
    Mode23b();
};

/// Three lanes.
class Mode23c final : public JumpingRunners {
public:
    Mode23c();
};

/// Four lanes, a little slower, with smaller stones.
class Mode23d final : public JumpingRunners {
public:
    Mode23d();
};

} // namespace nivaro
