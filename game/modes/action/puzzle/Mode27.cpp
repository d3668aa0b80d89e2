/*
 * Two square patterns meet here: one falls a little on each frame, the other stays low in the
 * window while the player swipes its rows sideways. The first touch starts the game, and from then
 * on gameLogic compares the two per frame, with a match leading to a reward and a collision to the
 * loss. A match passes through timed steps, from stopLevel to HideCurrentLevel, StartNextLevel and
 * resetTimed, and input stays off until the new patterns are in place. Both sub-modes share this
 * code and differ just in their SweepRules.
 */
#include "game/modes/action/puzzle/Mode27.h"

#include "engine/action/Actions.h"
#include "engine/core/FrameTime.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/puzzle/PatternGrid.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/GestureHint.h"
#include "game/modes/framework/ScorePop.h"
#include "game/shell/Fonts.h"

#include <algorithm>
#include <utility>

namespace nivaro {

/// What tells the two sub-modes apart.
struct SweepRules {
    const char* scoreBoard;
    const char* olderBestKey;
    // When false, addBackdrop adds no white layer, so whatever lies behind the mode stays visible.
    bool hasBackdrop;
    int lineAlpha;
    float lineWidth;
    const char* swipeHint;
};

namespace {

// The mode keeps a reference to its rules, not a copy, so these objects must outlive it; at
// namespace scope they last as long as the program.
constexpr SweepRules light{"com.quillmere.NV4_sweep_1", "bestNumMode27",        true,
                           ColorManage::lineAlpha,      ColorManage::lineWidth, "helpFinger4_1"};
constexpr SweepRules bold{"com.quillmere.NV4_sweep_2", "bestNumMode27b", false, 255, 1, "helpFinger4_2"};

/// Points that one move of the finger must exceed to be a swipe.
constexpr float leastSwipe = 5;
/// How far a good player swipes a row.
constexpr float swipeLength = 60;
// Added to the fall speed per cleared level: from 0.6 points a frame, four levels lead to 0.8.
constexpr float fallSpeedPerLevel = 0.05f;
constexpr float fadeSeconds = 0.3f;
constexpr float flashSeconds = 0.6f;
constexpr float resultDelay = 0.8f;

struct Reward {
    float underSeconds;
    int points;
};

// Must stay sorted by rising time, because pointsFor runs a binary search over it.
constexpr std::array<Reward, 6> rewards{{{0.5f, 100}, {1, 50}, {2, 30}, {3, 20}, {4, 15}, {5, 10}}};
constexpr int leastPoints = 5;

// An entry belongs to a row and says how far to the right that row stands, as the subtraction in
// moveOnBoard shows.
PatternGrid::Pattern anyPattern() {
    PatternGrid::Pattern pattern;
    for (int& column : pattern)
        column = ModeBase::getRandomNumber(0, PatternGrid::rows);
    return pattern;
}

} // namespace

Mode27::Mode27() : Mode27(light) {}
Mode27b::Mode27b() : Mode27(bold) {}

int Mode27::pointsFor(float seconds) {
    // Finds the first limit strictly above the time, so a limit itself falls into the next class:
    // 0.4 s earns 100, exactly 0.5 s earns 50, and 5 s or more runs off the table and earns
    // leastPoints.
    const auto reward = std::ranges::upper_bound(rewards, seconds, {}, &Reward::underSeconds);
    return reward == rewards.end() ? leastPoints : reward->points;
}

// Building

void Mode27::initBaseModeStruct() {
    scoreBoardId = rules.scoreBoard;
    olderBestKey = rules.olderBestKey;
    if (!isChinese)
        setHelpTextSize(50, 28, 34);
}

void Mode27::addBackdrop() {
    if (rules.hasBackdrop)
        add<ColorLayer>({.z = -2}, colors::white);
}

void Mode27::buildBoard() {
    // The grids come first, since setTilePosX writes its patterns through both pointers.
    addGrids();
    setTilePosX();
    addHints();
    whileUnderWay(&Mode27::AutoMoved);
}

void Mode27::addGrids() {
    const PatternGrid::Look look{.cellSize = winSize.height >= 1136 ? 120.0f : 105.0f,
                                 .tileColor = colorManage->nextTileColor(),
                                 .lineColor = colors::black.withAlpha(rules.lineAlpha),
                                 .lineWidth = rules.lineWidth};
    const float side = PatternGrid::rows * look.cellSize;
    // Centres the grid across the window with its upper edge 10 points below the top. The place is
    // kept because StartNextLevel returns the grid to it.
    fallingStart = {(winSize.width - side) / 2, winSize.height - side - 10};
    fallingGrid = &add<PatternGrid>({.at = fallingStart, .z = 1}, look, false);
    fixedGrid = &add<PatternGrid>({.at = {fallingStart.x, 110}, .z = 1}, look, true);
}

void Mode27::addHints() {
    const auto addHint = [this](const std::string& name, float rise) {
        return &add<GestureHint>({.at = winSize.centre() + Vec2{0, rise}, .z = 9},
                                 name + (isChinese ? "CN.png" : ".png"));
    };
    swipeHints = {addHint("helpFinger4", 100), addHint(rules.swipeHint, 0)};
}

void Mode27::setTilePosX() {
    PatternGrid::Pattern mirrored;
    do {
        fallingGrid->setPattern(anyPattern());
        fixedGrid->setPattern(anyPattern());
        std::ranges::reverse_copy(fixedGrid->pattern(), mirrored.begin());
    } while (mirrored == fallingGrid->pattern());
}

std::array<Node*, 2> Mode27::addFlashes(const char* picture, int z) {
    const auto addAt = [&](float x) { return &add<Sprite>({.at = {x, winSize.height - 130}, .z = z}, picture); };
    return {addAt(60), addAt(winSize.width - 60)};
}

// Touches

bool Mode27::onTouchBegan(const Touch& touch) {
    if (!gameStarted)
        start();
    // A touch beside the rows leaves an earlier choice standing. The touch that starts the game
    // can choose a row as well.
    if (const std::optional<int> row = fixedGrid->rowAt(toLocal(touch.location)))
        selectedRow = row;
    musicManager->autoPlayMusic();
    return true;
}

void Mode27::onTouchMoved(const Touch& touch) {
    // Measures one move event, not the whole drag: events of 3 points each add up to no swipe,
    // while a single one of 6 does.
    const float swipeDx = touch.delta().x;
    if (selectedRow && swipeDx > leastSwipe)
        fixedGrid->moveR(*std::exchange(selectedRow, {}));
    else if (selectedRow && swipeDx < -leastSwipe)
        fixedGrid->moveL(*std::exchange(selectedRow, {}));
}

void Mode27::onStart() {
    schedule(&Mode27::gameLogic);
    resetTimed();
    for (GestureHint* hint : swipeHints)
        hint->dismiss();
}

// A level

void Mode27::AutoMoved() {
    fallingGrid->shift({0, -fallSpeed});
}

void Mode27::Timed() {
    levelTime += frameTime;
}

void Mode27::resetTimed() {
    levelTime = 0;
    schedule(&Mode27::Timed);
}

void Mode27::gameLogic() {
    // The match is tested before the collision, so a row put right on the very frame in which the
    // grids meet still clears the level.
    if (fixedGrid->matches(*fallingGrid)) {
        stopLevel();
        scheduleOnce(&Mode27::HideCurrentLevel, 0.2f);
    } else if (fallingGrid->boundingBox().intersects(fixedGrid->boundingBox()))
        crash();
}

void Mode27::stopLevel() {
    setTouchEnabled(false);
    // With gameLogic unscheduled, the same match or collision can't be handled again on the next
    // frame. AutoMoved is not stopped here.
    unschedule(&Mode27::gameLogic);
    unschedule(&Mode27::Timed);
}

void Mode27::crash() {
    stopLevel();
    for (Node* flash : addFlashes("image/ModeSweep27/redSp.png", 8))
        flash->run(act::blink(flashSeconds, 8));
    lose(Loss::crash, resultDelay);
}

void Mode27::HideCurrentLevel() {
    fallingGrid->fadeTo(fadeSeconds, 0);
    fixedGrid->fadeTo(fadeSeconds, 0);
    scheduleOnce(&Mode27::StartNextLevel, fadeSeconds);
    // The first level earns leastPoints whatever its time; later ones go by levelTime, which
    // stopLevel froze at the match. A second level matched in 1.4 s earns 30.
    award(++levelsCleared == 1 ? leastPoints : pointsFor(levelTime));
}

void Mode27::award(int points) {
    add<Label>({.at = winSize.centre(), .z = 12, .color = Color{0, 255, 0}}, numbered("+", points), fonts::body, 80)
        .run(act::sequence(pop::floatAway(flashSeconds, 60), act::removeSelf()));
    for (Node* flash : addFlashes("image/ModeSweep27/GreenSp.png", 9))
        flash->run(act::sequence(act::fadeOut(flashSeconds), act::removeSelf()));
    addScore(points);
    markNewBest(winSize.centre() + Vec2{0, 100});
}

// Runs when the fade-out is due to end, so the new patterns and the jump back to the top happen
// out of sight. The grid must be back at its start before gameLogic is scheduled, or the old
// overlap could count as a crash.
void Mode27::StartNextLevel() {
    setTilePosX();
    fallingGrid->setPosition(fallingStart);
    fallSpeed += fallSpeedPerLevel;
    setTouchEnabled(true);
    schedule(&Mode27::gameLogic);
    fallingGrid->fadeTo(fadeSeconds, 255);
    fixedGrid->fadeTo(fadeSeconds, 255);
    // Timing restarts after the fade-in, 0.3 s later than touches and the match check.
    scheduleOnce(&Mode27::resetTimed, fadeSeconds);
}

Move Mode27::moveOnBoard() const {
    if (!isTouchEnabled())
        return {};
    const PatternGrid& grid = *fixedGrid;
    // Takes the first row whose offsets differ and swipes through its middle: a falling offset of
    // 3 over a fixed 1 gives +2, hence a swipe to the right.
    for (int row = 0; row < PatternGrid::rows; ++row)
        if (const int offset = fallingGrid->pattern()[row] - grid.pattern()[row])
            return {{grid.toWorld(grid.size().at({0.5f, (row + 0.5f) / PatternGrid::rows}))},
                    {offset > 0 ? swipeLength : -swipeLength, 0}};
    // With no row out of place, a touch in the middle is returned just to start the game.
    return gameStarted ? Move{} : Move{{windowSize().centre()}};
}

} // namespace nivaro
