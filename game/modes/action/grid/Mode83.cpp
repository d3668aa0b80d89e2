/*
 * Draws a SnakeGrid as a board of cell pictures and passes it the player's swipes and the beat of
 * a timer. The rules hold the whole state of the game; the sprites only mirror it. A swipe changes
 * nothing but the heading in the rules, and the next timed step moves the snake, after which the
 * board is repainted and a crash ends the run. The food's cell is the exception to the repaint: a
 * timer of its own makes it blink, so it is set up apart from the other cells.
 */
#include "game/modes/action/grid/Mode83.h"

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "game/audio/MusicManager.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/action/boards/BackButton.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/HelpPanel.h"

#include <algorithm>
#include <fmt/format.h>

namespace nivaro {
namespace {

constexpr int bombGame = 20002;
constexpr float cellSize = 50;
constexpr float blockSize = 48;
// Four steps a second, so a swipe waits at most a quarter of a second to take effect.
constexpr float stepInterval = 0.25f;
constexpr Color blockColour{231, 226, 212};
constexpr const char* cellPicture = "image/snake/snake_06.png";
constexpr const char* bombPicture = "image/snake/snake_bumb.png";
constexpr std::array snakeColours{Color{190, 135, 255}, Color{60, 184, 255}, Color{255, 136, 114}, Color{255, 189, 28},
                                  Color{35, 191, 91}};
/// The head picture points down.
constexpr std::array headTurns{180.0f, 0.0f, 90.0f, -90.0f};
constexpr float blinkSeconds = 0.5f;
constexpr float crashToResult = 0.6f;

// The table follows the order of SnakeGrid::Direction: up, down, left, right. A new order there
// needs a new one here.
float headTurn(SnakeGrid::Direction direction) {
    return headTurns[static_cast<std::size_t>(direction)];
}

/// The grid's lower left cell centre, by window: it stands a little right of the middle on the tablet.
Vec2 boardOrigin(bool bombs, Size window) {
    const bool tablet = window.height < 1136;
    // The 600 and 500 taken off below are the board's sides, 12 or 10 cells of 50, and must change
    // with them. In a window 1024 high the large board stands at 844 - 600 + 40 = 284, the small
    // one at 844 - 500 = 344.
    const float top = window.height - 180;
    if (bombs)
        return tablet ? Vec2{106, top - 600 + 40} : Vec2{44, top - 600};
    return tablet ? Vec2{154, top - 500} : Vec2{94, top - 500};
}

} // namespace

void Mode83::initBaseModeStruct() {
    scoreBoardId = gameID == 10080      ? "com.quillmere.NV4_Mode83_1"
                   : gameID == bombGame ? "com.quillmere.NV4_Mode83_2"
                                        : "com.quillmere.NV4_Mode83_3";
}

void Mode83::buildBoard() {
    const bool bombs = gameID == bombGame;
    const int side = bombs ? 12 : 10;
    headPicture = getRandomNumber(1, 6);
    snakeColour = snakeColours[static_cast<std::size_t>(headPicture - 1)];
    rules.emplace(SnakeGrid::Rules{.columns = side, .rows = side, .bombs = bombs});

    board = &add<Node>({.at = boardOrigin(bombs, winSize)});
    board->setSize({side * cellSize, side * cellSize});
    const float inset = (cellSize - blockSize) / 2;
    // Column by column, each from the bottom up: cellAt counts on this order. The pale block
    // always shows, while the cell picture above it stays hidden until paint or the blink needs
    // it.
    for (int column = 1; column <= side; ++column)
        for (int row = 1; row <= side; ++row) {
            const Vec2 at{(column - 1) * cellSize + inset, (row - 1) * cellSize + inset};
            board->add<Sprite>({.at = at, .color = blockColour}, "image/snake/block_snake.png");
            cells.push_back(&board->add<Sprite>({.at = at, .visible = false}, cellPicture));
        }
    resetTargetNode();
    paint();
    addBackButton();

    const float hintY = winSize.height == 1024 ? 200 : 250;
    showWrittenHint({winSize.width / 2, hintY});
    addTitleText(*helpFinger, {.at = helpFinger->size().centre(), .tag = 101}, {"Sweep to Change Direction", 28},
                 {"滑动来改变方向", 34});
    whileUnderWay(&Mode83::snakeMove, stepInterval);
}

void Mode83::addBackButton() {
    add<BackButton>(
        {.at = {10, scoreBg->y() - 10}, .anchor = anchor::left, .z = 9, .color = Color{60, 60, 60}, .opacity = 153},
        BackButton::Ask{.onYes =
                            [this] {
                                ModeBaseData::GetInstance().removeRes();
                                musicManager->playMusicRandom();
                                BackButton::leaveTo(ModeBaseData::GetInstance().GetIsVIPMode() ? Screen::vipModes
                                                                                               : Screen::modeBrowser);
                            }},
        BackButton::roundPicture);
}

// Cells count from 1, the vector from 0: on ten rows, column 3 and row 2 give 2 * 10 + 1 = 21. The
// index is not checked, so the cell must lie on the grid.
Sprite& Mode83::cellAt(SnakeCell cell) const {
    return *cells[static_cast<std::size_t>((cell.column - 1) * rules->rows() + cell.row - 1)];
}

Vec2 Mode83::cellCentre(SnakeCell cell) const {
    return cellAt(cell).worldBox().centre();
}

void Mode83::paint() {
    const auto& snake = rules->snake();
    for (int column = 1; column <= rules->columns(); ++column)
        for (int row = 1; row <= rules->rows(); ++row) {
            const SnakeCell place{column, row};
            Sprite& cell = cellAt(place);
            // The blink shows and hides this cell; painting it would break the rhythm.
            if (rules->food() == place)
                continue;
            const bool isBomb = rules->isBomb(place);
            cell.setVisible(isBomb || rules->isOnSnake(place));
            cell.setPicture(isBomb ? bombPicture : cellPicture);
            cell.setColor(isBomb ? colors::white : snakeColour);
            // The cell may have been the head a step ago and still be turned.
            cell.setRotation(0);
        }
    if (snake.size() > 2) {
        Sprite& head = cellAt(rules->head());
        head.setPicture(fmt::format("image/snake/snake_0{}.png", headPicture));
        head.setColor(colors::white);
        head.setRotation(headTurn(rules->direction()));
    }
}

void Mode83::resetTargetNode() {
    // The old food's blink has to stop first: the snake's head now lies on that cell, and a blink
    // still running would hide it.
    if (food) {
        food->stopAllActions();
        unschedule(&Mode83::nodeBlink);
    }
    food = nullptr;
    if (!rules->food())
        return;
    // A bomb may have lain here until this draw, and paint passes the food by, so the picture and
    // colour are set here.
    Sprite& cell = cellAt(*rules->food());
    cell.setPicture(cellPicture);
    cell.setColor(snakeColour);
    cell.setVisible(false);
    food = cell;
    schedule(&Mode83::nodeBlink, blinkSeconds);
}

void Mode83::nodeBlink() {
    // A blink lasts as long as the time between two calls, so the last one may not have quite
    // ended. Stopping it and hiding the cell gives each the same start.
    food->stopAllActions();
    food->setVisible(false);
    food->run(act::blink(blinkSeconds, 1));
}

bool Mode83::onTouchBegan(const Touch&) {
    if (!started) {
        gameRunCount();
        start();
    }
    return true;
}

void Mode83::onStart() {
    playSongOnTimer(true);
    helpFinger->dismiss();
}

void Mode83::onTouchEnded(const Touch& touch) {
    if (isUnderWay())
        rules->swipe(touch.location - touch.start);
}

void Mode83::snakeMove() {
    const SnakeGrid::Step step = rules->step();
    if (step == SnakeGrid::Step::ate) {
        musicManager->getScoreSound();
        // Before paint, which must already skip the new food and draws the old food's cell as the
        // head.
        resetTargetNode();
        scoreAt(board->toWorld(cellAt({1, 1}).boundingBox().origin()));
    }
    paint();
    // Asks the rules, not the step's result: the meal that fills the grid answers `ate` and ends
    // the game as well.
    if (rules->isCrashed())
        crash();
}

void Mode83::crash() {
    playSongOnTimer(false);
    lose(Loss::crash, crashToResult);
    if (rules->snake().size() <= 2)
        return;
    Sprite& head = cellAt(rules->head());
    head.setRotation(headTurn(rules->direction()));
    head.stopAllActions();
    // The five blinks take half a second together, a little less than the 0.6 seconds handed to
    // lose.
    head.run(act::blink(blinkSeconds, 5));
}

int Mode83::earnedDiamonds() const {
    // No score still earns 1; 33 points earn 99, and from 34 on it stays at 100.
    return std::clamp(score * 3, 1, 100);
}

Move Mode83::swipeTowards(SnakeGrid::Direction direction) const {
    // Well over the 25 points that the rules ask of a swipe. The ways below stand in the order of
    // Direction, with y upwards.
    constexpr float length = 80;
    constexpr std::array ways{Vec2{0, length}, Vec2{0, -length}, Vec2{-length, 0}, Vec2{length, 0}};
    return Move{.points = {winSize.centre()}, .swipe = ways[static_cast<std::size_t>(direction)]};
}

Move Mode83::steerTowards(SnakeCell target) const {
    const std::optional<SnakeGrid::Direction> way = rules->wayTo(target);
    // No move is needed when the heading is already right, and none is possible when every open
    // way is blocked.
    return way && way != rules->direction() ? swipeTowards(*way) : Move{};
}

Move Mode83::curl() const {
    using enum SnakeGrid::Direction;
    const std::vector<SnakeCell>& snake = rules->snake();
    const SnakeCell head = snake.back();
    const SnakeCell behind = snake[snake.size() - 2];
    // Read from the body, since the heading may already hold a turn not yet taken. Asking for the
    // neighbour also works over an edge: from column 10 to column 1 of ten is still right.
    const SnakeGrid::Direction going = rules->movesSideways() ? (rules->neighbour(behind, right) == head ? right : left)
                                                              : (rules->neighbour(behind, up) == head ? up : down);
    // Left as the snake sees it, by Direction: up turns left, down turns right, left turns down
    // and right turns up.
    constexpr std::array leftOf{left, right, down, up};
    const SnakeGrid::Direction turn = leftOf[static_cast<std::size_t>(going)];
    return rules->direction() == turn || isOver() ? Move{} : swipeTowards(turn);
}

Move Mode83::moveOnBoard() const {
    if (!isTouchEnabled() || isOver())
        return {};
    if (!started)
        return Move{{winSize.centre()}};
    return rules->food() ? steerTowards(*rules->food()) : Move{};
}

} // namespace nivaro
