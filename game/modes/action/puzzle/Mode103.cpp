/*
 * Runs a timed path-drawing puzzle, with FlowBoard holding the rules and this code holding the
 * nodes that show them. Touches are turned into cells and passed to the rules, after which
 * showBoard copies the state of every square back to the screen. Each board's limit sets how fast
 * a shared clock drains from 100 percent. A win holds the run, adds the score and slides in the
 * next board through initChessDataByID. Running out of time either leads to a continue, which
 * funcOK completes on the same board, or to GameOver, which wipes the stored progress.
 */
#include "game/modes/action/puzzle/Mode103.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Progress.h"
#include "engine/io/Settings.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/data/KeptScore.h"
#include "game/data/Mode103Json.h"
#include "game/modes/action/boards/BackButton.h"
#include "game/modes/action/boards/CountdownBoard.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/modes/framework/HelpPanel.h"
#include "game/shell/Fonts.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

using Cell = FlowBoard::Cell;

// In this mode boards are drawn by score instead of by level, and the level label and back button
// are hidden.
constexpr int randomSubMode = 2;

constexpr std::array<Color, 14> colourTable{{{254, 63, 187},
                                             {160, 248, 21},
                                             {174, 0, 255},
                                             {0, 161, 233},
                                             {236, 97, 0},
                                             {27, 161, 48},
                                             {231, 24, 40},
                                             {255, 241, 0},
                                             {38, 53, 243},
                                             {254, 244, 201},
                                             {130, 16, 43},
                                             {7, 207, 162},
                                             {247, 180, 127},
                                             {203, 178, 241}}};
constexpr Color otherColour{126, 206, 244};
constexpr Color barColour{21, 158, 219};
constexpr Color plainBackdrop{33, 33, 33};
constexpr int tintOpacity = 30;
constexpr int lineOpacity = 20;
constexpr float connectorShare = 0.4f;
constexpr float ballShare = 0.7f;
constexpr int capBottomTag = 101;
constexpr int capTopTag = 102;
// In percent of the bar, the same scale as the clock.
constexpr float lowShare = 20;
constexpr const char* barPicture = "image/ModeFlow103/flowBanner.png";
constexpr float winPause = 0.5f;
constexpr float blinkSeconds = 1;
constexpr int timeOutBannerTag = 1001;

// Types 0 to 13 have a colour of their own; a negative type or one from 14 up gets otherColour, so
// showBoard can pass whatever a square holds.
Color getColorByType(int type) {
    return type >= 0 && type < static_cast<int>(colourTable.size()) ? colourTable[type] : otherColour;
}

} // namespace

// Building

void Mode103::initBaseModeStruct() {
    if (modeID == 1)
        scoreBoardId = "com.quillmere.NV4_Mode103_1";
    firstTouchOnlyResumes = false;
    // The bar steps with the run, so that whatever holds the run still holds the bar too.
    whileUnderWay(&Mode103::countDown);
}

// The finger mark hangs on the backdrop and not on boardLayer, so it outlives the clearing of
// boardLayer for each new board and does not slide with it.
void Mode103::addBackdrop() {
    const bool isPlain = background && background->name() == "is_not_picture";
    auto& backdrop =
        add<ColorLayer>({.opacity = isPlain ? 255 : 200}, isPlain ? plainBackdrop : colors::black, winSize);
    boardLayer = &backdrop.add<Node>();
    finger = &backdrop.add<Sprite>({.scale = 1.2f, .color = colors::red, .opacity = 60, .visible = false},
                                   "image/universal/bigBallWhite.png");
}

// The order matters: the score and level decide which board is drawn, boardBottom places it, and
// the clock must exist before initChessDataByID sets its drain. The buttons come before the line
// that hides the back button.
void Mode103::buildBoard() {
    score = keptScore(settings(), scoreKey);
    levelNumber = ladder.storedLevel();
    boardBottom = winSize.height == 1024 ? 110 : 250;
    addClock();
    initChessDataByID();
    addButtons();
    scoreLabel->setNumber(score);
    helpFinger = &addFingerHint(*this, {.at = winSize.at({0.5f, 0.65f}), .z = 9},
                                {{{"Drag to Connect Same Color", 28}, {"连接相同颜色小球", 34}, {}}}, fonts::title());
    keepBelowHelp(*helpFinger);
    const bool isTablet = winSize.height == 1024;
    Label& label = ladder.addLabel(*this, {winSize.width / 2, scoreBg->y() - (isTablet ? 53 : 80)}, levelNumber);
    if (isTablet)
        label.setScale(0.8f);
    label.setVisible(modeID != randomSubMode);
    backButton->setVisible(modeID != randomSubMode);
}

// Leaving by this button gives up the run: yes stores level 1 and score 0 before the screen
// changes, while no lets the held run go on.
void Mode103::addButtons() {
    backButton = &add<BackButton>({.at = {10, scoreBg->y() - 6}, .color = Color{150, 150, 150}, .opacity = 153},
                                  BackButton::Ask{.onPress = true,
                                                  .onAsk = [this] { holdStill(); },
                                                  .onYes =
                                                      [this] {
                                                          forgetProgress();
                                                          BackButton::leaveTo(Screen::vipModes);
                                                      },
                                                  .onNo = [this] { resumeRun(); }},
                                  BackButton::roundPicture);
}

void Mode103::holdStill() {
    // The question takes the touches, so a drag under way ends here.
    if (activeTouch) {
        // Ends the drag just as lifting the finger would, so a path finished at this moment still
        // counts as joined.
        endFunc();
        activeTouch.reset();
    }
    pauseRun();
}

// The board

int Mode103::nextLevelId() {
    // The random mode picks afresh from the window for the current score and never touches the
    // queue, so a board can come up twice running.
    if (modeID == randomSubMode) {
        const auto [first, last] = FlowLevels::randomWindow(score);
        return randomInt(first, last);
    }
    // The other modes work through a batch drawn for the current level number and draw a new one
    // only when the queue is used up. The batch must not be empty, since its front is taken
    // straight away.
    if (levelQueue.empty())
        std::ranges::copy(FlowLevels::drawBatch(levelNumber), std::back_inserter(levelQueue));
    const int id = levelQueue.front();
    levelQueue.pop_front();
    return id;
}

// Replaces the whole board: nodes, rules, sizes, bar and clock pace. It serves the first board as
// well as each later one, which is built from inside the slide.
void Mode103::initChessDataByID() {
    boardLayer->removeAllChildren();
    // These entries point at nodes that were children of boardLayer, so they go together with
    // them; the bar was a child too and is made again below.
    cellNodes.clear();
    currentId = nextLevelId();
    const auto& levels = Mode103Json::getInstance().levels();
    const auto found = levels.find(currentId);
    // A table without this level plays the first one it has, or a board of one cell to be filled.
    static const structMode103Data fallback{.type = 1, .limit = 240};
    const structMode103Data& level = found != levels.end() ? found->second
                                     : levels.empty()      ? fallback
                                                           : levels.begin()->second;
    std::vector<Cell> balls;
    // The data holds the ball positions as floating-point vectors; they are cut to whole columns
    // and rows.
    for (const Vec2 point : level.points)
        balls.push_back({static_cast<int>(point.x), static_cast<int>(point.y)});
    rules.emplace(level.type, balls, level.pairIndex);
    const int side = rules->side();
    // The cells share the full window width, so the left margin comes to 0 apart from rounding: a
    // width of 640 with 5 cells gives cells of 128.
    cellSize = winSize.width / static_cast<float>(side);
    boardLeft = (winSize.width - static_cast<float>(side) * cellSize) / 2;
    limitSeconds = static_cast<float>(level.limit);
    // Nodes are stored column by column: with a side of 5, column 2 and row 3 are at index 2 * 5 +
    // 3 = 13. addCell and showBoard must use the same formula.
    cellNodes.resize(static_cast<std::size_t>(side) * side);
    for (int col = 0; col < side; ++col)
        for (int row = 0; row < side; ++row)
            addCell({col, row});
    addGrid();
    const float barGap = winSize.height == 1024 ? 15 : 30;
    createProcessBar({winSize.width / 2, boardBottom + static_cast<float>(side) * cellSize + barGap});
    // The clock outlives the board, so its pace, warning and amount are all set again. The pace is
    // in percent per second: a limit of 240 drains about 0.42 each second.
    clock->setDrain(100 / limitSeconds);
    clock->rearmLowWarning();
    clock->reset(100);
    // Makes the bot search the new board for a plan instead of following the last one.
    planned = false;
}

// Builds everything a cell can show, with connector and tint hidden until showBoard needs them. By
// z the connector lies lowest at 2, the ball at 4 and the tint on top at 6.
void Mode103::addCell(Cell cell) {
    const Vec2 centre = onBoard(cell);
    CellNodes& nodes = cellNodes[static_cast<std::size_t>(cell.col) * rules->side() + cell.row];
    const float width = connectorShare * cellSize;
    auto& connector = boardLayer->add<Node>({.at = centre, .z = 2, .visible = false});
    // showBoard colours only this node, and the cascade carries the colour to the bar and both
    // caps.
    connector.setCascadeColor(true);
    // The bar runs from the middle of the cell one cell length upwards, so turning the node points
    // it at the middle of a neighbour.
    connector.add<ColorLayer>({.at = {-width / 2, 0}}, colors::white, Size{width, cellSize});
    // A round cap as wide as the bar sits at each end, which keeps the corners of a bent path
    // rounded.
    for (const auto& [tag, y] : {std::pair{capBottomTag, 0.0f}, std::pair{capTopTag, cellSize}}) {
        auto& cap = connector.add<Sprite>({.at = {0, y}, .tag = tag}, "image/universal/ball63.png");
        cap.setScale(width / cap.width());
    }
    nodes.connectLayer = &connector;
    if (const FlowBoard::Square& square = rules->at(cell); square.isBall) {
        auto& ball = boardLayer->add<Sprite>({.at = centre, .z = 4, .color = getColorByType(square.ballType)},
                                             "image/ModeFlow103/connetBall001.png");
        ball.setScale(ballShare * cellSize / ball.width());
    }
    auto& tint = boardLayer->add<ColorLayer>({.z = 6, .opacity = tintOpacity, .visible = false}, colors::white,
                                             Size{cellSize, cellSize});
    tint.setPosition(centre - Vec2{cellSize / 2, cellSize / 2});
    nodes.chooseLayer = &tint;
}

// A side of n cells needs n + 1 lines each way. Each line is moved back by half its thickness so
// that it lies centred on the cell border.
void Mode103::addGrid() {
    const float span = static_cast<float>(rules->side()) * cellSize;
    const Vec2 corner{boardLeft, boardBottom};
    for (int i = 0; i <= rules->side(); ++i) {
        const float along = static_cast<float>(i) * cellSize;
        const auto line = static_cast<float>(colorManage->lineWidth);
        boardLayer->add<ColorLayer>({.at = corner + Vec2{0, along - line / 2}, .z = 0, .opacity = lineOpacity},
                                    colors::white, Size{span, line});
        boardLayer->add<ColorLayer>({.at = corner + Vec2{along - line / 2, 0}, .z = 0, .opacity = lineOpacity},
                                    colors::white, Size{line, span});
    }
}

float Mode103::timeLeft() const {
    return clock->remaining();
}

// The middle of column c is (2c + 1) half cells from the left edge: with cells of 128, column 2
// lies at 5 * 64 = 320.
Vec2 Mode103::onBoard(Cell cell) const {
    return {boardLeft + (2 * static_cast<float>(cell.col) + 1) * cellSize / 2,
            boardBottom + (2 * static_cast<float>(cell.row) + 1) * cellSize / 2};
}

// Goes through the layer's own transform, so the answer stays right while the board is sliding.
Vec2 Mode103::cellCentre(Cell cell) const {
    return boardLayer->toWorld(onBoard(cell));
}

// Rewrites every cell from the rules and keeps no record of what changed, so it has to be called
// after each change to the rules that should be seen.
void Mode103::showBoard() {
    const int side = rules->side();
    for (int col = 0; col < side; ++col)
        for (int row = 0; row < side; ++row) {
            const FlowBoard::Square& square = rules->at({col, row});
            const CellNodes& nodes = cellNodes[static_cast<std::size_t>(col) * side + row];
            nodes.chooseLayer->setVisible(square.tintShown);
            nodes.chooseLayer->setColor(getColorByType(square.tint));
            nodes.connectLayer->setVisible(square.connectorShown);
            nodes.connectLayer->setColor(getColorByType(square.connectorColour));
            nodes.connectLayer->setRotation(FlowBoard::connectorDegrees(square.connectorCode));
        }
}

std::optional<Cell> Mode103::getDataByPosition(Vec2 point) const {
    const float top = boardBottom + static_cast<float>(rules->side()) * cellSize;
    if (point.x < boardLeft || point.x > winSize.width - boardLeft || point.y < boardBottom || point.y > top)
        return std::nullopt;
    const Cell cell{static_cast<int>(std::floor((point.x - boardLeft) / cellSize)),
                    static_cast<int>(std::floor((point.y - boardBottom) / cellSize))};
    // The bounds above let the exact right and top edges through, where the division gives side
    // itself: 640 / 128 = 5 on a board whose last column is 4.
    if (cell.col >= rules->side() || cell.row >= rules->side())
        return std::nullopt;
    return cell;
}

// Touches

bool Mode103::onTouchBegan(const Touch& touch) {
    // The touch that starts the run is not used up by it; it goes on below to choose a cell.
    if (!started) {
        musicManager->autoPlayMusic();
        start();
        fadeFingerHint(*helpFinger);
    }
    // A second finger is accepted but changes nothing, because moves and lifts are matched against
    // the id of the first.
    if (activeTouch)
        return true;
    const auto cell = getDataByPosition(toLocal(touch.location));
    if (cell) {
        rules->chooseFunc(*cell);
        showBoard();
    }
    fengerShow(touch.location, cell);
    activeTouch = touch.id;
    return true;
}

void Mode103::onTouchMoved(const Touch& touch) {
    if (halted || activeTouch != touch.id)
        return;
    const auto cell = getDataByPosition(toLocal(touch.location));
    // Off the board the path stays as it was and only the finger mark follows.
    if (cell) {
        rules->moveFunc(*cell);
        rules->updateState();
        showBoard();
    }
    fengerShow(touch.location, cell);
}

void Mode103::onTouchEnded(const Touch& touch) {
    if (halted || activeTouch != touch.id)
        return;
    endFunc();
    activeTouch.reset();
}

void Mode103::onTouchCancelled(const Touch& touch) {
    if (halted || !activeTouch)
        return;
    if (activeTouch == touch.id)
        endFunc();
    activeTouch.reset();
}

// The one end for a drag, whether by lifting, by cancelling or by the leave question. The board is
// redrawn before win, so the finished paths are on show during the pause that follows.
void Mode103::endFunc() {
    finger->setVisible(false);
    const FlowBoard::End end = rules->endFunc();
    showBoard();
    if (end.joined)
        musicManager->autoPlayMusic();
    if (end.won)
        win();
}

// Takes a window position and hides the mark when no colour is being dragged. Its opacity tells
// how the drag stands: 80 once the colour is fully connected, 40 over a cell of its own path, 20
// elsewhere.
void Mode103::fengerShow(Vec2 at, std::optional<Cell> under) {
    const int dragged = rules->curType();
    finger->setVisible(dragged != FlowBoard::noColour);
    if (dragged == FlowBoard::noColour)
        return;
    finger->setColor(getColorByType(dragged));
    finger->setPosition(finger->parent()->toLocal(at));
    const auto& paths = rules->lineMap();
    const auto path = paths.find(dragged);
    const bool onPath = under && path != paths.end() && std::ranges::find(path->second, *under) != path->second.end();
    finger->setOpacity(rules->isFullConnect(dragged) ? 80 : onPath ? 40 : 20);
}

// The bar and the end of time

void Mode103::createProcessBar(Vec2 at) {
    // A faint copy of the picture stays behind the bar and shows its full length as the bar
    // shrinks.
    boardLayer->add<Sprite>({.at = at, .opacity = 20}, barPicture);
    bar = &addTimeBar(*boardLayer, barPicture, at);
    bar->setColor(barColour);
}

void Mode103::addClock() {
    // A percent of the bar, drained at the pace of each board's limit.
    clock = &add<CountdownBoard>(
        {}, Countdown::Rules{
                .start = 100, .drain = 0, .full = 100, .check = Countdown::Check::beforeDrain, .lowAt = lowShare});
    // The callbacks read the bar member when they fire, so they reach the current board's bar
    // although the clock is made only once.
    clock->onShow = [this](const Countdown& time) { showPercentage(*bar, time); };
    clock->onLow = [this] { bar->run(act::tintTo(0.3f, colors::red)); };
    clock->onOut = [this] { timeOut(); };
}

void Mode103::countDown(float seconds) {
    if (clock->remaining() > 0)
        logDebug("_cur : {:f}", clock->remaining() - seconds * 100 / limitSeconds);
    clock->step(seconds);
}

// Freezes the board, shows the blinking words, and only after the blink decides between a continue
// and the end of the game.
void Mode103::timeOut() {
    halt();
    shieldTouches(true);
    musicManager->overSound();
    CameraShockBig(2.5f);
    // Lifts are ignored while the game is halted, so an open drag must be given up here or it
    // would still be open after a continue.
    if (rules->curType() != FlowBoard::noColour) {
        finger->setVisible(false);
        activeTouch.reset();
        rules->abandonDrag();
        showBoard();
    }
    auto& banner = add<ColorLayer>({.tag = timeOutBannerTag, .opacity = 180}, colors::black, Size{winSize.width, 200});
    // The banner is placed by its lower left corner; taking off half its width and 100 of its 200
    // height centres it on the chosen point.
    banner.setPosition(winSize.at({0.5f, 0.55f}) - Vec2{winSize.width / 2, 100});
    timeOutBanner = banner;
    auto& words = banner.add<Label>({.at = banner.size().centre(), .color = colors::red},
                                    localized("TIME OUT!", "时间到!"), fonts::body, 100);
    words.run(act::sequence(act::blink(blinkSeconds, 8), [this] {
        if (claimRelive()) {
            timeOutBanner.discard();
            return reliveOut();
        }
        scheduleOnce(&Mode103::GameOver, 0);
    }));
}

// Undoes timeOut for a continue: the same board and its drawn paths stay, and the bar is full
// again.
void Mode103::funcOK() {
    shieldTouches(false);
    // A tint to red still running would paint over the colour set next.
    bar->stopAllActions();
    bar->setColor(barColour);
    clock->reset(100);
    halted = false;
    resumeRun();
}

// Changes only what is stored. The score in memory stays, so earnedDiamonds can still count it
// after GameOver has called this.
void Mode103::forgetProgress() const {
    ladder.storeLevel(1);
    settings().setInt(scoreKey, 0);
}

void Mode103::GameOver() {
    forgetProgress();
    pauseRun();
    shieldTouches(true);
    if (helpPanel)
        helpPanel->setVisible(false);
    ActionMode::GameOver();
}

int Mode103::earnedDiamonds() const {
    return score < 0 ? 1 : scoreShare(score, 0.3, 300, 0);
}

// From one board to the next

void Mode103::rushScore(int points) {
    // Two values are special: 0 takes the whole score away and -1 gives a single point; other
    // values are added as they are.
    addScore(points == 0 ? -score : points == -1 ? 1 : points);
}

void Mode103::win() {
    // The clock stops with the win, so that a board solved in its last half second is not then lost to it.
    pauseRun();
    changing = true;
    shieldTouches(true);
    const auto found = Mode103Json::getInstance().levels().find(currentId);
    // A board whose id is not in the table, such as the fallback, passes -1 and so earns one
    // point.
    rushScore(found != Mode103Json::getInstance().levels().end() ? found->second.score : -1);
    // Raised before the slide, because the next board may need a new batch and that is drawn by
    // this number.
    ++levelNumber;
    scheduleOnce("win", winPause, [this] { onCircleMove(); });
}

// Hands the slide two steps: one builds the next board, the other opens play again.
void Mode103::onCircleMove() {
    // The shield stays on through the slide: a tap on the solved board would win it again.
    LevelLadder::slide(
        *boardLayer, {.outX = -winSize.width, .inX = winSize.width}, [this] { initChessDataByID(); },
        [this] { onSucessEnd(); });
}

// Takes back what win put in place, so the clock runs again only once the new board has arrived.
void Mode103::onSucessEnd() {
    changing = false;
    shieldTouches(false);
    resumeRun();
    ladder.announce(levelNumber);
}

// The bot

Move Mode103::moveOnBoard() const {
    if (!isTouchEnabled() || halted || changing || backButton->isAsking())
        return {};
    // The search runs on the first request for each board, and planned is set even when it finds
    // nothing, so a failed search is not repeated at every call.
    if (!planned) {
        plan = rules->solve();
        planned = true;
    }
    if (!plan)
        return {};
    const int dragged = rules->curType();
    const auto& paths = rules->lineMap();
    if (activeTouch && dragged != FlowBoard::noColour) {
        const auto drawn = paths.find(dragged);
        const std::vector<Cell>& goal = plan->at(dragged);
        const std::size_t length = drawn == paths.end() ? 0 : drawn->second.size();
        // The drag is on course while the drawn cells are a true beginning of the planned path.
        // Otherwise the bot goes back to the last drawn cell, or to the planned start if nothing
        // is drawn.
        const bool onCourse = length > 0 && length < goal.size() &&
                              std::equal(goal.begin(), goal.begin() + length, drawn->second.begin());
        if (!onCourse)
            return {.points = {cellCentre(length > 0 ? drawn->second.back() : goal.front())}, .slides = true};
        // With 2 of 4 cells drawn the target is goal[2] and the hold continues, as 3 < 4; with 3
        // drawn it is goal[3] and the hold ends there.
        return {.points = {cellCentre(goal[length])}, .holds = length + 1 < goal.size(), .slides = true};
    }
    // With no drag under way, starts on the first colour whose path differs from the plan. The
    // comparison includes direction, so the same cells drawn from the other ball count as
    // different.
    for (const auto& [colour, goal] : *plan) {
        const auto drawn = paths.find(colour);
        if (drawn == paths.end() || drawn->second != goal)
            return {.points = {cellCentre(goal.front())}, .holds = true};
    }
    return {};
}

} // namespace nivaro
