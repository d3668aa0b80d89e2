/*
 * Runs a jumping game on one to four lanes from a single set of rules: a RunnerMember table fixes
 * the lanes, speed, stones and pictures, and each mode class only passes its own table. Touches go
 * from onTouchesBegan through touchCallback to kidsJump, while timed steps spawn stones, shift
 * them and look for a ball that meets one. Such a meeting goes through crash to lose, and a
 * continue returns in funcOK, which hides the stone and brings the ball back. The per-lane vectors
 * share the lane number as index. The bot forecasts with the same jump curve that moves the balls.
 */
#include "game/modes/action/lanes/Mode23a.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/HelpPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace nivaro {
namespace {

// clang-format off
const RunnerMember oneLane{
    .lanes = 1, .singleLine = 0.35f, .scrollSpeed = 7, .groundPicture = "image/universal/ground.png",
    .groundRise = 22, .hintLift = 200, .hintScale = 1, .spawnPeriod = 1.2,
    .stoneWidth = {20, 0, 20}, .stoneHeight = {30, 0, 35}, .furthestTenths = 3,
    .scoreBoardId = "com.quillmere.NV4_jumping_s", .olderBestKey = "bestNumMode23a"};
const RunnerMember twoLanes{
    .lanes = 2, .singleLine = 0, .scrollSpeed = 7, .groundPicture = "image/universal/groundS.png",
    .groundRise = 0, .hintLift = 150, .hintScale = 0.7f, .spawnPeriod = 2.5,
    .stoneWidth = {15, 0, 10}, .stoneHeight = {25, 0, 30}, .furthestTenths = 10,
    .scoreBoardId = "com.quillmere.NV4_jumping_d", .olderBestKey = "bestNumMode23b"};
const RunnerMember threeLanes{
    .lanes = 3, .singleLine = 0, .scrollSpeed = 7, .groundPicture = "image/universal/groundS.png",
    .groundRise = 0, .hintLift = 150, .hintScale = 0.7f, .spawnPeriod = 2.5,
    .stoneWidth = {15, 0, 10}, .stoneHeight = {25, 0, 30}, .furthestTenths = 15,
    .scoreBoardId = "com.quillmere.NV4_jumping_t", .olderBestKey = "bestNumMode23c"};
const RunnerMember fourLanes{
    .lanes = 4, .singleLine = 0, .scrollSpeed = 6, .groundPicture = "image/universal/groundS.png",
    .groundRise = 0, .hintLift = 100, .hintScale = 0.6f, .spawnPeriod = 2.5,
    .stoneWidth = {10, 0, 10}, .stoneHeight = {15, 10, 30}, .furthestTenths = 12,
    .scoreBoardId = "com.quillmere.NV4_jumping_q", .olderBestKey = "bestNumMode23d"};
// clang-format on

constexpr float lineThickness = 2;
constexpr int groundZ = 9;
// Below groundZ, so the ground is drawn over the foot of a stone: with a groundRise of 22 its
// lowest 22 points are covered.
constexpr int stoneZ = 8;
constexpr Color soil{211, 211, 211};
// Rise, hang and fall add up to 0.57 s, about 34 frames at 60 a second. kidsJump and jumpRise
// share the three values, so the balls and the bot's forecast change together; jumpLockSeconds and
// the bot's nextJump are separate numbers and have to be adjusted by hand.
constexpr float riseSeconds = 0.2f;
constexpr float hangSeconds = 0.02f;
constexpr float fallSeconds = 0.35f;
/// A tap may jump again this long after the one that started a jump, a little before its landing.
constexpr float jumpLockSeconds = 0.55f;
constexpr float hintFade = 0.5f;
constexpr float groundDelay = 0.3f;
// Timed adds 1 m a tick, so a run earns 20 m a second whatever the member's scrollSpeed is.
constexpr float tickSeconds = 0.05f;
/// A stone whose left edge gets this far off the left is gone.
constexpr float stoneGoneX = -50;
constexpr float crashSeconds = 0.7f;
/// After the continue screen has opened.
constexpr float putBackSeconds = 0.15f;
constexpr float burstLift = 20;
constexpr float burstScale = 0.8f;
constexpr int burstZ = 11;
constexpr int reliveZ = 10;
constexpr float reliveGlowScale = 0.5f;
constexpr float framesPerSecond = 60;

// Sizes come out even, and the upper bound is left out: {20, 0, 20} gives 2 x 20 = 40 up to 2 x 39
// = 78 points.
int drawSize(RunnerMember::Draw range) {
    return 2 * (range.base + ModeBase::getRandomNumber(range.from, range.to));
}

/// How high a jump has carried its runner that many seconds after it began.
float jumpRise(float seconds) {
    // The rise follows a sine from 0 to 1 and the fall a cosine from 1 to 0, which are the curves
    // of sineOut and sineIn in kidsJump. After 0.1 s, half the rise, the height is 150 x sin(45
    // degrees), about 106 points.
    constexpr float quarter = std::numbers::pi_v<float> / 2;
    // A planned jump that has not begun adds nothing, so outlook can simply sum all jumps at every
    // frame.
    if (seconds < 0)
        return 0;
    if (seconds < riseSeconds)
        return JumpingRunners::jumpHeight * std::sin(seconds / riseSeconds * quarter);
    if (seconds < riseSeconds + hangSeconds)
        return JumpingRunners::jumpHeight;
    const float falling = seconds - riseSeconds - hangSeconds;
    // Zero once landed, so an old jump adds no height however long ago it was.
    return falling < fallSeconds ? JumpingRunners::jumpHeight * std::cos(falling / fallSeconds * quarter) : 0;
}

} // namespace

// JumpingRunners keeps a reference to its table, so the argument must outlive the mode, as these
// namespace constants do; a temporary would leave it dangling.
Mode23a::Mode23a() : JumpingRunners(oneLane) {}
Mode23b::Mode23b() : JumpingRunners(twoLanes) {}
Mode23c::Mode23c() : JumpingRunners(threeLanes) {}
Mode23d::Mode23d() : JumpingRunners(fourLanes) {}

void JumpingRunners::initBaseModeStruct() {
    scoreBoardId = rules.scoreBoardId;
    olderBestKey = rules.olderBestKey;
    unitText = "m";
    // The single lane takes the tile colour as the menu left it.
    keepsTileColor = rules.lanes == 1;
    firstTouchOnlyResumes = false;
    setTouchMode(TouchMode::AllAtOnce);
}

void JumpingRunners::buildBoard() {
    stack = rules.lanes == 1 ? LaneStack::single(rules.singleLine * winSize.height)
                             : LaneStack::stacked(rules.lanes, winSize.height);
    // The single lane fills the window with soil from the bottom edge up to its line.
    if (rules.lanes == 1)
        add<ColorLayer>({.z = stoneZ}, soil, Size{winSize.width, stack.line(0)});
    for (int lane = 0; lane < stack.count(); ++lane)
        addLane(lane);
    jumping.assign(runners.size(), false);
    // Half the minimum stands for a jump in the far past. With the full minimum, subtracting it
    // from the current frame in outlook would overflow.
    jumpedAt.assign(runners.size(), std::numeric_limits<std::int64_t>::min() / 2);

    whileUnderWay(&JumpingRunners::Timed, tickSeconds);
    whileUnderWay(&JumpingRunners::createStone);
    whileUnderWay(&JumpingRunners::AutoMoved);
    whileUnderWay(&JumpingRunners::autoPlayMusic, musicManager->getPlaySpeed());
    // The ground is not tied to the run like the steps above: it begins to roll after this delay
    // even if nobody has tapped yet.
    scheduleOnce(&JumpingRunners::StartPosUpdate, groundDelay);
}

void JumpingRunners::addLane(int lane) {
    const float line = stack.line(lane);
    add<ColorLayer>({.at = {0, line}, .visible = false}, colors::black, Size{winSize.width, lineThickness});
    grounds.push_back(&add<ScrollingGround>({.z = groundZ}, rules.groundPicture, line + rules.groundRise));
    // The upper bound is left out, so this picks one of the pictures 1 to 4.
    const int picture = 1 + getRandomNumber(0, 4);
    runners.push_back(&add<Sprite>({.at = {runnerX(), runnerY(lane)}, .z = groundZ, .scale = runnerScale},
                                   numbered("image/universal/ball0", picture) + ".png"));
    fingers.push_back(&add<GestureHint>(
        {.at = {0.52f * winSize.width, runnerY(lane) + rules.hintLift}, .z = groundZ, .scale = rules.hintScale},
        "helpFinger.png"));
}

void JumpingRunners::onTouchesBegan(const Touches& touches) {
    // Jumps come before the start check, so the tap that starts the run also makes its ball jump.
    // A touch outside every band jumps nothing but still starts the run.
    for (const Touch& touch : touches)
        if (const std::optional<int> lane = stack.laneAt(toLocal(touch.location).y))
            touchCallback(*lane);
    if (started)
        return;
    // Primed, so that the first stones come in this frame.
    spawnClock = static_cast<float>(rules.spawnPeriod);
    start();
    for (Node* finger : fingers)
        finger->run(act::fadeOut(hintFade));
}

void JumpingRunners::touchCallback(int lane) {
    // The flag turns further taps away until its timer clears it, 0.02 s before the ball is down.
    // The frame is noted for outlook, which works out from it how high the ball is.
    if (!jumping[lane]) {
        jumping[lane] = true;
        jumpedAt[lane] = director().frame();
        kidsJump(*runners[lane], jumpHeight);
    }
    // A tap while the lock lasts neither renews it nor adds another.
    const std::string lock = numbered("jump lock ", lane);
    if (!isScheduled(lock))
        scheduleOnce(lock, jumpLockSeconds, [this, lane] { setKidJumpFalse(lane); });
}

void JumpingRunners::kidsJump(Node& runner, float height) {
    // By steps, so that a jump begun in the last moment of another still comes down on the lane.
    runner.run(act::sequence(act::sineOut(act::moveBy(riseSeconds, {0, height})), act::delay(hangSeconds),
                             act::sineIn(act::moveBy(fallSeconds, {0, -height}))));
}

void JumpingRunners::StartPosUpdate() {
    groundRolls = true;
    // Interval 0 calls it each frame. onHalt stops it by this name, so the two strings must stay
    // the same.
    schedule("ground", 0, [this] { BgPosUpate(); });
}

void JumpingRunners::BgPosUpate() {
    for (ScrollingGround* ground : grounds)
        ground->scroll(rules.scrollSpeed);
}

void JumpingRunners::onRun() {
    if (helpPanel)
        helpPanel->setVisible(false);
    // While the first delay is still running the flag is false, and the call pending from
    // buildBoard starts the ground instead.
    if (groundRolls)
        StartPosUpdate();
}

void JumpingRunners::onHalt() {
    unschedule("ground");
}

void JumpingRunners::autoPlayMusic() {
    musicManager->autoPlayMusic();
}

void JumpingRunners::createStone(float dt) {
    spawnClock += dt;
    // What exceeds the period stays in the clock, so spawns do not drift: at 1.2 s a clock of 1.21
    // goes on with 0.01. A clock primed with 1.2f lies slightly above the double 1.2 and passes at
    // once.
    if (static_cast<double>(spawnClock) < rules.spawnPeriod)
        return;
    spawnClock -= static_cast<float>(rules.spawnPeriod);
    // New colours are drawn before the colour is read and once a spawn, so the stones that come
    // together share one colour.
    if (colorManage->colorMode == ColorManage::perTileMode)
        colorManage->getRandomTileColors(colorManage->colorNum);
    const Color color = colorManage->currentTileColor;
    for (int lane = 0; lane < stack.count(); ++lane) {
        const int width = drawSize(rules.stoneWidth);
        const int height = drawSize(rules.stoneHeight);
        // Each lane draws its own distance, so the stones of a spawn arrive staggered. With
        // furthestTenths 3 they start at 1.0, 1.1 or 1.2 window widths.
        const float x = winSize.width * (1 + 0.1f * static_cast<float>(getRandomNumber(0, rules.furthestTenths)));
        stones_.push_back(&add<ColorLayer>({.at = {x, stack.line(lane)}, .z = stoneZ}, color,
                                           Size{static_cast<float>(width), static_cast<float>(height)}));
    }
}

// All stones move before any is tested, so the test sees one consistent frame. It returns after
// handing a pair to checkGameIsOver, so a pass starts at most one crash.
void JumpingRunners::AutoMoved() {
    std::erase_if(stones_, [&](ColorLayer* stone) {
        if (stone->x() > stoneGoneX)
            return stone->setX(stone->x() - rules.scrollSpeed), false;
        stone->remove();
        return true;
    });
    for (ColorLayer* stone : stones_) {
        const Rect box = stone->boundingBox();
        if (rules.lanes == 1) {
            // A stone already passed is looked past; a hidden one in the way ends the look.
            Sprite& runner = *runners.front();
            if (box.intersects(runner.boundingBox()) && runner.x() < box.x + box.width / 2)
                return (void)checkGameIsOver(runner, *stone);
            continue;
        }
        for (Sprite* runner : runners)
            if (box.intersects(runner->boundingBox()))
                return (void)checkGameIsOver(*runner, *stone);
    }
}

bool JumpingRunners::checkGameIsOver(Sprite& runner, ColorLayer& stone) {
    // The stone's x is its left edge. For a stone at 200 that is 60 wide the middle is 230: a ball
    // at 213 crashes, one at 230 has passed.
    if (runner.x() >= stone.x() + stone.width() / 2 || !stone.isVisible())
        return false;
    crash(runner, stone);
    return true;
}

void JumpingRunners::crash(Sprite& runner, ColorLayer& stone) {
    // The crashed runner stops where it is, in the air too; the others land.
    stopAllActions();
    runner.stopAllActions();
    add<ParticleSystem>({.at = runner.position() + Vec2{burstLift, 0}, .z = burstZ, .scale = burstScale},
                        "particle_bullet.plist");
    crashedRunner = &runner;
    // The ball's actions were just stopped, so its jump will never finish. Without this the bot
    // would go on adding the height of that jump after a continue.
    jumpedAt[static_cast<std::size_t>(std::ranges::find(runners, &runner) - runners.begin())] =
        std::numeric_limits<std::int64_t>::min() / 2;
    crashedStone = &stone;
    // Set before lose, because onFinalLoss may clear it during that call; the test afterwards then
    // leaves a finally lost ball where it crashed.
    offersContinue = true;
    lose(Loss::crash, crashSeconds, crashSeconds);
    if (offersContinue)
        scheduleOnce("put back", crashSeconds + putBackSeconds, [this] { putRunnerBack(); });
}

void JumpingRunners::putRunnerBack() {
    // The position in runners is the lane number. The ball is hidden before it is moved, so its
    // leap back to the lane is not seen.
    const auto lane = std::ranges::find(runners, crashedRunner) - runners.begin();
    crashedRunner->setVisible(false);
    crashedRunner->setPosition({runnerX(), runnerY(static_cast<int>(lane))});
}

void JumpingRunners::funcOK() {
    halted = false;
    // The stone stays on its way, hidden, and meets nobody.
    const Vec2 centre = crashedStone->worldBox().centre();
    crashedStone->setVisible(false);
    monsterDieFunc(*this, toLocal(centre), reliveZ, crashedStone->color(), 1);
    // The run resumes from the callback, not from this method, so nothing after this line may
    // count on play being under way.
    roleOut(*crashedRunner, crashedRunner->scale(), [this] { resumeRun(); });
    addReliveAct(*this, reliveZ, toLocal(crashedRunner->worldBox().centre()), reliveGlowScale);
}

void JumpingRunners::GameOver() {
    if (helpPanel)
        helpPanel->setVisible(false);
    ActionMode::GameOver();
}

void JumpingRunners::onExit() {
    textureCache().remove(rules.groundPicture);
    ActionMode::onExit();
}

JumpingRunners::Outlook JumpingRunners::outlook(int lane, std::initializer_list<int> starts) const {
    const Sprite& runner = *runners[lane];
    const Rect body = runner.boundingBox();
    const float line = stack.line(lane);
    // Frames since the lane's latest jump; for a lane that has not jumped the number is huge and
    // jumpRise gives 0.
    const auto since = static_cast<float>(director().frame() - jumpedAt[lane]);
    Outlook seen{botHorizon + 1, std::numeric_limits<float>::infinity()};
    for (const ColorLayer* stone : stones_) {
        // Comparing floats exactly works here because createStone placed the stone at this same
        // stack.line value and only its x changes later.
        if (!stone->isVisible() || stone->y() != line)
            continue;
        for (int frame = 1; frame <= botHorizon; ++frame) {
            const float x = stone->x() - rules.scrollSpeed * static_cast<float>(frame);
            // The same rule as in checkGameIsOver. Later frames only carry the stone further left,
            // so the search for this stone can end.
            if (runner.x() >= x + stone->width() / 2)
                break;
            if (x > body.right() || x + stone->width() < body.x)
                continue;
            // A jump under way goes on beside the new ones.
            float rise = jumpRise((since + static_cast<float>(frame)) / framesPerSecond);
            for (const int start : starts)
                rise += jumpRise(static_cast<float>(frame - start) / framesPerSecond);
            // From the stone's top to the ball's bottom. A ball 60 high that has risen 106 over a
            // stone 60 high has 20 + 106 - 30 - 60 = 36 points to spare.
            const float clearance = runnerY(lane) + rise - body.height / 2 - line - stone->height();
            seen.clearance = std::min(seen.clearance, clearance);
            // Touching counts as a hit, and the last good frame is the one before it.
            if (clearance <= 0)
                seen.survivedFrames = std::min(seen.survivedFrames, frame - 1);
        }
    }
    return seen;
}

JumpingRunners::Outlook JumpingRunners::planFrom(int lane, int start, Outlook idle) const {
    // The lock lets the next touch jump no sooner than this.
    constexpr int nextJump = 36;
    Outlook best = outlook(lane, {start});
    // A jump that misses the next stone is no plan, whatever the jump after it does.
    if (best.survivedFrames <= idle.survivedFrames)
        return {-1, -std::numeric_limits<float>::infinity()};
    // For a start at frame 1 the second jump is tried from frame 37 on, in steps of one bot move.
    for (int second = start + nextJump; second < botHorizon; second += framesPerMove)
        best = std::max(best, outlook(lane, {start, second}));
    return best;
}

Move JumpingRunners::moveOnBoard() const {
    if (!isTouchEnabled())
        return {};
    if (!started)
        return {{{winSize.width / 2, stack.bandMiddle(0)}}};
    Move move;
    if (!isUnderWay())
        return move;
    for (int lane = 0; lane < stack.count(); ++lane) {
        const Outlook idle = outlook(lane, {});
        if (jumping[lane] || idle.survivedFrames > botHorizon)
            continue;
        // The touch lands on the next frame. Jump when that, with one more jump after it, keeps the runner going
        // longer, or higher above the stones, than waiting would.
        const Outlook now = planFrom(lane, 1, idle);
        // On a tie the bot jumps now instead of waiting for its next move. Each lane is judged
        // alone, so one move can hold several taps.
        if (now > idle && now >= planFrom(lane, 1 + framesPerMove, idle))
            move.points.push_back({winSize.width / 2, stack.bandMiddle(lane)});
    }
    return move;
}

} // namespace nivaro
