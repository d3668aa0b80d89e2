/*
 * Plays a game with a bot for a number of minutes and finds out whether its costs keep growing.
 * playLong drives the harness frame by frame, pays continues, reopens games that have ended, and
 * gathers figures for each minute from frames in play. describeGrowth then holds the later minutes
 * against the first. The helpers read the director and other shared state of the process, so they
 * describe whichever scene is running now.
 */
#include "bench/tour/LongPlay.h"

#include "apps/drive/Bot.h"
#include "apps/drive/Harness.h"
#include "apps/drive/Inspection.h"
#include "engine/core/FrameTime.h"
#include "engine/draw/Renderer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Director.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/framework/ModeBase.h"
#include "game/modes/framework/ModeFactory.h"
#include "game/modes/framework/Relive.h"
#include "game/shell/ChangeSceneLoad.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <stdexcept>

namespace nivaro {
namespace {

// Minutes are counted in game frames, not by a clock, so a slow machine plays the same length of
// game.
constexpr int framesPerMinute = 60 * framesPerSecond;
/// The continue screen takes touches once it has come in.
constexpr int framesBeforePaying = framesPerSecond;
constexpr int longestWaitFrames = 30 * framesPerSecond;

// Counts the processor time of the calling thread alone, so sleeping and the work of other threads
// don't show. The nanosecond difference may be negative: from 1 s 900 ms to 2 s 100 ms gives 1000
// - 800 = 200 ms.
double threadMilliseconds(const std::function<void()>& work) {
    timespec start{}, end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return static_cast<double>(end.tv_sec - start.tv_sec) * 1e3 +
           static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e6;
}

// Null while no scene runs, and also when the scene's main layer is something other than a game.
ModeBase* runningMode() {
    Scene* scene = director().runningScene();
    return scene ? dynamic_cast<ModeBase*>(scene->mainLayer()) : nullptr;
}

// A pending scene rules play out too, so frames around a change of scene stay out of the figures.
bool isInPlay() {
    const ModeBase* mode = runningMode();
    return mode && !mode->reliveOffered && ModeBaseData::GetInstance().isInGame && !director().pendingScene();
}

Relive* offeredContinue() {
    for (Node* node : visibleNodes())
        if (auto* relive = dynamic_cast<Relive*>(node))
            return relive;
    return nullptr;
}

// Null until the button is within reach, which lets payContinue be tried again on a later frame.
Node* payButton(Relive& relive) {
    for (Node* node : allNodes(&relive))
        if (node->name() == "pay" && isWithinReach(*node))
            return node;
    return nullptr;
}

int actionCount() {
    int actions = 0;
    for (const Node* node : allNodes(director().runningScene()))
        actions += node->actionCount();
    return actions;
}

// Zero without a scene or a physics world. Only the world that physicsWorld() gives is counted.
int bodyCount() {
    const Scene* scene = director().runningScene();
    const PhysicsWorld* world = scene ? scene->physicsWorld() : nullptr;
    return world ? static_cast<int>(world->bodies().size()) : 0;
}

void open(Harness& game, EndlessGame which) {
    game.open(static_cast<int>(Screen::game), which.id, which.subMode);
    // Right after a restart the old game may still be the running mode, so a mode alone isn't
    // enough: the pending scene has to be gone as well. The frames stepped here aren't part of the
    // minutes in playLong.
    for (int frame = 0; !runningMode() || director().pendingScene(); ++frame) {
        if (frame == longestWaitFrames)
            throw std::runtime_error(fmt::format("game {} did not come up", which.id));
        game.step();
    }
}

/// Pays the continue once it takes touches. Answers whether it did.
bool payContinue(Harness& game, Relive& relive) {
    constexpr int plentyOfDiamonds = 100000;
    Node* pay = payButton(relive);
    if (!pay)
        return false;
    // Set again before each payment, so what earlier continues cost doesn't matter.
    ModeBaseData::GetInstance().setCurCoinNum(plentyOfDiamonds);
    game.tap(pay->worldBox().centre());
    return true;
}

/// What one minute has seen so far.
struct Tally {
    // Frames in play only; close divides the summed logic by it.
    int frames = 0;
    /// A burst or a banner runs many actions for a moment, so the minute counts the median of its drawn frames.
    std::vector<int> actions;
};

// Until close runs, minute.logic is a sum, while nodes, bodies and draw calls are maxima. The
// drawing comes after the step has been timed, so it doesn't add to the logic.
void count(double logic, bool draws, Harness& game, Minute& minute, Tally& tally) {
    ++tally.frames;
    minute.logic += logic;
    minute.nodes = std::max(minute.nodes, Node::liveCount());
    minute.bodies = std::max(minute.bodies, bodyCount());
    if (!draws)
        return;
    game.draw();
    minute.drawCalls = std::max(minute.drawCalls, renderer().stats().drawCalls);
    tally.actions.push_back(actionCount());
}

// Call this once per minute, since it turns the sum into a mean in place. A minute without play
// divides by 1 and stays at zero.
void close(Minute& minute, Tally& tally) {
    minute.logic /= std::max(tally.frames, 1);
    if (tally.actions.empty())
        return;
    // With an even count this is the upper middle: 3, 9, 5 and 40 actions give 9, and the burst of
    // 40 leaves no trace. nth_element orders only as far as that position needs.
    const auto middle = tally.actions.begin() + static_cast<std::ptrdiff_t>(tally.actions.size() / 2);
    std::ranges::nth_element(tally.actions, middle);
    minute.actions = *middle;
}

} // namespace

// Call it with a booted game, which listGames needs.
std::vector<EndlessGame> endlessGames() {
    std::vector<EndlessGame> games{
        // Climbers
        {10034},
        {10058},
        {10084},
        {10104},
        {97950},
        {300021},
        // Stackers and the towers
        {10037},
        {10100},
        {10113},
        {10114},
        {300025},
        {97900},
        {300023},
        {20004},
        // Scrollers and runners
        {10011},
        {10029, 1},
        {10029, 2},
        {10036},
        {10039},
        {10042},
        {10044},
        {10050},
        {10052},
        {10053, 2},
        {10062},
        {10091},
        {10093},
        {10094},
        {10098},
        {10099},
        {10105},
        {10115},
        {10116},
        {97960},
        {300033},
        // The dune ride, the shaft, the snake
        {300024},
        {10087},
        {10096},
        // Catchers and shooters that go on while the bot keeps scoring
        {10059},
        {10065},
        {20003, 2},
        {10079},
        {10082},
        {10088},
        {10089},
        {10097},
        {10102},
        {10112},
        {97953},
        {97955},
        {300031},
        // Tile boards that scroll without end
        {10003},
        {10051, 1},
        {10051, 2},
        {10086, 1},
        // A swiper and a builder without a clock
        {10073},
        {300003, 2},
        // Fliers, hoppers and runners that came later
        {10074},
        {300004},
        {10002},
        {10045},
        {10012, 1},
        {10012, 4},
        {10090, 1},
        {10072},
        {10108},
        {10109},
        {300001},
        // Rings that go on while the bot keeps hitting, and the endless road of the web swing
        {10060, 5},
        {10078, 3},
        {10083},
        // In 3D
        {300015},
        {10106},
        {300013},
        {300014},
        {300018},
    };
    // Those that this build's factory makes.
    const std::vector<GameListing> built = listGames();
    // An entry stays if a listing has its id and at least as many sub-modes: {10012, 4} goes when
    // the listing for 10012 has only three.
    std::erase_if(games, [&](EndlessGame game) {
        return std::ranges::none_of(built, [&](const GameListing& listing) {
            return listing.gameID == game.id && game.subMode <= listing.subModes;
        });
    });
    return games;
}

// The outer list holds runs and each inner list the games of one run, in playing order. Unlike
// endlessGames, this doesn't check the ids against listGames.
std::vector<std::vector<EndlessGame>> gamesInARow() {
    return {{{10106}, {10083}, {300013}, {10108}, {10109}, {300001}}};
}

LongRun playLong(Harness& game, EndlessGame which, const LongPlayOptions& options) {
    LongRun run{.game = which, .minutes = std::vector<Minute>(static_cast<std::size_t>(options.minutes))};
    std::vector<Tally> tallies(run.minutes.size());
    open(game, which);
    Bot bot(game);
    int offeredFor = 0;
    int playFrames = 0;
    // Frames spent on a continue use up the minute without being counted, and a restart takes one
    // frame however long open steps. If framesPerSecond were 60, frames 0 to 3599 would fall in
    // minute 0, so the index stays below options.minutes.
    for (int frame = 0; frame < options.minutes * framesPerMinute; ++frame) {
        const auto index = static_cast<std::size_t>(frame / framesPerMinute);
        if (Relive* relive = offeredContinue()) {
            // While the button is out of reach, offeredFor keeps rising and each further frame
            // tries again. A payment only means that the tap was sent: if the screen stays, the
            // wait starts over and the next tap counts as another continue.
            if (++offeredFor > framesBeforePaying && payContinue(game, *relive)) {
                ++run.continues;
                offeredFor = 0;
            }
            game.step();
            continue;
        }
        offeredFor = 0;
        const ModeBase* mode = runningMode();
        // The game has ended without a continue, or the running scene isn't a game, so the same
        // game is opened afresh. A pending scene is left to arrive first.
        if (!director().pendingScene() && (!mode || (!mode->reliveOffered && !ModeBaseData::GetInstance().isInGame))) {
            open(game, which);
            ++run.restarts;
            continue;
        }
        const bool playing = isInPlay();
        if (!mode->reliveOffered)
            bot.move();
        const double logic = threadMilliseconds([&] { game.step(); });
        // Play is checked on both sides of the step, so a step that ends the game or starts a
        // scene change isn't counted. Only counted frames advance playFrames: with drawEvery at
        // 10, the 10th and 20th of them are drawn. drawEvery must not be zero.
        if (playing && isInPlay())
            count(logic, ++playFrames % options.drawEvery == 0, game, run.minutes[index], tallies[index]);
    }
    for (std::size_t index = 0; index < run.minutes.size(); ++index)
        close(run.minutes[index], tallies[index]);
    return run;
}

// Answers an empty string when nothing grew. A figure has grown when two minutes in a row, both
// after the first, exceed first * factor + slack. With a factor of 1.5 and node counts of 100,
// 170, 140, 165 and 180, the limit is 160: the lone 170 passes, and the last two give "nodes 100
// to 180". Fewer than three minutes can't show growth.
std::string describeGrowth(const LongRun& run, double factor, double logicFactor, double logicFloor) {
    // Counts this small move by a few from frame to frame, as a popup or a burst comes and goes.
    constexpr double nodeSlack = 10;
    constexpr double bodySlack = 4;
    constexpr double drawCallSlack = 4;
    constexpr double actionSlack = 10;
    struct Figure {
        const char* name;
        double (*of)(const Minute&);
        double allowed;
        double slack = 0;
        /// Less than this counts as this much.
        double floor = 0;
    };
    const Figure figures[] = {
        {"nodes", [](const Minute& minute) { return static_cast<double>(minute.nodes); }, factor, nodeSlack},
        {"bodies", [](const Minute& minute) { return static_cast<double>(minute.bodies); }, factor, bodySlack},
        {"draw calls", [](const Minute& minute) { return static_cast<double>(minute.drawCalls); }, factor,
         drawCallSlack},
        {"actions", [](const Minute& minute) { return static_cast<double>(minute.actions); }, factor, actionSlack},
        {"logic ms", [](const Minute& minute) { return minute.logic; }, logicFactor, 0, logicFloor},
    };
    std::string growth;
    for (const Figure& figure : figures) {
        // The floor lifts the first minute as well as the later ones, so tiny times can't look
        // like growth: with a floor of 0.5 ms and a factor of 2, going from 0.1 to 0.8 stays under
        // the limit of 1.
        const auto value = [&](const Minute& minute) { return std::max(figure.of(minute), figure.floor); };
        const double first = run.minutes.empty() ? 0 : value(run.minutes.front());
        const auto passes = [&](const Minute& minute) { return value(minute) > first * figure.allowed + figure.slack; };
        // A death, a restart or a burst passes in less than a minute; what has grown stays.
        for (std::size_t index = 2; index < run.minutes.size(); ++index)
            if (passes(run.minutes[index - 1]) && passes(run.minutes[index])) {
                growth += fmt::format("{}{} {:.3g} to {:.3g}", growth.empty() ? "" : ", ", figure.name, first,
                                      value(run.minutes[index]));
                // One entry per figure is enough: the first pair that passes is reported, with the
                // value of its second minute.
                break;
            }
    }
    return growth;
}

} // namespace nivaro
