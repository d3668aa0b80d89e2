// Every action game, played by its own bot from the first touch through a loss, a continue where it has one, to the
// result. A new game adds a row to `games`.

#include "engine/io/Settings.h"
#include "game/data/ModeBaseData.h"
#include "game/festivals/newyear/NewYearMode4.h"
#include "game/modes/action/boards/PhysicsBoard.h"
#include "game/modes/action/bricks/Mode113.h"
#include "game/modes/action/dodge/Mode60.h"
#include "game/modes/action/grid/Mode83.h"
#include "game/modes/action/jumpers/Mode108.h"
#include "game/modes/action/locks/LockMode.h"
#include "game/modes/action/match/Mode68.h"
#include "game/modes/action/match/Mode82.h"
#include "game/modes/action/match/Mode92.h"
#include "game/modes/action/minigames/Mode129.h"
#include "game/modes/action/minigames/Mode130.h"
#include "game/modes/action/minigames/Mode135.h"
#include "game/modes/action/physics/Mode106.h"
#include "game/modes/action/physics/Mode116.h"
#include "game/modes/action/physics/Mode128.h"
#include "game/modes/action/physics/Mode145.h"
#include "game/modes/action/physics/Mode148.h"
#include "game/modes/action/physics/Mode149.h"
#include "game/modes/action/physics/Mode150.h"
#include "game/modes/action/physics/Mode152.h"
#include "game/modes/action/physics/Mode154.h"
#include "game/modes/action/physics/Mode155.h"
#include "game/modes/action/physics/Mode156.h"
#include "game/modes/action/physics/Mode158.h"
#include "game/modes/action/physics/Mode160.h"
#include "game/modes/action/physics/ModeBottleFlip3D125.h"
#include "game/modes/action/physics/NextLayer160.h"
#include "game/modes/action/physics/Node150.h"
#include "game/modes/action/physics/Node160.h"
#include "game/modes/action/puzzle/BlockPuzzleMode.h"
#include "game/modes/action/puzzle/ConnectScreen.h"
#include "game/modes/action/puzzle/Game2048Layer.h"
#include "game/modes/action/puzzle/Mode111.h"
#include "game/modes/action/puzzle/Mode49.h"
#include "game/modes/action/puzzle/Mode88.h"
#include "game/modes/action/puzzle/Mode95.h"
#include "game/modes/action/puzzle/Mode99.h"
#include "game/modes/action/slice/Mode64.h"
#include "game/modes/action/stairs/StairsMode.h"
#include "game/modes/action/strike/StrikeMouseGame.h"
#include "game/modes/action/tiles/Mode7.h"
#include "game/modes/action/timing/Mode115.h"
#include "game/modes/action/timing/Mode41.h"
#include "game/modes/action/timing/Mode80.h"
#include "game/modes/action/timing/Mode85.h"
#include "game/modes/action/timing/Mode96.h"
#include "game/modes/action/tower/Mode91.h"
#include "game/modes/framework/GestureHint.h"
#include "game/modes/framework/HelpPanel.h"
#include "game/modes/framework/ModeFactory.h"
#include "game/result/GameOverSence.h"
#include "tests/support/ConnectBot.h"
#include "tests/support/MixTest.h"

#include <cmath>
#include <numbers>

namespace nivaro {
namespace {

constexpr int purse = 1000;

using Play = void (*)(MixTest&, const ModeBase&);
/// Lets the game run on without a touch.
void lookAway(MixTest&, const ModeBase&) {}

/// Taps the cell after the one due, once the show has ended.
void tapAWrongCell(MixTest& bot, const ModeBase& game) {
    const auto& echo = dynamic_cast<const Mode68&>(game);
    bot.stepUntil([&] { return echo.isAccepting(); });
    bot.tap(echo.wrongMove().points.at(0));
}

/// Waits until the slab slides clear of the tower, and drops it there.
void dropBesideTheTower(MixTest& bot, const ModeBase& game) {
    const auto& tower = dynamic_cast<const Mode91&>(game);
    bot.stepUntil([&] { return std::abs(tower.slabOffset()) > tower.slabLength(); });
    bot.tap({20, 20});
}

/// Shoots the needle when one that is stuck will hang right above it.
void shootIntoANeedle(MixTest& bot, const ModeBase& game) {
    const auto& dial = dynamic_cast<const Mode85&>(game);
    bot.stepUntil(
        [&] { return std::ranges::any_of(dial.anglesAtArrival(), [](float angle) { return std::abs(angle) < 3; }); });
    bot.tap({20, 20});
}

/// Holds a finger down until the snake has turned off the road.
void holdToTheSide(MixTest& bot, const ModeBase& game) {
    bot.fingerDown({20, 20}, 0);
    bot.stepUntil([&] { return !dynamic_cast<const RunCourse&>(game).isUnderWay(); });
    bot.fingerUp({20, 20}, 0);
}

/// Touches a dark lantern once one has risen into the window.
void touchADarkLantern(MixTest& bot, const ModeBase& game) {
    const auto& lanterns = dynamic_cast<const NewYearMode4&>(game);
    const NewYearLantern* dark = nullptr;
    bot.stepUntil([&] {
        for (const NewYearLantern* lantern : lanterns.lanterns())
            if (lantern->isSpecial() && lantern->y() > 100 && lantern->y() < 900)
                dark = lantern;
        return dark != nullptr;
    });
    bot.tap(game.toWorld(dark->position()));
}

void tapBesideTheTile(MixTest& bot, const ModeBase&) {
    bot.tap({20, 20});
}

/// The lower player taps in the live column, at the end of the half that is further from the tile.
void missBelow(MixTest& bot, const ModeBase& game) {
    const TileField& field = dynamic_cast<const Mode7&>(game).lower.field;
    // Once the rows have stopped gliding.
    bot.stepSeconds(0.5);
    const bool isLow = field.lowestDue()->centre().y < field.grid.area.height / 2;
    bot.tap(field.parent().toWorld({240, isLow ? field.grid.area.height - 8 : 8}));
}

/// Takes the wrong ingredient until the time bar is empty, which is the only way to lose where it does not drain.
void takeTheWrongIngredient(MixTest& bot, const ModeBase& game) {
    const auto& burgers = dynamic_cast<const Mode92&>(game);
    while (burgers.time() > 0) {
        bot.stepUntil([&] { return !burgers.wrongMove().points.empty(); });
        bot.tap(burgers.wrongMove().points.at(0));
    }
}

/// Speaks and never shouts, so the runner runs off the end of its block.
void speakSteadily(MixTest& bot, const ModeBase&) {
    bot.scriptedHost().setMicrophoneLevel(74);
}

/// A tap jumps 100 points, short of any box.
void jumpShort(MixTest& bot, const ModeBase& game) {
    bot.stepUntil([&] { return dynamic_cast<const Mode158&>(game).isReady(); });
    bot.tap({320, 300});
}

/// Swipes the way that merges least until the board is full, or lets the clock run out.
void fillTheBoard(MixTest& bot, const ModeBase& game) {
    const auto& cards = dynamic_cast<const Mode49&>(game);
    if (game.modeID != 1)
        return;
    while (cards.isUnderWay()) {
        bot.stepUntil([&] { return !cards.board->isLocked() || !cards.isUnderWay(); });
        std::optional<std::pair<int, Grid2048::Direction>> worst;
        for (const auto direction : {Grid2048::Direction::toLeft, Grid2048::Direction::toRight,
                                     Grid2048::Direction::toTop, Grid2048::Direction::toDown}) {
            Grid2048 trial = cards.board->rules();
            const Grid2048::Turn turn = trial.move(direction);
            if (turn.changed() && (!worst || turn.points < worst->first))
                worst = {turn.points, direction};
        }
        if (!worst || !cards.isUnderWay())
            return;
        const Vec2 middle = cards.board->toWorld({0, 0});
        const Vec2 swipe =
            std::array{Vec2{-100, 0}, Vec2{100, 0}, Vec2{0, -100}, Vec2{0, 100}}[static_cast<int>(worst->second)];
        bot.drag(middle, middle + swipe, 2);
    }
}

/// Taps while the cube is far from the centre.
void tapOffCentre(MixTest& bot, const ModeBase& game) {
    const auto& centreTap = dynamic_cast<const Mode80&>(game);
    bot.stepUntil([&] { return centreTap.takesTaps() && (centreTap.cubeIndex() == 0 || centreTap.cubeIndex() == 6); });
    bot.tap({320, 300});
}

/// Starts the pointer if it waits, and taps while it is away from the ball.
void tapOffTheBall(MixTest& bot, const ModeBase& game) {
    const auto& lock = dynamic_cast<const LockMode&>(game);
    bot.stepUntil([&] { return lock.takesTaps(); });
    if (lock.isWaitingForStart())
        bot.tap({320, 300});
    bot.stepUntil([&] { return lock.takesTaps() && !lock.isCollide(); });
    bot.tap({320, 300});
}

/// Hops forward without looking until a car hits the ball.
void hopBlindly(MixTest& bot, const ModeBase& game) {
    bot.loseRun(game);
}

/// Sets bricks down without looking until one misses the tower.
void dropBricksBlindly(MixTest& bot, const ModeBase& game) {
    bot.loseRun(game);
}

/// Tilts the ball off the platforms.
void tiltAway(MixTest& bot, const ModeBase& game) {
    bot.loseRun(game);
}

/// Drags chains that kill the fewest ghosts until the moves run out.
void wasteMoves(MixTest& bot, const ModeBase& game) {
    const auto& connect = dynamic_cast<const ConnectScreen&>(game);
    while (!connect.board.isOver()) {
        bot.stepUntil([&] { return connect.board.isOver() || (connect.board.canTouch() && !connect.isGuarded()); });
        const auto chain = connect.board.chainAgainstGhosts(false);
        if (chain.empty())
            bot.step();
        else if (!connect.board.isOver())
            dragChain(bot, connect, chain);
    }
}

/// Full lock to the left until the car leaves the road.
void steerOff(MixTest& bot, const ModeBase&) {
    bot.fingerDown({0, 300}, 9);
    bot.stepSeconds(3);
    bot.fingerUp({0, 300}, 9);
}

/// Clears a knife level, then throws a knife into the first one that sticks in the next.
void throwIntoAKnife(MixTest& bot, const ModeBase& game) {
    const auto& knives = dynamic_cast<const Mode160&>(game);
    const int firstLevel = knives.level;
    bot.playTill(game, [&] { return knives.level > firstLevel && !knives.clearPanel; });
    bot.playTill(game, [&] { return knives.knivesThrown == 1; });
    bot.stepUntil([&] { return knives.disc->child(1) != nullptr; });
    const Node& stuck = *knives.disc->child(1);
    const float bearing = std::atan2(stuck.x(), stuck.y()) * 180 / std::numbers::pi_v<float>;
    bot.stepUntil([&] { return std::abs(std::remainder(knives.landingBearing() - bearing, 360.0f)) < 2; });
    bot.tap(windowSize().centre());
}

/// Shoots every ball left straight up at half power, whatever it meets, until none is left and all have come to rest.
void shootUpTheMiddle(MixTest& bot, const ModeBase& game) {
    const auto& fusing = dynamic_cast<const Mode152&>(game);
    for (int shots = 0; shots < 100 && !fusing.isOverNow(); ++shots) {
        bot.stepUntil([&] { return fusing.isReady() || fusing.isOverNow(); }, 60);
        if (!fusing.isOverNow())
            bot.drag({320, 500}, {320, 450}, 2);
    }
}

/// Taps and taps: each ball flies along the last aim, and the rows climb to the top of the box.
void shootBlindly(MixTest& bot, const ModeBase& game) {
    const auto& shooter = dynamic_cast<const Mode154&>(game);
    for (int shots = 0; shots < 100 && !shooter.isOverNow(); ++shots) {
        bot.stepUntil([&] { return shooter.isReady() || shooter.isOverNow(); });
        if (!shooter.isOverNow())
            bot.tap({320, 300});
    }
}

/// Throws low toward the far wall, below the basket above.
void throwWide(MixTest& bot, const ModeBase& game) {
    const auto& throws = dynamic_cast<const Mode155&>(game);
    bot.stepUntil([&] { return throws.isAiming() && throws.ballSprite().actionCount() == 0; });
    const float away = throws.hoops().front()->x() < 0 ? 1 : -1;
    const Vec2 from{320, 600};
    bot.drag(from, from - Vec2{away * 0.866f, 0.5f} * 70, 2);
}

/// Drags the ball onto the first box.
void meetABox(MixTest& bot, const ModeBase& game) {
    const auto& dodge = dynamic_cast<const Mode60&>(game);
    constexpr Vec2 thumb{320, 200};
    for (int tries = 0; tries < 300 && dodge.isUnderWay(); ++tries) {
        bot.fingerDown(thumb);
        bot.fingerMove(thumb + (dodge.boxes().front()->position() - dodge.ball().position()) / 1.5f);
        bot.step();
        bot.fingerUp(thumb);
        bot.step();
    }
}

template <class Puzzle>
void fillWithBlocks(MixTest& bot, const ModeBase& game) {
    const auto& blocks = dynamic_cast<const Puzzle&>(game);
    for (int idleFrames = 0; idleFrames < 120;) {
        const Move move = blocks.fillingMove();
        if (move.points.empty()) {
            bot.step();
            ++idleFrames;
            continue;
        }
        bot.drag(move.points[0], move.points[0] + move.swipe);
        bot.stepSeconds(0.3);
        idleFrames = 0;
    }
}

/// Plays the game's own steering the wrong way, for at most that many frames, until it is lost: the climber turns so
/// that the next stick meets the other colour, the glide-down leans its bars away from the next one, the
/// colour spinner turns the next ball onto another colour.
template <class Game, int frames>
void steerToALoss(MixTest& bot, const ModeBase& game) {
    const auto& steered = dynamic_cast<const Game&>(game);
    for (int frame = 0; frame < frames && !steered.isOverNow(); ++frame) {
        const Move move = steered.steer(false);
        if (move.points.empty())
            bot.step();
        else
            bot.tap(move.points.front());
    }
}

/// Climbs whenever the ball stands, whatever sweeps above, until a dark ball is hit.
void climbRecklessly(MixTest& bot, const ModeBase& game) {
    const auto& jumper = dynamic_cast<const Mode128&>(game);
    const auto stands = [&] { return jumper.player().motion.state == JumperMotion::standing; };
    for (int jumps = 0; jumps < 200 && !jumper.isOverNow(); ++jumps) {
        bot.fingerDown({320, 300}, 9);
        bot.stepUntil([&] { return jumper.isOverNow() || (!stands() && !jumper.isHolding()); });
        bot.fingerUp({320, 300}, 9);
        bot.stepUntil([&] { return jumper.isOverNow() || stands(); });
    }
}

/// Flings on until the clock runs out, since the score is the ball's height at the end.
void playOutTheClock(MixTest& bot, const ModeBase& game) {
    const auto& runUp = dynamic_cast<const PhysicsBoard&>(game);
    bot.playTill(game, [&] { return runUp.isOverNow(); });
}

/// Slides the ball off the left end of the stairs.
void slideOffTheStairs(MixTest& bot, const ModeBase&) {
    bot.fingerDown({320, 200}, 9);
    bot.fingerMove({2, 200}, 9);
    bot.stepSeconds(2);
    bot.fingerUp({2, 200}, 9);
}

/// Taps when the shape would meet its outline far out of line.
void tapOutOfLine(MixTest& bot, const ModeBase& game) {
    const auto& fit = dynamic_cast<const Mode148&>(game);
    bot.stepUntil([&] { return fit.takesTap() && fit.current()->isPlaying() && fit.misfitOfTapNow() > 8; });
    bot.tap({320, 300});
}

/// Fires every volley straight up from where the balls lie, so that the other columns come down to the bottom line.
void shootStraightUp(MixTest& bot, const ModeBase& game) {
    const auto& bricks = dynamic_cast<const Mode113&>(game);
    while (!bricks.isLossPending()) {
        bot.stepUntil([&] { return bricks.isAiming() || bricks.isLossPending(); });
        if (bricks.isLossPending())
            return;
        const Move up = bricks.dragToAim(0);
        bot.drag(up.points.front(), up.points.front() + up.swipe, 2);
    }
}

/// Quick swipes of about 19 points throw the bottle a little over a quarter turn, and now and then it stays on its
/// side.
void throwAQuarterTurn(MixTest& bot, const ModeBase& game) {
    const auto& flip = dynamic_cast<const Mode116&>(game);
    for (int tries = 0; tries < 40 && flip.bottle(); ++tries) {
        bot.stepUntil([&] { return flip.mayThrow(); });
        bot.stepSeconds(0.5);
        const float rise = 19 + (tries % 3) * 0.1f;
        bot.fingerDown({320, 300});
        bot.fingerMove({320, 300 + rise});
        bot.fingerUp({320, 300 + rise});
        bot.stepUntil([&] { return !flip.isThrown() || !flip.bottle(); });
    }
}

/// Squashes the deck all the way, which throws the bottle over the next one onto the floor.
void chargeTooLong(MixTest& bot, const ModeBase& game) {
    const auto& flip = dynamic_cast<const ModeBottleFlip3D125&>(game);
    bot.stepUntil([&] { return flip.isReady(); });
    bot.fingerDown({320, 300});
    bot.stepSeconds(1);
    bot.fingerUp({320, 300});
}

/// Shoots when the ball will pass far from the swinging monster.
void shootAtTheSide(MixTest& bot, const ModeBase& game) {
    const auto& snipe = dynamic_cast<const Mode96&>(game);
    bot.stepUntil([&] { return snipe.isReady() && snipe.isSwinging() && std::abs(snipe.aimOffset()) > 200; });
    bot.tap({320, 300});
}

/// Dives when the ball would fall past every deck.
void diveIntoAGap(MixTest& bot, const ModeBase& game) {
    const auto& decks = dynamic_cast<const DeckJumpMode&>(game);
    bot.stepUntil([&] { return !decks.diveLanding() && decks.flight().state != Mode108Ball::dive; });
    bot.tap({320, 300});
}

/// Lets go at once, and the short legs drop through the gap.
void hopShort(MixTest& bot, const ModeBase& game) {
    const auto& legs = dynamic_cast<const Mode115&>(game);
    bot.stepUntil([&] { return legs.isReady(); });
    bot.tap({320, 300});
}

/// Throws far to the side of the hoop, in the sub-modes where a miss ends the game; the clock ends the others.
void throwWideOfTheHoop(MixTest& bot, const ModeBase& game) {
    const auto& basket = dynamic_cast<const Mode106&>(game);
    if (basket.playStyle() == 2)
        return;
    bot.stepUntil([&] {
        const Mode106::Ball* ball = basket.currentBall();
        return ball && ball->state == Mode106::Ball::ready && ball->opacity() == 255;
    });
    const Vec2 from = basket.currentBall()->worldBox().centre();
    bot.drag(from, from + Vec2{basket.hoop().x() < windowSize().width / 2 ? 150.0f : -150.0f, 100}, 2);
}

/// Waits for a scored flight whose dive would come down on a hill's front, and dives, until the ride is lost.
void diveOntoAHillFront(MixTest& bot, const ModeBase& game) {
    const auto& ride = dynamic_cast<const Mode150&>(game);
    constexpr int allTheWay = 1000;
    for (int flights = 0; flights < 40 && !ride.isOverNow(); ++flights) {
        bot.playTill(game, [&] { return ride.isOverNow() || ride.aboveLine(); });
        bot.playTill(game, [&] {
            const Mode150::Ground front = ride.predictLanding(allTheWay).ground;
            return ride.isOverNow() || ride.touchingCount() > 0 || (front.piece && front.piece->name() == "COL");
        });
        if (ride.touchingCount() > 0)
            continue;
        bot.fingerDown({320, 300}, 9);
        bot.stepUntil([&] { return ride.isOverNow() || ride.touchingCount() > 0; });
        bot.fingerUp({320, 300}, 9);
    }
}

/// Lets the fruit fall where lives count; elsewhere cuts on until the clock, and then the pomegranate, end the game.
void cutToTheEnd(MixTest& bot, const ModeBase& game) {
    const auto& fruit = dynamic_cast<const Mode64&>(game);
    if (game.modeID == 1)
        return;
    bot.playTill(
        game, [&] { return fruit.isOver(); }, 200);
    if (game.modeID == 2) {
        EXPECT_GT(fruit.hits(), 3) << "the pomegranate was not fought";
        // The burst's slow motion lasts half a second.
        bot.step(120);
        EXPECT_EQ(director().timeScale(), 1);
    }
}

/// Holds until the stick reaches past the next platform.
void overshoot(MixTest& bot, const ModeBase& game) {
    const auto& bridge = dynamic_cast<const Mode41&>(game);
    bot.stepUntil([&] { return bridge.takesTouch(); });
    bot.fingerDown({320, 300}, 9);
    bot.stepUntil([&] { return bridge.stickLength() > bridge.gap() + bridge.nextPlatformWidth() + 15; });
    bot.fingerUp({320, 300}, 9);
}

/// Drags each cutter where its lines will meet the ball, until no life is left.
void cutIntoTheBall(MixTest& bot, const ModeBase& game) {
    const auto& cutter = dynamic_cast<const Mode145&>(game);
    for (int cuts = 0; cuts < 20 && !cutter.isOverNow(); ++cuts) {
        bot.stepUntil([&] { return cutter.isOverNow() || !cutter.failingMove().points.empty(); });
        if (cutter.isOverNow())
            return;
        const Move move = cutter.failingMove();
        if (move.swipe == Vec2())
            bot.tap(move.points.front());
        else
            bot.drag(move.points.front(), move.points.front() + move.swipe, 1);
        bot.stepUntil([&] { return cutter.isOverNow() || cutter.isReady(); });
    }
}

/// Coils the snake into itself, or on the grid with bombs steers it onto one.
void coilOrMeetABomb(MixTest& bot, const ModeBase& game) {
    const auto& snake = dynamic_cast<const Mode83&>(game);
    const bool bombs = !snake.grid().bombs().empty();
    for (int frames = 0; frames < 3000 && !snake.isOver(); ++frames) {
        const Move move = bombs ? snake.steerTowards(snake.grid().bombs().front()) : snake.curl();
        if (move.points.empty())
            bot.step();
        else
            bot.drag(move.points[0], move.points[0] + move.swipe, 1);
    }
    ASSERT_TRUE(snake.isOver());
    const SnakeCell end = snake.grid().nextPlace();
    EXPECT_TRUE(bombs ? snake.grid().isBomb(end) : snake.grid().isOnSnake(end));
}

/// Flicks every piece straight down where it starts, so that the middle columns soon reach the top.
void dropWhereTheyStart(MixTest& bot, const ModeBase& game) {
    const auto& blocks = dynamic_cast<const Mode88&>(game);
    for (int pieces = 0; pieces < 200 && blocks.isUnderWay(); ++pieces) {
        bot.stepUntil([&] { return !blocks.isUnderWay() || blocks.rules().takesMoves(); });
        if (!blocks.isUnderWay())
            return;
        bot.fingerDown({320, 600});
        bot.fingerMove({320, 440});
        bot.fingerUp({320, 440});
        bot.step(2);
    }
}

/// Against the computer the player wins a round and then gives the match away, taking no line and blocking none; face
/// to face and side by side the first player gives it away to a second who plays well.
void giveTheMatchAway(MixTest& bot, const ModeBase& game) {
    const auto& noughts = dynamic_cast<const Mode99&>(game);
    if (game.modeID == 1)
        bot.playTill(
            game, [&] { return noughts.rules().wins[0] > 0; }, 200);
    for (int frames = 0; frames < 200 * framesPerSecond && !MixTest::find<GameOverSence>(); ++frames) {
        if (!noughts.takesTap()) {
            bot.step();
            continue;
        }
        const Move move = noughts.rules().turn == 1 ? noughts.losingMove() : noughts.moveOnBoard();
        bot.tap(move.points.at(0));
    }
}

/// Taps away from the next step while no continue has been taken; after it, a race climbs to its goal and the
/// others wait for their end.
void missThenFinish(MixTest& bot, const ModeBase& game) {
    const auto& stairs = dynamic_cast<const StairsMode&>(game);
    if (game.relivesLeft == ModeBase::relivesPerGame)
        return bot.tap(stairs.wrongMove().points.at(0));
    if (stairs.isRace())
        bot.playTill(game, [&] { return !stairs.isUnderWay(); });
}

struct ActionGame {
    int id = 0;
    /// Scores without losing.
    int points = 10;
    Play lose = lookAway;
    bool hasContinue = true;
    /// Two players share the window, and the result names the winner.
    bool isDuel = false;
    /// Sub-modes that are built beside those that the mode table lists.
    int builtSubModes = 0;
    /// After a continue, play goes on at once instead of at the next touch.
    bool playsOnAtOnce = false;
    /// The bot also plays it on the tablet's window.
    bool playsOnATablet = true;
    /// For a game that no id leads to, the function that makes its scene.
    std::unique_ptr<Scene> (*scene)(int gameID, int modeID) = nullptr;
    /// Its name among the tests, where more than one is made by its scene.
    const char* sceneName = nullptr;
    /// The most that scoring the points may take.
    double scoringSeconds = 60;
    /// Points to score after the continue, where a game leaves a harder board behind than it starts with; none:
    /// `points` again.
    std::optional<int> pointsAfterContinue;
    /// The one sub-mode with a continue, where the others have none.
    int continuesOnlyIn = 0;
    /// It has no end: it is played for a while and then started afresh with its "Replay".
    bool endsAtReplay = false;
    /// Sub-modes whose diamonds come from a row of rewards that they do not have; all of them: -1.
    int earnsNoDiamondsFrom = 0;
    /// The one sub-mode that pays nothing.
    int earnsNoDiamondsIn = 0;
    /// The sub-mode in which two players share the window, face to face.
    int duelIn = 0;
};

void PrintTo(const ActionGame& game, std::ostream* out) {
    *out << game.id;
}

const ActionGame games[] = {
    {.id = 10002, .playsOnAtOnce = true},
    {.id = 10011, .playsOnAtOnce = true},
    // Five seconds of running, over a few stones in every lane.
    {.id = 10012, .points = 100, .playsOnAtOnce = true},
    {.id = 10016, .points = 0, .lose = missBelow, .hasContinue = false, .isDuel = true},
    {.id = 10023, .points = 20, .hasContinue = false},
    {.id = 10029},
    {.id = 10034, .lose = tiltAway, .playsOnAtOnce = true},
    {.id = 10036, .playsOnAtOnce = true},
    {.id = 10037, .lose = dropBricksBlindly, .hasContinue = false},
    {.id = 10039, .lose = overshoot, .playsOnAtOnce = true},
    {.id = 10042},
    // Some drops from a high block to a low one cannot be made with taps four frames apart, so the bot is sure only
    // of the first block, and after the continue of none.
    // Steered by tilting, as the arrow keys tilt.
    {.id = 10044},
    {.id = 10045, .playsOnAtOnce = true},
    {.id = 10047, .points = 20, .lose = fillTheBoard, .hasContinue = false},
    {.id = 10048, .points = 20, .lose = tapBesideTheTile, .hasContinue = false},
    // 250 m earn a diamond.
    {.id = 10050, .points = 250, .playsOnAtOnce = true},
    {.id = 10052, .lose = hopBlindly, .playsOnAtOnce = true},
    {.id = 10053, .playsOnAtOnce = true},
    {.id = 10055, .playsOnAtOnce = true},
    {.id = 10058, .points = 10},
    {.id = 10059, .lose = meetABox, .playsOnAtOnce = true},
    {.id = 10060, .points = 10, .hasContinue = false},
    {.id = 10061, .playsOnAtOnce = true, .duelIn = 2},
    {.id = 10062, .playsOnAtOnce = true},
    {.id = 10063, .playsOnAtOnce = true},
    {.id = 10064, .points = 10, .hasContinue = false},
    {.id = 10065, .lose = tapAWrongCell, .playsOnAtOnce = true, .earnsNoDiamondsFrom = 2},
    {.id = 10066, .playsOnAtOnce = true},
    {.id = 10068, .playsOnAtOnce = true},
    {.id = 10069, .lose = tapOffTheBall, .playsOnAtOnce = true, .scoringSeconds = 120, .continuesOnlyIn = 1},
    {.id = 10071, .lose = cutToTheEnd, .hasContinue = false},
    {.id = 10072},
    {.id = 10073, .playsOnAtOnce = true},
    {.id = 10074, .playsOnAtOnce = true},
    {.id = 10075, .lose = tapOffCentre, .playsOnAtOnce = true},
    {.id = 10077, .playsOnAtOnce = true},
    {.id = 10078, .lose = steerToALoss<Mode82, 600>, .playsOnAtOnce = true},
    {.id = 10076, .lose = missThenFinish, .playsOnAtOnce = true, .earnsNoDiamondsIn = 3},
    {.id = 10079, .points = 10, .lose = shootIntoANeedle, .playsOnAtOnce = true},
    // Ten taps climb at least four levels.
    {.id = 10081, .playsOnAtOnce = true},
    {.id = 10082, .playsOnAtOnce = true},
    {.id = 10080, .lose = coilOrMeetABomb, .hasContinue = false},
    {.id = 10083, .lose = tapBesideTheTile},
    {.id = 10084, .hasContinue = false},
    // No score: the bot gives the match away, which in every sub-mode earns nothing.
    // No score: the rounds won count. Two players earn no diamonds.
    {.id = 10085, .points = 0, .lose = giveTheMatchAway, .hasContinue = false, .earnsNoDiamondsFrom = 2},
    {.id = 10087, .points = 12},
    {.id = 10088, .hasContinue = false},
    {.id = 10090, .playsOnAtOnce = true},
    {.id = 10091, .playsOnAtOnce = true},
    {.id = 10089, .lose = shootAtTheSide, .playsOnAtOnce = true},
    {.id = 10092, .lose = throwWideOfTheHoop, .playsOnAtOnce = true, .continuesOnlyIn = 1},
    {.id = 10093, .lose = hopShort, .playsOnAtOnce = true},
    {.id = 10094, .playsOnAtOnce = true},
    {.id = 10095, .lose = throwAQuarterTurn, .playsOnAtOnce = true},
    {.id = 10096, .points = 10, .lose = holdToTheSide, .hasContinue = false},
    {.id = 10104, .lose = climbRecklessly, .playsOnAtOnce = true},
    {.id = 10101, .points = 30, .playsOnAtOnce = true},
    {.id = 10102},
    {.id = 10103},
    // Its bot misses a deck now and then, the sooner where the decks come faster.
    {.id = 10098, .points = 8, .lose = diveIntoAGap, .playsOnAtOnce = true},
    {.id = 10097, .playsOnAtOnce = true, .continuesOnlyIn = 1, .duelIn = 4},
    {.id = 10099, .playsOnAtOnce = true, .duelIn = 3},
    {.id = 10100},
    {.id = 10105, .lose = steerToALoss<Mode130, 1200>},
    {.id = 10106},
    {.id = 10108},
    // A point is a level cleared.
    {.id = 10109, .points = 1, .lose = cutIntoTheBall, .playsOnAtOnce = true},
    {.id = 10112, .lose = tapOutOfLine, .playsOnAtOnce = true},
    {.id = 10113, .playsOnAtOnce = true},
    {.id = 10111, .points = 50, .lose = playOutTheClock, .hasContinue = false},
    {.id = 10114, .playsOnAtOnce = true},
    {.id = 10115, .lose = slideOffTheStairs},
    {.id = 10116, .lose = jumpShort, .playsOnAtOnce = true},
    {.id = 20001, .points = 10, .lose = fillWithBlocks<BlockPuzzleMode>, .playsOnAtOnce = true},
    {.id = 20002, .lose = coilOrMeetABomb, .hasContinue = false},
    {.id = 20003, .hasContinue = false},
    // The continue takes only four rows off a board stacked to the top, so little play is left after it.
    {.id = 20004, .lose = dropWhereTheyStart, .playsOnAtOnce = true, .pointsAfterContinue = 2},
    {.id = 20005, .points = 10, .lose = fillWithBlocks<Mode95>, .hasContinue = false},
    {.id = 20006, .playsOnAtOnce = true},
    {.id = 20007, .points = 20, .lose = wasteMoves, .hasContinue = false},
    {.id = 97900, .points = 30, .lose = dropBesideTheTower, .hasContinue = false, .builtSubModes = 3},
    {.id = 97950, .points = 6, .hasContinue = false},
    {.id = 97953, .points = 10, .lose = steerToALoss<Mode135, 1200>, .hasContinue = false},
    {.id = 97955, .points = 10, .hasContinue = false},
    {.id = 97960, .points = 10, .lose = speakSteadily, .hasContinue = false},
    {.id = 300001, .playsOnAtOnce = true},
    {.id = 300002},
    {.id = 300003, .points = 20, .lose = takeTheWrongIngredient, .hasContinue = false},
    {.id = 300004, .playsOnAtOnce = true},
    {.id = 300005, .playsOnAtOnce = true, .duelIn = 3},
    {.id = 300006, .playsOnAtOnce = true},
    {.id = 300007, .playsOnAtOnce = true},
    {.id = 300008, .lose = shootStraightUp, .playsOnAtOnce = true, .scoringSeconds = 180, .pointsAfterContinue = 3},
    {.id = 300009, .lose = diveIntoAGap, .playsOnAtOnce = true},
    {.id = 300010, .points = 10, .lose = fillWithBlocks<Mode111>, .playsOnAtOnce = true},
    {.id = 300013},
    {.id = 300014},
    {.id = 300019, .lose = climbRecklessly, .playsOnAtOnce = true},
    {.id = 300015, .lose = chargeTooLong, .playsOnAtOnce = true},
    {.id = 300016},
    {.id = 300017},
    {.id = 300018, .endsAtReplay = true},
    {.id = 300020, .lose = steerToALoss<Mode130, 1200>},
    {.id = 300021, .points = 10, .lose = steerToALoss<Mode129, 600>, .hasContinue = false},
    {.id = 300026, .points = 4, .lose = shootUpTheMiddle, .playsOnAtOnce = true},
    {.id = 300027, .playsOnAtOnce = true},
    {.id = 300025, .playsOnAtOnce = true},
    {.id = 300024, .lose = diveOntoAHillFront, .playsOnAtOnce = true},
    {.id = 300028, .lose = shootBlindly, .playsOnAtOnce = true},
    {.id = 300029, .lose = throwWide, .playsOnAtOnce = true},
    {.id = 300030, .lose = slideOffTheStairs},
    {.id = 300031, .playsOnAtOnce = true},
    {.id = 300032, .lose = jumpShort, .playsOnAtOnce = true},
    {.id = 300033, .points = 40, .lose = steerOff, .hasContinue = false},
    {.id = 300034, .points = 0, .lose = throwIntoAKnife, .hasContinue = false},
    {.id = 500001, .points = 10, .lose = fillWithBlocks<BlockPuzzleMode>, .hasContinue = false},
    // The car stands still until its tank runs dry.
    {.id = 500002, .points = 5, .hasContinue = false},
    {.id = 500003, .points = 20, .lose = wasteMoves, .hasContinue = false},
    {.id = 600001, .points = 20, .lose = fillTheBoard, .hasContinue = false},
    // The car stands still until its tank runs dry.
    {.id = 600002, .points = 5, .hasContinue = false},
    {.id = 600003, .points = 20, .lose = touchADarkLantern, .hasContinue = false},
    {.id = 400002019, .points = 8, .lose = diveIntoAGap, .hasContinue = false},
    {.id = 400002020, .hasContinue = false},
    {.id = 400002021, .lose = cutToTheEnd, .hasContinue = false},
    {.id = 400002022, .hasContinue = false},
    // The baskets run out of time once the first goal has started the clock; fifteen points earn a diamond.
    {.points = 16, .hasContinue = false, .scene = Mode149::scene},
    // Pumpkins until the minute from the first hit has run out; five points earn a diamond.
    {.points = 10, .hasContinue = false, .scene = StrikeMouseGame::createScene, .sceneName = "Pumpkins"},
};

class ActionGames : public MixTest, public testing::WithParamInterface<ActionGame> {
protected:
    void playToTheResult(const ActionGame& row, int subMode);
    void playToItsReplay(const ActionGame& row, int subMode);
    void playTheDuel(const ActionGame& row, int subMode);
    void playEverySubMode();
    const ModeBase& openByScene(const ActionGame& row, int subMode);
    /// Plays until that many more points, or, in a duel, until each player has made a few hits.
    void score(const ActionGame& row, const ModeBase& game, int points);
};

void ActionGames::score(const ActionGame& row, const ModeBase& game, int points) {
    if (!row.isDuel)
        return (void)playTill(
            game, [&, goal = game.score + points] { return game.score >= goal; }, row.scoringSeconds);
    const auto& duel = dynamic_cast<const Mode7&>(game);
    playTill(game, [&] { return duel.lower.hits >= 5 && duel.upper.hits >= 5; });
}

const ModeBase& ActionGames::openByScene(const ActionGame& row, int subMode) {
    showScene(row.scene(row.id, subMode));
    stepUntil([] { return isSettled() && find<ModeBase>() != nullptr; });
    return get<ModeBase>();
}

void ActionGames::playToTheResult(const ActionGame& row, int subMode) {
    ModeBaseData& player = ModeBaseData::GetInstance();
    const ModeBase& game = row.scene ? openByScene(row, subMode) : openGame<ModeBase>(row.id, subMode);
    stepUntil([&] { return game.isTouchEnabled(); });
    score(row, game, row.points);
    row.lose(*this, game);
    const bool hasContinue = row.hasContinue && (row.continuesOnlyIn == 0 || row.continuesOnlyIn == subMode);
    ASSERT_EQ(continueIsOffered(120), hasContinue);
    if (hasContinue) {
        takeContinue();
        // A game that plays on may first bring its hero back, or its world up to it.
        if (row.playsOnAtOnce)
            stepUntil([&] { return !game.resumePending; }, 2);
        ASSERT_NE(game.resumePending, row.playsOnAtOnce);
        score(row, game, row.pointsAfterContinue.value_or(row.points));
        ASSERT_FALSE(game.reliveOffered) << "the game was lost again while the bot played well";
        row.lose(*this, game);
    }

    const int diamondsBefore = hasContinue ? player.getCurCoinNum() : purse;
    const gameOverParam& result = awaitResult(120);
    stepSeconds(3);
    if (row.isDuel) {
        EXPECT_TRUE(result.player1Win && !result.player2Win);
        return;
    }
    EXPECT_GE(result.score, row.points);
    EXPECT_EQ(settings().getInt(result.bestKey), result.score);
    EXPECT_EQ(result.bestKey, "best_score_" + std::to_string(row.id) + "_" + std::to_string(subMode));
    const bool hasNoRow =
        (row.earnsNoDiamondsFrom != 0 && subMode >= row.earnsNoDiamondsFrom) || subMode == row.earnsNoDiamondsIn;
    EXPECT_EQ(result.diamonds > 0, !hasNoRow) << "sub-mode " << subMode;
    // The router credits the diamonds of the games that it opened.
    if (!row.scene) {
        EXPECT_EQ(player.getCurCoinNum(), diamondsBefore + result.diamonds);
    }
}

/// Both players play well for a while; then one of them stops, and the other wins. Each side wins once.
void ActionGames::playTheDuel(const ActionGame& row, int subMode) {
    for (const bool lowerStops : {true, false}) {
        SCOPED_TRACE(lowerStops ? "the lower player stops" : "the upper player stops");
        const ModeBase& game = openGame<ModeBase>(row.id, subMode);
        stepUntil([&] { return game.isTouchEnabled(); });
        play(game, 20 * framesPerSecond);
        ASSERT_EQ(find<GameOverSence>(), nullptr) << "a player lost while both played well";
        const float middle = windowSize().height / 2;
        playOnlyWhere([=](Vec2 point) { return (point.y < middle) != lowerStops; });
        playTill(game, [] { return find<GameOverSence>() != nullptr; });
        playOnlyWhere({});
        const gameOverParam& result = awaitResult();
        EXPECT_EQ(result.player1Win, lowerStops);
        EXPECT_EQ(result.player2Win, !lowerStops);
        EXPECT_EQ(result.diamonds, 0);
    }
}

void ActionGames::playToItsReplay(const ActionGame& row, int subMode) {
    const auto& game = openGame<RunCourse>(row.id, subMode);
    stepUntil([&] { return game.isTouchEnabled(); });
    play(game, 20 * framesPerSecond);
    ASSERT_TRUE(game.isUnderWay());
    tapText("Replay");
    stepUntil([&] { return isSettled() && find<RunCourse>() && find<RunCourse>() != &game; });
    EXPECT_FALSE(get<RunCourse>().isUnderWay());
    EXPECT_EQ(get<RunCourse>().gameID, row.id);
    EXPECT_EQ(find<GameOverSence>(), nullptr);
}

void ActionGames::playEverySubMode() {
    bootOnce();
    const std::vector<GameListing> listing = listGames();
    const auto listed = std::ranges::find(listing, GetParam().id, &GameListing::gameID);
    ASSERT_TRUE(listed != listing.end() || GetParam().scene);
    const int listedSubModes = listed != listing.end() ? listed->subModes : 1;
    for (int subMode = 1; subMode <= std::max(listedSubModes, GetParam().builtSubModes); ++subMode) {
        SCOPED_TRACE("sub-mode " + std::to_string(subMode));
        ModeBaseData::GetInstance().setCurCoinNum(purse);
        if (GetParam().endsAtReplay)
            playToItsReplay(GetParam(), subMode);
        else if (subMode == GetParam().duelIn)
            playTheDuel(GetParam(), subMode);
        else
            playToTheResult(GetParam(), subMode);
    }
}

TEST_P(ActionGames, ArePlayedThroughLossAndContinueToTheResult) {
    playEverySubMode();
}

TEST_P(ActionGames, AreAlsoPlayedThroughOnATablet) {
    if (!GetParam().playsOnATablet)
        GTEST_SKIP() << "its bot does not play on the tablet";
    useTablet();
    playEverySubMode();
}

INSTANTIATE_TEST_SUITE_P(, ActionGames, testing::ValuesIn(games), [](const auto& row) {
    if (row.param.sceneName)
        return std::string(row.param.sceneName);
    return row.param.scene ? std::string("OpenedByScene") : std::to_string(row.param.id);
});

/// Games whose help lines show at the first start, above the game's own hints.
class ActionGameHelp : public MixTest, public testing::WithParamInterface<int> {
protected:
    void expectHelpAboveTheHints() {
        openGame<ModeBase>(GetParam());
        stepSeconds(1);
        const HelpPanel* help = find<HelpPanel>();
        ASSERT_NE(help, nullptr) << "no help lines";
        for (GestureHint* hint : findAll<GestureHint>()) {
            for (const Label* line : findAll<Label>(hint)) {
                if (line->opacity() > 0) {
                    EXPECT_FALSE(line->worldBox().intersects(help->worldBox())) << line->text();
                }
            }
        }
    }
};

TEST_P(ActionGameHelp, ShowsAboveTheHints) {
    expectHelpAboveTheHints();
}

TEST_P(ActionGameHelp, ShowsAboveTheHintsOnATablet) {
    useTablet();
    expectHelpAboveTheHints();
}

INSTANTIATE_TEST_SUITE_P(, ActionGameHelp,
                         testing::Values(10037, 10071, 10072, 10087, 10090, 10094, 10104, 10111, 10112, 10113, 10114,
                                         10115, 10116, 20006, 97900, 97950, 97953, 97955, 300003, 300008, 300019,
                                         300020, 300025, 300026, 300027, 300028, 300029, 300030, 300031, 300032,
                                         300033),
                         [](const auto& row) { return std::to_string(row.param); });

} // namespace
} // namespace nivaro
