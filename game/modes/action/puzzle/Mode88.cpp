/*
 * Puts the rules held by a FallingBlocks object on screen and turns touches into calls on them.
 * The touch handlers sort a finger's path into tap, sideways drag, soft drop and flick; step
 * advances the rules and passes what happened to the show methods, which redraw from the rules'
 * state. Full rows leave through a chain of showRowsGoing, squareDown and then deleteAct until
 * none is left, and code that breaks into it must unschedule both callbacks. The unfinished game
 * goes to the settings on leaving, and a bot plays through the same gestures.
 */
#include "game/modes/action/puzzle/Mode88.h"

#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/draw/FrameCache.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Settings.h"
#include "engine/text/Label.h"
#include "engine/ui/Layout.h"
#include "game/audio/MusicManager.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/action/boards/BackButton.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/action/boards/LevelLadder.h"
#include "game/shell/Fonts.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace nivaro {
namespace {

using Cell = FallingBlocks::Cell;

constexpr const char* cellPicture = "image/ModeTeris88/cubes_basicBg.png";
constexpr const char* streakFile = "action/eluosifangkuai/eluosifangkuai_tiao/eluosifangkuai_tiao.ExportJson";
constexpr const char* rowFlashFile =
    "action/eluosifangkuai/eluosifangkuai_xiaochutiao/eluosifangkuai_xiaochutiao.ExportJson";
constexpr Color backdrop{42, 42, 42};
constexpr Color scoreInk{254, 254, 254};
constexpr float cellSize = 42;
/// From one cell's middle to the next, with a seam of one point.
constexpr float pitch = 43;
// A finger that strays less than this still counts as a tap, so a shaky tap turns the piece.
constexpr float minimumMove = 28;
// A little more than one pitch, so the finger crosses a whole column before the piece moves one.
constexpr float columnDrag = 44.8f;
constexpr float softDropDrag = 56;
// A soft drop needs more than 20 frames of holding and a flick at most 19, so no touch counts as
// both.
constexpr int softDropAfterFrames = 20;
constexpr float flickDrop = 112;
constexpr int flickFrames = 19;
/// Between the lock and the rows coming down: 0.04 s a column and 0.18 s more.
constexpr float rowPause = FallingBlocks::columns * 0.04f + 0.18f;
constexpr float bandSeconds = 1.5f;
// The first continue costs 1000, the second and later ones 2000.
constexpr std::array<int, 2> continueCharges{1000, 2000};
/// Tenths of a second of play for each diamond.
constexpr int ticksPerDiamond = 12;

} // namespace

// A window 1024 points high gets 19 rows, which take 19 * 43 + 1 = 818 points; 20 rows would take
// 861.
Mode88::Mode88() : game(windowSize().height == 1024 ? 19 : 20) {
    playsOnAfterContinue = 0;
}

void Mode88::initBaseModeStruct() {
    scoreBoardId = numbered("com.quillmere.NV4_Mode88_", std::clamp(modeID, 1, 3));
}

// The order matters: the rules are restored before anything draws them, addLabels needs the
// preview points and makes the labels that showNumbers writes to, and showCells needs the sprites
// of all squares.
void Mode88::buildBoard() {
    armatureCache().add(streakFile);
    armatureCache().add(rowFlashFile);
    backLayer = &add<Layout>({.at = winSize.centre(), .anchor = anchor::centre}, winSize, backdrop);
    const Size frameSize{FallingBlocks::columns * pitch + 1, static_cast<float>(game.rows()) * pitch + 1};
    const float middle = winSize.height / 2 + (winSize.height == 1024 ? 10.0f : 0.0f);
    frame = &backLayer->add<Layout>({.at = {winSize.width / 2, middle}, .anchor = anchor::centre}, frameSize);
    // The previews stand half way between the frame and the window's right edge: in a window 640
    // points wide the margin is 104.5, which puts them 52.25 from the edge.
    for (int slot = 0; slot < FallingBlocks::queueLength; ++slot)
        previewPoints[slot] = {winSize.width - (winSize.width - frameSize.width) / 4,
                               (winSize.height + frameSize.height) / 2 - 100 - 120.0f * static_cast<float>(slot)};
    for (int x = 0; x < FallingBlocks::columns; ++x)
        for (int y = 0; y < game.rows(); ++y) {
            // 22 is the one-point seam plus half a cell: the first cell covers points 1 to 43 and
            // the next starts at 44.
            const Vec2 at{pitch * x + 22, pitch * y + 22};
            frame->add<Sprite>({.at = at, .color = FallingBlocks::emptyColor}, cellPicture);
            // This sprite lies over the fixed empty cell and gets its colour and opacity in
            // showCells. Rows from game.rows() upwards have no sprite, so loops over blocks must
            // stop there.
            blocks[x][y] = &frame->add<Sprite>({.at = at, .z = 2}, cellPicture);
        }
    game.restore(settings());
    game.saveDownLayerData(settings());
    addLabels();
    // Above the board's top edge the backdrop covers whatever of a piece is still above the board.
    const float top = frame->y() + frameSize.height / 2;
    backLayer->add<Layout>({.at = {0, top}, .z = 8}, Size{winSize.width, winSize.height - top}, backdrop);
    addEffects();
    addButtons();
    scoreBg->setVisible(false);
    scoreLabel->setPosition({winSize.width / 2, winSize.height - 50});
    scoreLabel->setColor(scoreInk);
    showCells();
    showQueue();
    showPiece();
    showNumbers();
    helpFinger = &addFingerHint(*this, {.at = winSize.at({0.5f, 0.65f}), .z = 9},
                                {{{"Tap to Rotate, Drag to Move", 28}, {"点击旋转,滑动移位", 34}, {}}}, fonts::title());
    keepBelowHelp(*helpFinger);
    whileUnderWay(&Mode88::step);
}

void Mode88::addLabels() {
    const Vec2 next = previewPoints[0] + Vec2{0, 80};
    const auto add = [&](Vec2 at, const char* text, int size, Color color, int opacity) -> Label& {
        return backLayer->add<Label>({.at = at, .color = color, .opacity = opacity}, text, fonts::rounded, size);
    };
    add(next, "NEXT", 30, colors::white, 80);
    backLayer->add<Sprite>({.at = previewPoints[0], .opacity = 30}, "image/ModeTeris88/bgNext.png");
    // The x of NEXT is mirrored, so that LEVEL and GOAL stand in the left margin as the queue does
    // in the right.
    const Vec2 levelAt{winSize.width - next.x, next.y};
    add(levelAt, "LEVEL", 30, colors::white, 80);
    levelLabel = &add(levelAt - Vec2{0, 50}, "0", 46, {255, 49, 88}, 255);
    const Vec2 goalAt = levelAt - Vec2{0, 150};
    add(goalAt, "GOAL", 30, colors::white, 80);
    goalLabel = &add(goalAt - Vec2{0, 50}, "0", 46, {60, 138, 218}, 255);
}

void Mode88::addButtons() {
    const float y = scoreBg->y() - 6;
    add<BackButton>({.at = {10, y}, .color = Color{150, 150, 150}, .opacity = 153},
                    BackButton::Ask{.onAsk = [this] { stopClock(); },
                                    .onYes = [this] { backToModeSelect(); },
                                    .onNo = [this] { gameContinue(); }},
                    BackButton::roundPicture);
    frameCache().addSheet("StartLayerResNew.plist");
    ResetQuestion question = ResetQuestion::startAgain();
    // stopClock does the pausing, so the question does not; gameContinue and resetGame both end in
    // resumeRun.
    question.pausesGame = false;
    question.clicks = true;
    question.onAsk = [this] { stopClock(); };
    question.onYes = [this] { resetGame(); };
    question.onNo = [this] { gameContinue(); };
    add<ResetButton>({.at = {winSize.width - 20, y}, .opacity = 150}, std::move(question));
}

// The armatures are made once, parked below the window, then moved and replayed by hardDrop and
// showRowsGoing. Four of each suffice for a four-cell piece, which spans at most four columns and
// fills at most four rows.
void Mode88::addEffects() {
    for (auto& streak : streaks)
        streak = &backLayer->add<Armature>({.at = {0, -200}, .z = 4}, "eluosifangkuai_tiao");
    for (auto& flash : rowFlashes)
        flash = &backLayer->add<Armature>({.at = {winSize.width / 2, -300}, .z = 5}, "eluosifangkuai_xiaochutiao");
}

// Touches

bool Mode88::onTouchBegan(const Touch& touch) {
    // The first touch starts play and sets no drag state. Moves and lifts are ignored until
    // takesGestures is set 0.02 s later.
    if (!firstTouchDone) {
        firstTouchDone = true;
        musicManager->autoPlayMusic();
        start();
        scheduleOnce("gestures", 0.02f, [this] { takesGestures = true; });
        if (helpFinger)
            fadeFingerHint(*helpFinger);
        return true;
    }
    dragAnchor = {touch.start.x, winSize.height - touch.start.y};
    touching = true;
    moved = draggedSideways = false;
    framesHeld = 0;
    // A zero dropAnchor means not set yet; the first move fills it from the touch's start.
    dropAnchor = {};
    return true;
}

void Mode88::onTouchMoved(const Touch& touch) {
    if (!takesGestures)
        return;
    const Vec2 at{touch.location.x, winSize.height - touch.location.y};
    if (dropAnchor == Vec2{})
        dropAnchor = {touch.start.x, winSize.height - touch.start.y};
    const Vec2 drag = at - dragAnchor;
    // Once set, moved lasts until the next touch: short steps after a column shift are still
    // followed, and the lift can no longer turn the piece.
    if (std::abs(drag.x) >= minimumMove || std::abs(drag.y) > minimumMove)
        moved = true;
    else if (!moved)
        return;
    const float down = at.y - dropAnchor.y;
    // A mostly downward path blocks sideways moves: 60 down with 30 across passes, as 45 < 60, but
    // 60 down with 45 across gives 67.5 and does not.
    if (down > 20 && 1.5f * std::abs(std::trunc(at.x - dropAnchor.x)) < down) {
        // The holding time keeps a quick flick from starting a soft drop on its way. softDrop then
        // stays on without further movement until something clears it, such as a sideways step,
        // the lift or a new piece.
        if (down > softDropDrag && framesHeld > softDropAfterFrames && game.takesMoves()) {
            dropAnchor = at;
            softDrop = true;
        }
        return;
    }
    // One event moves the piece by one column at most, however far the finger jumped.
    const int columns = drag.x >= columnDrag ? 1 : drag.x < -columnDrag ? -1 : 0;
    if (columns == 0)
        return;
    softDrop = false;
    draggedSideways = true;
    if (game.monsterChangePositionX(columns)) {
        musicManager->mode88yidongMusic();
        showPiece();
    }
    // The anchor follows even after a refused move, so a finger pushing against a wall travels the
    // full distance again before the next try.
    dragAnchor = at;
}

void Mode88::onTouchEnded(const Touch& touch) {
    if (!takesGestures)
        return;
    // Touches count y upwards, so a downward path is positive here. 150 points in 10 frames drop
    // the piece; the same path in 25 frames does neither, since moved rules out a turn.
    const float fall = touch.start.y - touch.location.y;
    if (fall > flickDrop && framesHeld <= flickFrames && !draggedSideways)
        hardDrop();
    else if (!moved && game.rotate())
        showPiece();
    touching = false;
    framesHeld = 0;
    softDrop = false;
}

// Play

void Mode88::step() {
    if (touching)
        ++framesHeld;
    // One advance can report several things. The fall is shown first, and a due loss returns
    // before a lock or a new piece is handled.
    const FallingBlocks::Frame now = game.step(softDrop);
    if (now.fell)
        showPiece();
    if (now.lossDue) {
        shadowNode->setVisible(false);
        return lose(Loss::crash, bandSeconds, 2.0f / 60);
    }
    if (now.locked)
        showLock(now);
    if (now.newPiece) {
        // A finger still held down has to ask for the soft drop again, or it would rush the next
        // piece too. The new count makes moveOnBoard plan afresh.
        softDrop = false;
        ++pieceCount;
        showPiece();
        showQueue();
        game.saveDownLayerData(settings());
    }
}

// Redraws the board with the locked piece in it. If rows are full, piece and shadow are hidden and
// squareDown follows after 10 * 0.04 + 0.18 = 0.58 s, while the flashes play.
void Mode88::showLock(const FallingBlocks::Frame& now) {
    musicManager->mode88luodiMuisc();
    showCells();
    showNumbers();
    if (now.fullRows.empty())
        return;
    pieceNode->setVisible(false);
    shadowNode->setVisible(false);
    showRowsGoing(now.fullRows);
    scheduleOnce("squareDown", rowPause, [this] { squareDown(); });
}

void Mode88::showRowsGoing(const std::vector<int>& rows) {
    musicManager->mode88XiaochuMusic();
    // Rows beyond the four flashes leave without one. Only the y of cellCentre is used, so the
    // column passed in does not matter.
    for (std::size_t i = 0; i < rows.size() && i < rowFlashes.size(); ++i) {
        const Vec2 at{winSize.width / 2, cellCentre({1, rows[i]}).y};
        backLayer->add<ParticleSystem>({.at = at, .z = 5}, "action/eluosifangkuai/eluosifangkuai_xiaochu.plist");
        rowFlashes[i]->setPosition(at);
        rowFlashes[i]->play(0);
    }
}

// Counts the points first, then has deleteAct called at interval zero, so the rows leave one a
// call instead of all together.
void Mode88::squareDown() {
    game.scoreRemoval();
    showNumbers();
    schedule("deleteAct", 0, [this] { deleteAct(); });
}

// The call that finds no row left ends the schedule and brings the piece back into view.
void Mode88::deleteAct() {
    if (!game.removeNextRow()) {
        unschedule("deleteAct");
        showPiece();
    }
    showCells();
}

// The callbacks are unscheduled first; left waiting, they would run for rows that finishRemoval
// has already dealt with.
void Mode88::settleRows() {
    unschedule("squareDown");
    unschedule("deleteAct");
    game.finishRemoval();
    showCells();
    showNumbers();
    showPiece();
}

// Shows nothing if the rules refuse the drop. The lock is not handled here but in step, once the
// rules report it.
void Mode88::hardDrop() {
    if (!game.drop())
        return;
    showPiece();
    const Color color = game.pieceShape().color;
    const std::vector<Cell> tops = game.getMonsterParticlePosition();
    for (std::size_t i = 0; i < tops.size() && i < streaks.size(); ++i) {
        const Cell cell = game.piece().anchor + tops[i];
        if (!game.isOnBoard(cell))
            continue;
        // 21 is half a cell: the particles start at the cell's top edge and the streak is placed
        // another 21 points higher.
        const Vec2 at = cellCentre(cell) + Vec2{0, 21};
        backLayer->add<ParticleSystem>({.at = at, .z = 4}, "action/eluosifangkuai/eluosifangkuai_lizi.plist");
        streaks[i]->setPosition(at + Vec2{0, 21});
        streaks[i]->setColor(color);
        streaks[i]->play(0);
    }
}

// Showing the rules

Vec2 Mode88::cellCentre(Cell cell) const {
    // The frame is anchored at its centre, so its lower left corner is worked out first. Cell {3,
    // 2} lies 151 points right of that corner and 108 above it.
    const Vec2 corner{frame->x() - frame->width() / 2, frame->y() - frame->height() / 2};
    return corner + Vec2{pitch * static_cast<float>(cell.x) + 22, pitch * static_cast<float>(cell.y) + 22};
}

// The node's origin is the middle of the anchor cell, so one cellCentre call places the whole
// piece. Cells stand 43 points apart at full size and 42 * 0.5 + 1 = 22 at half size. The node is
// a child of backLayer; callers keep a Handle and discard it.
Node& Mode88::makePiece(int type, bool shadow, bool small) {
    const FallingBlocks::Shape shape = FallingBlocks::shapeOf(type);
    const float scale = small ? 0.5f : 1;
    const float step = cellSize * scale + 1;
    auto& piece = backLayer->add<Node>({.z = shadow ? 0 : 2});
    piece.setCascadeOpacity(true);
    for (const Cell cell : shape.cells)
        piece.add<Sprite>({.at = {step * cell.x, step * cell.y},
                           .scale = scale,
                           .color = shadow ? colors::white : shape.color,
                           .opacity = shadow ? 30 : 255},
                          cellPicture);
    return piece;
}

// Brings piece and shadow in line with the rules after any change. The tag holds the type the
// pictures were built for, so a fall or sideways move just shifts them, while a new type rebuilds
// both.
void Mode88::showPiece() {
    const FallingBlocks::Piece& piece = game.piece();
    if (piece.state == FallingBlocks::PieceState::none) {
        pieceNode.discard();
        shadowNode.discard();
        return;
    }
    const bool shown = piece.state == FallingBlocks::PieceState::falling;
    if (!pieceNode || pieceNode->tag() != piece.type) {
        pieceNode.discard();
        shadowNode.discard();
        pieceNode = makePiece(piece.type, false, false);
        pieceNode->setTag(piece.type);
        shadowNode = makePiece(piece.type, true, false);
    }
    pieceNode->setPosition(cellCentre(piece.anchor));
    shadowNode->setPosition(cellCentre(game.shadow()));
    // The piece that ends the game stays in sight until a continue takes it away.
    pieceNode->setVisible(shown || (piece.state == FallingBlocks::PieceState::hidden && game.rowsToRemove().empty()));
    shadowNode->setVisible(shown);
}

void Mode88::showQueue() {
    // No preview yet means a first show or a restart, when the pieces slide in from the right;
    // later ones appear in place.
    const bool slidesIn = !previews[0];
    for (int slot = 0; slot < FallingBlocks::queueLength; ++slot) {
        previews[slot].discard();
        const FallingBlocks::Shape shape = FallingBlocks::shapeOf(game.queue[slot]);
        Node& preview = makePiece(game.queue[slot], false, true);
        // The shape's middle on the preview point.
        const Vec2 middle{static_cast<float>(shape.minDx + shape.maxDx) * 11, static_cast<float>(shape.maxDy) * 11};
        // Half-size cells are 22 points apart, so 11 times the sum of both ends is the middle:
        // ends at -1 and 2 give 11 points right of the anchor.
        const Vec2 home = previewPoints[slot] - middle;
        preview.setZ(0);
        if (slidesIn) {
            preview.setPosition({winSize.width + 100, home.y});
            preview.run(act::moveTo(0.15f, home));
        } else {
            preview.setPosition(home);
        }
        previews[slot] = preview;
    }
}

void Mode88::showCells() {
    for (int x = 0; x < FallingBlocks::columns; ++x)
        for (int y = 0; y < game.rows(); ++y) {
            const FallingBlocks::Square& square = game.at({x, y});
            // An empty square turns fully transparent, which uncovers the fixed cell beneath.
            blocks[x][y]->setColor(square.filled ? square.color : FallingBlocks::emptyColor);
            blocks[x][y]->setOpacity(square.filled ? 255 : 0);
        }
}

void Mode88::showNumbers() {
    // The rules keep the total and the difference goes to addScore, so a call without new points
    // adds 0.
    addScore(game.score - score);
    const bool isMax = game.isTopLevel();
    levelLabel->setText(isMax ? "MAX" : std::to_string(game.level));
    goalLabel->setText(isMax ? "MAX" : std::to_string(game.goal));
    levelLabel->setFontSize(isMax ? 34 : 46);
    goalLabel->setFontSize(isMax ? 34 : 46);
}

// The bot

namespace {

/// How a good player judges a board: full rows are good; height, covered holes and steps between columns are bad.
float judge(const FallingBlocks& board, const std::vector<Cell>& piece) {
    std::array<std::array<bool, FallingBlocks::maxRows + 4>, FallingBlocks::columns> filled{};
    for (int x = 0; x < FallingBlocks::columns; ++x)
        for (int y = 0; y < board.rows(); ++y)
            filled[x][y] = board.at({x, y}).filled;
    for (const Cell cell : piece) {
        // A piece sticking out over the top loses to every placement that fits, yet beats the
        // search's start of -1e9, so there is a plan even when nothing fits.
        if (cell.y >= board.rows())
            return -1e6f;
        filled[cell.x][cell.y] = true;
    }
    int fullRows = 0;
    for (int y = 0; y < board.rows(); ++y)
        fullRows += std::ranges::all_of(filled, [y](const auto& column) { return column[y]; }) ? 1 : 0;
    float heights = 0;
    float holes = 0;
    float steps = 0;
    int last = -1;
    // Height is one more than the topmost filled square, and each gap below it is a hole: a column
    // filled at 0 and 2 has height 3 and one hole. The first column has no left neighbour, hence
    // last = -1.
    for (const auto& column : filled) {
        int height = board.rows();
        while (height > 0 && !column[height - 1])
            --height;
        for (int y = 0; y < height; ++y)
            holes += column[y] ? 0 : 1;
        heights += static_cast<float>(height);
        if (last >= 0)
            steps += static_cast<float>(std::abs(height - last));
        last = height;
    }
    // Full rows still count in the heights: one full row on an empty board gives 0.76 - 0.51 * 10
    // = -4.34. The value serves to compare placements, so its sign means nothing.
    return 0.76f * static_cast<float>(fullRows) - 0.51f * heights - 0.36f * holes - 0.18f * steps;
}

} // namespace

// Gives one gesture a call: a tap to start, taps until the type matches, swipes until the column
// matches, then a flick; an empty move means wait. The search runs once for each piece and its
// result stays in the mutable plan.
Move Mode88::moveOnBoard() const {
    const Vec2 middle = winSize.centre();
    if (!firstTouchDone)
        return {{middle}};
    if (!takesGestures || !game.takesMoves())
        return {};
    if (plan.piece != pieceCount) {
        plan = {.piece = pieceCount};
        float best = -1e9f;
        // The search plays on copies, so the rules themselves decide what is blocked and the game
        // stays untouched. The outer copy collects the turns; the inner one walks to a column and
        // gives it up when a step is refused.
        FallingBlocks turned = game;
        for (int turns = 0; turns < 4; ++turns) {
            for (int column = 0; column < FallingBlocks::columns; ++column) {
                FallingBlocks moved = turned;
                while (moved.piece().anchor.x != column &&
                       moved.monsterChangePositionX(column < moved.piece().anchor.x ? -1 : 1)) {
                }
                if (moved.piece().anchor.x != column)
                    continue;
                std::vector<Cell> cells;
                for (const Cell offset : moved.pieceShape().cells)
                    cells.push_back(moved.shadow() + offset);
                // Strictly greater keeps the first of equal placements, the one with fewer turns.
                if (const float value = judge(moved, cells); value > best) {
                    best = value;
                    plan.type = moved.piece().type;
                    plan.column = column;
                }
            }
            if (!turned.rotate())
                break;
        }
    }
    // On the 20th call for a piece the flick comes wherever it stands, so a turn or step that
    // keeps being refused cannot hold up the bot.
    constexpr int patience = 20;
    ++plan.moves;
    const FallingBlocks::Piece& piece = game.piece();
    if (piece.type != plan.type && plan.moves < patience)
        return {{middle}};
    // 50 points exceed columnDrag and move one column; the 150 below exceed flickDrop.
    if (piece.anchor.x != plan.column && plan.moves < patience)
        return {{middle}, {piece.anchor.x < plan.column ? 50.0f : -50.0f, 0}};
    return {{middle}, {0, -150}};
}

// Questions

void Mode88::stopClock() {
    pauseRun();
    unschedule(&Mode88::gameRunTimeCount);
}

void Mode88::gameContinue() {
    // A question answered before play has started must not set the clock running.
    if (gameStarted)
        schedule(&Mode88::gameRunTimeCount, 0.1f);
    musicManager->playMusicRandom();
    resumeRun();
}

void Mode88::backToModeSelect() {
    // Rows on their way out are settled before saving, so the kept board and score include them.
    settleRows();
    armatureCache().remove(streakFile);
    armatureCache().remove(rowFlashFile);
    game.saveAllData(settings());
    game.saveDownLayerData(settings());
    BackButton::leaveKeptGame();
}

void Mode88::resetGame() {
    // Callbacks left from the old board would otherwise run on the new one.
    unschedule("squareDown");
    unschedule("deleteAct");
    game.clearBoard();
    game.forget(settings());
    // The exchange passes on whether this game used a continue and clears the flag for the next.
    game.fillQueue({-1, -1, -1}, std::exchange(continued, false));
    game.saveDownLayerData(settings());
    for (auto& preview : previews)
        preview.discard();
    showCells();
    showPiece();
    showQueue();
    showNumbers();
    resumeRun();
}

// The loss

void Mode88::onLoss(Loss) {
    unschedule(&Mode88::gameRunTimeCount);
    shieldTouches(true);
    // With touches shielded the lift may not arrive, so the held finger is forgotten here.
    touching = softDrop = false;
}

void Mode88::onFinalLoss(Loss) {
    musicManager->overSound();
    band = add<Layout>({.at = winSize.centre(), .anchor = anchor::centre, .z = 20, .opacity = 100},
                       Size{winSize.width, 250}, colors::black);
    auto& words = add<Label>({.at = winSize.centre(), .z = 20, .color = colors::red}, "GAME OVER!", fonts::rounded, 80);
    // The words blink for the same time that step passes to lose; GameOver discards them and the
    // band.
    words.run(act::blink(bandSeconds, 8));
    bandWords = words;
}

void Mode88::funcOK() {
    ActionMode::funcOK();
    shieldTouches(false);
    schedule(&Mode88::gameRunTimeCount, 0.1f);
    continued = true;
    ModeBaseData& player = ModeBaseData::GetInstance();
    // The charge is read before continuesUsed goes up, so the first one is 1000. The balance stops
    // at 0: with 600 left, 1000 takes it to 0.
    player.setCurCoinNum(std::max(player.getCurCoinNum() - continueCharges[std::min(continuesUsed, 1)], 0));
    ++continuesUsed;
    // These rows leave through the same chain as full rows, but squareDown follows after 0.02 s
    // instead of 0.58.
    game.clearTopRows();
    showRowsGoing(game.rowsToRemove());
    scheduleOnce("squareDown", 0.02f, [this] { squareDown(); });
    showPiece();
}

void Mode88::GameOver() {
    // Declined on the continue screen: the loss sounds again first.
    if (std::exchange(reliveOffered, false)) {
        // The exchange has cleared the flag, so the second call, 0.2 s later, goes on to the
        // ending below.
        musicManager->overSound();
        return scheduleOnce("declined", 0.2f, [this] { GameOver(); });
    }
    band.discard();
    bandWords.discard();
    armatureCache().remove(streakFile);
    armatureCache().remove(rowFlashFile);
    halt();
    game.forget(settings());
    shieldTouches(true);
    ActionMode::GameOver();
}

// Part diamonds are dropped: 125 ticks, or 12.5 s, give 10.
int Mode88::earnedDiamonds() const {
    return playTicks / ticksPerDiamond;
}

} // namespace nivaro
