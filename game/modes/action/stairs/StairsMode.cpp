/*
 * Runs a staircase kept as one list of rows, bottom first: full-width floor rows, then single
 * steps, with stand as the index of the row under the character. The way to the next step is read
 * from the x of neighbouring rows, and a tap is judged against it before anything moves: a right
 * one goes to Moved, a wrong one to BeOver. On the clocked boards the rows slide down and stand
 * keeps its value; on the scrolling board stand rises with each climb and falls as rows leave
 * below. prepareResume serves both the first set-up and the return after a loss.
 */
#include "game/modes/action/stairs/StairsMode.h"

#include "engine/action/Actions.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/action/boards/CountdownBoard.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/HelpPanel.h"
#include "game/modes/framework/TimeText.h"
#include "game/shell/Fonts.h"

#include <algorithm>
#include <fmt/format.h>

namespace nivaro {
namespace {

constexpr Color floorColor{255, 255, 0};
constexpr Color missColor{229, 50, 50};
constexpr Color goalColor{0, 112, 238};
constexpr int visitedOpacity = 60;
constexpr int dimOpacity = 100;
/// The start step below the character of the descent.
constexpr int startOpacity = 80;
enum StepTag { unvisited = 0, visited = 1, floorTag = 2 };
constexpr float clockFontSize = 50;
constexpr float maxScrollSpeed = 34;
constexpr float scrollSpeedUp = 0.002f;

} // namespace

void StairsMode::initBaseModeStruct() {
    scoreBoardId = rules.scoreBoardId;
    // The character pops back and play goes on; the clock waits for the next tap.
    playsOnAfterContinue = heroBackSeconds;
}

void StairsMode::addBackdrop() {
    add<ColorLayer>({.z = -2}, colors::white);
}

// Zero on the scrolling board, which has no clock. In a race the clock counts up, so its remaining
// time is the time taken so far.
float StairsMode::clockTime() const {
    return clock ? clock->remaining() : 0;
}

std::vector<float> StairsMode::rowLefts() const {
    std::vector<float> lefts;
    for (const ColorLayer* row : rows)
        lefts.push_back(row->x());
    return lefts;
}

void StairsMode::buildBoard() {
    if (isRace())
        loadBestTime();
    side = winSize.width / static_cast<float>(rules.columns);
    characterScale = winSize.width / 640 * rules.characterShare;
    stepColor = colorManage->currentTileColor;
    board = &add<Layer>({.z = 1, .rotation = rules.upsideDown ? 180.0f : 0.0f});
    CreateTiles();
    addHints();
    if (!isScrolling())
        addClock();
    else
        whileUnderWay(&StairsMode::AutoMoved);
}

void StairsMode::CreateTiles() {
    const bool isPlain = ModeBaseData::GetInstance().BgUsingType() == BackgroundKind::plain;
    for (int i = 0; i < rules.floorRows; ++i) {
        auto& row = board->add<ColorLayer>({.z = 8 - i, .tag = isScrolling() ? visited : floorTag}, floorColor,
                                           Size{winSize.width, side});
        // The first row starts one side below the window, so the row that Moved drops is already
        // out of sight. Three floor rows lie at -side, 0 and side, and the first step at 2 * side.
        row.setPosition({0, static_cast<float>(i - 1) * side});
        row.add<ColorLayer>({.at = {0, side}, .z = 1, .opacity = dimOpacity}, colors::black, Size{winSize.width, 2});
        if (!isPlain)
            row.setOpacity(dimOpacity);
        rows.push_back(&row);
    }
    lastStepX = static_cast<float>(getRandomNumber(0, rules.columns)) * side;
    for (int i = 0; i < rules.stepsAhead; ++i)
        addStep(i == 0 ? lastStepX : nextStepX(), static_cast<float>(rules.floorRows - 1 + i) * side);
    // Skips the floor rows, which fill the first places in the list. In the descent, two floor
    // rows and a startStep of 1 give 3, and the step at 2 is dimmed as already passed.
    stand = static_cast<std::size_t>(rules.floorRows) + rules.startStep;
    if (rules.startStep > 0)
        rows[stand - 1]->setOpacity(startOpacity);

    const ColorLayer& first = *rows[stand];
    const float footY = rules.upsideDown ? first.y() : first.y() + side;
    character = &board->add<Sprite>({.at = {first.x() + side / 2, footY},
                                     .anchor = {0.5f, 0},
                                     .z = 2,
                                     .scale = characterScale,
                                     .rotation = rules.upsideDown ? 180.0f : 0.0f},
                                    fmt::format("image/upStair/upstairMon_0{}.png", getRandomNumber(1, 5)));
    updateDirection(stand);
    // Flipped when the next step lies to the left in the window. On the turned board, right in
    // board terms is left in the window, hence the comparison with upsideDown.
    character->setFlippedX(toRight == rules.upsideDown);
    prepareResume();
    const float markerZ = rules.upsideDown ? 3 : 1;
    missBlock =
        &board->add<ColorLayer>({.z = static_cast<int>(markerZ), .visible = false}, missColor, Size{side, side});
    fallPicture = &board->add<Sprite>({.z = static_cast<int>(markerZ),
                                       .scale = characterScale,
                                       .rotation = rules.upsideDown ? 180.0f : 0.0f,
                                       .visible = false},
                                      "image/universal/dropped.png");
}

ColorLayer& StairsMode::addStep(float x, float y) {
    auto& step = board->add<ColorLayer>({.z = 1, .tag = unvisited}, stepColor, Size{side, side});
    step.setPosition({x, y});
    rows.push_back(&step);
    return step;
}

// Goes one column sideways from the last step: right from the left edge, left from the right edge,
// by chance in between. Comparing with half a side instead of the exact edge absorbs rounding.
// With four columns and a side of 160, a step at 480 is followed by one at 320.
float StairsMode::nextStepX() {
    const float rightmost = static_cast<float>(rules.columns - 1) * side;
    const bool goesRight = lastStepX < side / 2 || (lastStepX <= rightmost - side / 2 && getRandomNumber(0, 2) == 0);
    lastStepX = std::clamp(lastStepX + (goesRight ? side : -side), 0.0f, rightmost);
    return lastStepX;
}

void StairsMode::addHints() {
    const float y = rules.upsideDown ? 0.2f * winSize.height : (isScrolling() ? 2.5f : 1.5f) * side;
    for (const bool right : {false, true}) {
        auto& hint = add<Sprite>({.at = {winSize.width * (right ? 0.73f : 0.27f), y}, .z = 9, .scale = rules.hintScale},
                                 "image/universal/helpfingerL.png");
        hint.setFlippedX(right);
        hint.run(act::forever(act::thereAndBack(act::moveBy(0.6f, {right ? 30.0f : -30.0f, 0}))));
        hints.push_back(&hint);
    }
}

void StairsMode::addClock() {
    // One clock serves both uses: a timed run drains from 15 towards 0, while a race starts at 0
    // with a negative drain and so counts up.
    const bool countsDown = rules.end == End::atTimeOut;
    clock = &add<CountdownBoard>({}, Countdown::Rules{.start = countsDown ? timeLimit : 0,
                                                      .drain = countsDown ? raceClockStep : -raceClockStep,
                                                      .pace = Countdown::Pace::perFrame});
    clock->onShow = [this, countsDown](const Countdown& time) {
        scoreLabel->setText(countsDown ? fmt::format("{:.2f}{}", time.shown(), secondsMark) : timeText(time.shown()));
    };
    clock->onOut = [this] { timeOut(); };
    scoreLabel->setText(fmt::format("0.00{}", secondsMark));
    scoreLabel->setFontSize(clockFontSize);
    if (rules.upsideDown)
        scoreLabel->setPosition({winSize.width - 110, winSize.height - 70});
}

// Taps

bool StairsMode::onTouchBegan(const Touch& touch) {
    // onHalt stops the clock at a loss, and the next touch sets it going again here. Until the
    // first right tap clockStarted is false, so a wrong first tap starts no time.
    if (clock && clockStarted && !clock->isRunning())
        clock->run();
    // One step for each touch: a further finger is ignored until a touch ends and sets tapReady
    // again.
    if (!tapReady)
        return true;
    start();
    tapReady = false;
    const float x = rules.upsideDown ? winSize.width - touch.location.x : touch.location.x;
    const float middle = winSize.width / 2;
    // The tap is now in board terms, as toRight is. One exactly on the middle line is wrong for
    // either direction.
    if (toRight ? x <= middle : x >= middle) {
        BeOver();
        return true;
    }
    character->setFlippedX(toRight == rules.upsideDown);
    musicManager->autoPlayMusic();
    Moved();
    return true;
}

void StairsMode::Moved() {
    ++score;
    if (isScrolling())
        scoreLabel->setNumber(score);
    const bool isFirst = !clockStarted;
    if (isFirst) {
        clockStarted = true;
        if (clock)
            clock->run();
        for (Node* hint : hints)
            hint->run(act::fadeOut(0.3f));
        if (helpPanel)
            helpPanel->setVisible(false);
    }
    if (isScrolling())
        return climb();

    const bool isGoal = isRace() && score == goal;
    if (isGoal) {
        halt();
        hideScore();
        scheduleOnce("win", stepSeconds, [this] { Win(); });
    }
    // Dropping the bottom row lowers each index by one just as the character goes up by one, so
    // stand needs no change.
    rows.front()->remove();
    rows.erase(rows.begin());
    // With a goal of 50 and ten steps ahead this is 43. The step added then is the last, and
    // carries a goal-coloured block ten windows wide that starts five windows to its left, so it
    // spans the window from whichever column the step is in.
    const int lastNewStep = goal - rules.stepsAhead + 3;
    if (!isRace() || score <= lastNewStep) {
        ColorLayer& step = addStep(nextStepX(), static_cast<float>(rules.floorRows - 1 + rules.stepsAhead) * side);
        if (isRace() && score == lastNewStep)
            step.add<ColorLayer>({.at = {-5 * winSize.width, 0}, .z = 5}, goalColor,
                                 Size{10 * winSize.width, winSize.height});
    }
    for (ColorLayer* row : rows)
        row->run(act::moveBy(stepSeconds, {0, -side}));
    // The hop gains no height, since the rows come down to meet the character. On the turned board
    // its sign is reversed so that it still rises in the window.
    const float hop = rules.upsideDown ? -side : side;
    character->run(
        act::spawn(act::moveBy(stepSeconds, {toRight ? side : -side, 0}),
                   act::sequence(act::moveBy(stepSeconds / 2, {0, hop}), act::moveBy(stepSeconds / 2, {0, -hop}))));
    updateDirection(stand);
    // The first hop also marks the start step and those below it, now one place lower: in the
    // descent stand is 3, so rows 1 to 3 are marked. At the goal the row beyond is marked too.
    const std::size_t from = isFirst ? stand - 1 - static_cast<std::size_t>(rules.startStep) : stand;
    for (std::size_t row = from; row <= stand + (isGoal ? 1 : 0) && row < rows.size(); ++row)
        markVisited(row);
}

/// On the scrolling board the character climbs, and the board stays, until it reaches the top of the window.
void StairsMode::climb() {
    // getNextDirection compares the step reached with the one above it, so there must be a row two
    // above stand.
    if (board->toWorld(character->position()).y >= winSize.height || stand + 2 >= rows.size())
        return;
    // Up 1.5 sides and back 0.5 makes a net rise of one row, as the rows here keep their place
    // within the board.
    character->run(act::spawn(act::moveBy(stepSeconds, {toRight ? side : -side, 0}),
                              act::sequence(act::moveBy(stepSeconds / 2, {0, 1.5f * side}),
                                            act::moveBy(stepSeconds / 2, {0, -0.5f * side}))));
    // The start step was made unvisited; left so, it would end the run when it scrolled out.
    if (score == 1)
        markVisited(stand);
    markVisited(stand + 1);
    getNextDirection();
}

void StairsMode::getNextDirection() {
    updateDirection(stand + 1);
    ++stand;
}

void StairsMode::markVisited(std::size_t row) {
    rows[row]->setOpacity(visitedOpacity);
    rows[row]->setTag(visited);
}

// Neighbouring steps are one side apart, so half a side tells left from right despite rounding.
// With no row ahead, the old direction is kept.
void StairsMode::updateDirection(std::size_t row) {
    if (row + 1 >= rows.size())
        return;
    const float ahead = rows[row + 1]->x() - rows[row]->x();
    if (std::abs(ahead) > side / 2)
        toRight = ahead > 0;
}

// Each row that has sunk wholly below the window is replaced by a step on top, so the number of
// rows stays the same. stand is lowered with each removal to keep to its step.
void StairsMode::AutoMoved() {
    board->shift({0, -scrollSpeed});
    if (scrollSpeed <= maxScrollSpeed)
        scrollSpeed += scrollSpeedUp;
    while (!rows.empty() && board->toWorld(rows.front()->position()).y <= -side) {
        ColorLayer& lowest = *rows.front();
        if (lowest.tag() == unvisited)
            return loseOnMissedStep(lowest);
        lowest.remove();
        rows.erase(rows.begin());
        if (stand > 0)
            --stand;
        addStep(nextStepX(), rows.back()->y() + side);
    }
}

// Raises the board so that the missed step, by now a full side below the window, comes back into
// view to blink until the run ends.
void StairsMode::loseOnMissedStep(ColorLayer& step) {
    hideAds();
    board->run(act::sineOut(act::moveBy(stepSeconds, {0, side + 100})));
    step.run(act::blink(0.8f, 8));
    character->run(act::blink(0.8f, 8));
    endRun(0.8f);
}

// Losing and continuing

void StairsMode::BeOver() {
    character->setVisible(false);
    if (helpPanel)
        helpPanel->setVisible(false);
    CameraShockBig(1.2f);
    const ColorLayer& step = *rows[std::min(stand, rows.size() - 1)];
    const float rightmost = static_cast<float>(rules.columns - 1) * side;
    // On the scrolling board rows keep their y, so the row gives the height. On the others they
    // may still be sliding, so the character does; upside down its foot is on the step's lower
    // edge in board terms.
    const float rowY = isScrolling() ? step.y() + side : character->y() - (rules.upsideDown ? side : 0);
    Node* marker = missBlock;
    // From an edge column the next step is always inward, so a wrong tap leads off the stairs: a
    // flash and the fall picture show it. Elsewhere the red block marks the place on the wrong
    // side.
    if (step.x() < side / 2 || step.x() > rightmost - side / 2) {
        add<ColorLayer>({.z = 16}, Color{255, 255, 255, 150}).run(act::sequence(act::fadeOut(0.3f), act::removeSelf()));
        const float inset = fallPicture->width() * 0.6f * characterScale;
        fallPicture->setPosition(
            {step.x() < side / 2 ? inset : winSize.width - inset, rowY + side * (rules.upsideDown ? 2.0f : 1.0f) / 3});
        marker = fallPicture;
    } else
        missBlock->setPosition({step.x() + (toRight ? -side : side), rowY});
    marker->setVisible(true);
    marker->run(act::sequence(act::blink(0.6f, 4), act::show()));
    lose(Loss::wrongTap, 0.6f);
}

void StairsMode::onHalt() {
    if (clock)
        clock->stop();
}

Node* StairsMode::prepareResume() {
    tapReady = true;
    // Hides the marker that BeOver showed. On the first call, from CreateTiles, neither exists
    // yet, hence the null checks.
    missBlock && missBlock->isVisible() ? missBlock->setVisible(false)
    : fallPicture                       ? fallPicture->setVisible(false)
                                        : void();
    const auto idle = [this] {
        character->run(act::forever(act::sequence(act::scaleTo(0.6f, 1.05f * characterScale, 0.85f * characterScale),
                                                  act::scaleTo(0.6f, characterScale))));
    };
    if (!started)
        return idle(), nullptr;
    // The endless idle scaling must stop before roleOut takes over the character; idle is passed
    // on as its callback.
    character->stopAllActions();
    const Rect box = character->worldBox();
    addReliveAct(*this, 10, toLocal(box.centre()), isScrolling() ? 0.85f : 1);
    roleOut(*character, characterScale, idle);
    return nullptr;
}

ModeBase::Shortfall StairsMode::shortfall() const {
    return isRace() ? Shortfall{goal - score, true} : shortfallOf(score);
}

// The end

void StairsMode::timeOut() {
    halt();
    scoreBg->setPosition(scoreBg->position() - Vec2{0, 20});
    scoreBg->setScale(1.2f);
    add<Label>({.at = scoreBg->position(), .z = 8, .color = colors::red}, localized("Time Out!!", "时间到!!"),
               fonts::body, 50)
        .run(act::blink(1, 8));
    scheduleOnce("win", 1, [this] { Win(); });
}

void StairsMode::GameOver() {
    if (clock)
        clock->stop();
    // A race broken off is no success, but the other runs pass as one. The descent alone sets a
    // consolation, of 1.
    showResult(rules.consolation, !isRace());
}

void StairsMode::Win() {
    if (clock)
        clock->stop();
    hideScore();
    musicManager->winSound();
    // Sixty steps give 60 * 7 / 8.6 = 48.8, cut to 48; no steps still give 1.
    if (rules.end == End::atTimeOut)
        return showResult(std::clamp(static_cast<int>(score * 7 / 8.6), 1, 100), true);
    // A faster race pays more: 14 seconds give 56 / 14 = 4, and 8 seconds give 7.
    showResult(isRace() ? std::clamp(static_cast<int>(56 / clockTime()), 1, 100) : 0, true);
}

void StairsMode::showResult(int diamonds, bool isSuccess) {
    if (isRace())
        setTimeResult(clockTime(), 3);
    GameOverShow(diamonds, isSuccess, isRace());
}

Move StairsMode::moveOnBoard() const {
    if (!tapReady || halted || !isTouchEnabled())
        return {};
    // On the scrolling board a good player keeps the character in view rather than run it up to the top.
    if (isScrolling() && board->toWorld(character->position()).y > 0.6f * winSize.height)
        return {};
    return Move{{tapPoint(toRight)}};
}

Vec2 StairsMode::tapPoint(bool right) const {
    // Reverses the mirroring in onTouchBegan: a step to the right on the turned board is tapped on
    // the left of the window.
    return {winSize.width * (right != rules.upsideDown ? 0.75f : 0.25f), 0.4f * winSize.height};
}

} // namespace nivaro
