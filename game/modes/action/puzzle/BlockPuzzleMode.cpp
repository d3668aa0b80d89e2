/*
 * Runs the block puzzle on screen: puzzle_ holds the state of the game, and the sprites are
 * redrawn from it. buildPuzzle restores the saved game and lays out board and tray, after which a
 * touch picks a piece up, carries it and drops it. A drop that fits passes through pieceActChange
 * to pieceDataChange, which places the piece in puzzle_, redraws its cells and starts the sweeps.
 * update advances the sweeps and, once a check is due, asks puzzle_ for a remaining move; without
 * one the game offers a continue or ends. selectedSlot and the touch shield cover a hold from
 * pick-up until setTouchCancleFunc releases both.
 */
#include "game/modes/action/puzzle/BlockPuzzleMode.h"

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Settings.h"
#include "engine/ui/Layout.h"
#include "game/audio/MusicManager.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/action/boards/EndBanner.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/framework/HelpPanel.h"

#include <algorithm>

namespace nivaro {
namespace {

constexpr float cellSize = BlockPuzzle::cellSize;
/// The node inside a piece that holds its cells.
constexpr int innerTag = 101;
constexpr float trayScale = 0.6f;
constexpr float heldCellScale = 0.8f;
// Shared by the rise, the return and the scaling of the held cells, so that these run for the same
// time.
constexpr float pickUpSeconds = 0.08f;
constexpr float settleSeconds = 0.08f;
constexpr float trayInSeconds = 0.15f;
/// A held piece floats this far above the finger, beyond half its height.
constexpr float liftAboveFinger = 75;
/// The child of a cell picture that holds its decoration.
constexpr int decorationTag = 1;
constexpr float touchAreaSide = 200;
/// Seconds from a placement to the check for moves: longer after a line, whose sweep must end first.
constexpr float checkAfterLine = 0.65f;
constexpr float checkAfterPlacement = 0.04f;
// Longer than trayInSeconds, so the new pieces have reached their slots before the check can end
// the game.
constexpr float checkAfterDeal = 0.5f;
constexpr float declineSeconds = 0.2f;

} // namespace

// Building

BlockPuzzleMode::BlockPuzzleMode(const BlockRules& rules)
    : puzzle_(rules), carried({.trayScale = trayScale,
                               .riseSeconds = pickUpSeconds,
                               .backSeconds = pickUpSeconds,
                               .settleSeconds = 0.1f,
                               .settlePause = 1.0f / 60}) {}

bool BlockPuzzleMode::buildPuzzle(Node& layer, const BoardStand& where) {
    downLayer = &layer;
    stand = where;
    puzzle_ = BlockPuzzle::restore(puzzle_.rules(), settings());
    score = puzzle_.score();
    scoreLabel->setNumber(score);
    const float w = winSize.width;
    // With a window 720 wide and no inset the slots stand at x 120, 360 and 600; an inset of 10
    // moves the outer two to 130 and 590.
    trayPositions = {Vec2{w / 6 + stand.trayInset, stand.trayY}, Vec2{w / 2, stand.trayY},
                     Vec2{w * 5 / 6 - stand.trayInset, stand.trayY}};
    const BlockRules& rules = puzzle_.rules();
    board = &layer.add<Layout>({.at = stand.boardCentre, .anchor = anchor::centre},
                               Size{rules.columns * cellSize, rules.rows * cellSize});
    initChessData();
    initDownLayerData();
    // The touch areas belong to the slots, not to the pieces, so they are built once and go on
    // working when initDownLayerData replaces the pieces.
    for (int slot = 0; slot < BlockTray::slots; ++slot)
        layer
            .add<Layout>({.at = trayPositions[slot], .anchor = anchor::centre, .z = 5},
                         Size{touchAreaSide, touchAreaSide})
            .onTouch([this, slot](TouchPhase phase, const Touch& touch) { touchMonsterEvent(phase, touch, slot); });
    scheduleUpdate();
    for (int x = 0; x < rules.columns; ++x)
        for (int y = 0; y < rules.rows; ++y)
            if (puzzle_.isFull({x, y}))
                return true;
    return false;
}

// Builds the cell pictures anew from puzzle_. shrinking is emptied with them because its indices
// stand for sweeps shown on the old pictures, and decorateBoard comes last because
// removeAllChildren would take its additions away.
void BlockPuzzleMode::initChessData() {
    board->removeAllChildren();
    cellPictures.clear();
    shrinking.clear();
    const BlockRules& rules = puzzle_.rules();
    for (int x = 0; x < rules.columns; ++x)
        for (int y = 0; y < rules.rows; ++y) {
            const Vec2 centre = BlockPuzzle::cellCentre({x, y});
            board->add<Sprite>({.at = centre, .z = 0, .color = stand.shade, .opacity = stand.shadeOpacity},
                               stand.blockPicture);
            // Pictures are added column by column, which is the order index() computes: with 10
            // rows, cell (2, 3) is picture 23. Changing either loop means changing index() and
            // cellOf().
            cellPictures.push_back(&board->add<Sprite>({.at = centre, .z = 2}, stand.blockPicture));
            showCell({x, y});
        }
    decorateBoard(*board);
}

// Brings one picture in line with puzzle_. An empty cell keeps its sprite at opacity 0, so the
// pointers in cellPictures stay valid, and the scale is reset because a sweep leaves it at 0.
void BlockPuzzleMode::showCell(Cell cell) {
    Sprite& picture = *cellPictures[index(cell)];
    picture.setScale(1);
    const bool full = puzzle_.isFull(cell);
    picture.setColor(full ? puzzle_.colorAt(cell) : colors::white);
    picture.setOpacity(full ? 255 : 0);
    if (!full)
        picture.removeChild(decorationTag);
}

// Builds a tray piece and appends its sprites to `cells` in the order of piece.cells.
// dropHeldPiece relies on the front sprite being the first cell, and pieceDataChange pairs sprite
// i with offset i.
std::unique_ptr<Layout> BlockPuzzleMode::createMonsterByVec(const TrayPiece& piece, std::vector<Sprite*>& cells) const {
    auto inner = std::make_unique<Node>();
    inner->setTag(innerTag);
    Cell most{0, 0};
    Cell least{0, 0};
    for (Cell offset : piece.cells) {
        // The centre of the offset cell, measured from the corner of cell (0, 0): offset 2 gives 5
        // * cellSize / 2, which is two and a half cells.
        const Vec2 at{(2 * offset.x + 1) * cellSize / 2, (2 * offset.y + 1) * cellSize / 2};
        Sprite& cell = inner->add<Sprite>({.at = at, .color = piece.color}, stand.blockPicture);
        cells.push_back(&cell);
        // Drawn separately for each cell, so one piece can mix decorated and plain cells.
        if (const std::optional<int> decoration = puzzle_.rules().drawDecoration();
            decoration && *stand.decorationPicture)
            cell.add<Sprite>({.at = cell.size().centre()}, numbered(stand.decorationPicture, *decoration) + ".png")
                .setTag(decorationTag);
        most = {std::max(most.x, offset.x), std::max(most.y, offset.y)};
        least = {std::min(least.x, offset.x), std::min(least.y, offset.y)};
    }
    // The sum, as the pieces have always been sized: the middle lies on the span's centre for every shape but the two
    // that reach left, whose width is 0 or less.
    const Size size = piece.cells.empty() ? Size{cellSize, cellSize}
                                          : Size{(most.x + least.x + 1) * cellSize, (most.y + least.y + 1) * cellSize};
    auto node = std::make_unique<Layout>(size);
    node->setAnchor(anchor::centre);
    node->add({}, std::move(inner));
    return node;
}

void BlockPuzzleMode::initDownLayerData() {
    // Any hold ends before the old nodes are discarded, so that carried lets go of a node that is
    // about to disappear.
    setTouchCancleFunc();
    for (Piece& piece : pieces)
        piece.node.discard();
    for (int slot = 0; slot < BlockTray::slots; ++slot) {
        Piece& piece = pieces[slot];
        piece.cells.clear();
        auto node = createMonsterByVec(puzzle_.tray()[slot], piece.cells);
        const float outside = downLayer->width() + node->width();
        Layout& added =
            downLayer->add({.at = Vec2{outside, trayPositions[slot].y}, .scale = trayScale}, std::move(node));
        added.run(act::moveTo(trayInSeconds, trayPositions[slot]));
        piece.node = added;
    }
    // Saved at the deal, so a later visit can find these pieces even if saveGame is not reached.
    puzzle_.saveTray(settings());
    scheduleOnce(&BlockPuzzleMode::checkFunc, checkAfterDeal);
}

// Holding and dropping

void BlockPuzzleMode::startPlay() {
    if (gameStarted)
        return;
    musicManager->autoPlayMusic();
    gameRunCount();
    if (hint)
        fadeFingerHint(*hint);
}

bool BlockPuzzleMode::onTouchBegan(const Touch&) {
    startPlay();
    return true;
}

void BlockPuzzleMode::touchMonsterEvent(TouchPhase phase, const Touch& touch, int slot) {
    // A placed slot keeps its touch area but has no piece, so its touches end here before the node
    // is dereferenced.
    if (!puzzle_.tray()[slot].exists || !pieces[slot].node)
        return;
    if (phase == TouchPhase::Began) {
        startPlay();
        // The shield keeps further touches from picking up a second piece. It stays up after the
        // finger lifts, until the piece has settled or returned.
        shieldTouches(true);
        selectedSlot = slot;
        OntouchAct(touch.location);
    } else if (selectedSlot == slot && phase == TouchPhase::Moved) {
        OnMoveAct(touch.location);
    } else if (selectedSlot == slot) {
        // The piece ends where the finger was lifted, wherever the last move left it.
        OnMoveAct(touch.location);
        dropHeldPiece();
    }
}

void BlockPuzzleMode::OntouchAct(Vec2 location) {
    Layout& node = *pieces[selectedSlot].node;
    // A piece 180 high is lifted by 90 + 75 = 165 above the finger. fingerFor uses the same sum,
    // so the two must change together.
    carried.pickUp(node, trayPositions[selectedSlot], location, node.height() / 2 + liftAboveFinger);
    for (Sprite* cell : pieces[selectedSlot].cells) {
        // A piece caught again soon after a return may still have cells growing back to 1; that
        // action would compete with the new one.
        cell->stopAllActions();
        cell->run(act::scaleTo(pickUpSeconds, heldCellScale));
    }
}

void BlockPuzzleMode::OnMoveAct(Vec2 location) {
    carried.follow(location);
}

// Sends the piece back to its slot. The slot stays selected until goBack calls back, and the loop
// below still reads selectedSlot, so that callback must not run before goBack returns.
void BlockPuzzleMode::OnCancleAct() {
    carried.goBack([this] { setTouchCancleFunc(); });
    for (Sprite* cell : pieces[selectedSlot].cells) {
        cell->stopAllActions();
        cell->run(act::scaleTo(pickUpSeconds, 1));
    }
}

// The common end of a hold, reached after a return, after a placement and before a new tray.
// Without it isHolding() stays true and the shield stays up.
void BlockPuzzleMode::setTouchCancleFunc() {
    carried.letGo();
    selectedSlot = noSlot;
    shieldTouches(false);
}

void BlockPuzzleMode::dropHeldPiece() {
    const int slot = selectedSlot;
    Piece& piece = pieces[slot];
    if (piece.cells.empty())
        return OnCancleAct();
    // The drop is judged by the first cell, whose offset is (0, 0): the board cell it lands on is
    // therefore the anchor for the whole piece.
    const Vec2 first = piece.cells.front()->worldBox().centre();
    const std::optional<Cell> anchor = puzzle_.dropAnchor(slot, board->toLocal(first));
    if (!anchor)
        return OnCancleAct();
    musicManager->autoPlayMusic();
    const Vec2 target = board->toWorld(BlockPuzzle::cellCentre(*anchor));
    // Moves the piece by the gap between its first cell and the target, both in downLayer points.
    // With the first cell at (300, 500) and the target at (312, 495), the piece shifts by (12,
    // -5).
    carried.settle(piece.node->position() + downLayer->toLocal(target) - downLayer->toLocal(first),
                   [this, slot, anchor = *anchor] { pieceActChange(slot, anchor); });
}

void BlockPuzzleMode::pieceActChange(int slot, Cell anchor) {
    const std::vector<Sprite*>& cells = pieces[slot].cells;
    for (Sprite* cell : cells)
        cell->run(act::scaleTo(settleSeconds, 1));
    // One cell alone carries the follow-up, so that pieceDataChange runs once and not once per
    // cell; the delay lets the cells reach full size first.
    cells.back()->run(
        act::sequence(act::delay(settleSeconds), [this, slot, anchor] { pieceDataChange(slot, anchor); }));
}

void BlockPuzzleMode::pieceDataChange(int slot, Cell anchor) {
    // Copied, not referenced, because place() may deal a new tray and overwrite this slot while
    // the loop below still needs the old cells.
    const TrayPiece piece = puzzle_.tray()[slot];
    const Placement placement = puzzle_.place(slot, anchor);
    addScore(placement.points);
    for (std::size_t i = 0; i < piece.cells.size(); ++i) {
        const Cell cell = anchor + piece.cells[i];
        showCell(cell);
        // The cell's decoration goes onto the board with it.
        if (i < pieces[slot].cells.size())
            if (Node* decoration = pieces[slot].cells[i]->child(decorationTag))
                cellPictures[index(cell)]->adopt(*decoration, {.at = cellPictures[index(cell)]->size().centre()});
    }
    // Discarded only after the decorations have been adopted by the board, since those left inside
    // would go with the node.
    pieces[slot].node.discard();
    setTouchCancleFunc();
    checkGetScore(placement);
}

// pendingEmpties can still list cells of an earlier sweep. The failed insert into shrinking skips
// them, so a cell does not get a second shrink action.
void BlockPuzzleMode::checkGetScore(const Placement& placement) {
    for (const BlockPuzzle::PendingEmpty& pending : puzzle_.pendingEmpties()) {
        if (!shrinking.insert(index(pending.cell)).second)
            continue;
        // The wait is chosen so that the shrink ends just as the cell empties: with 0.3 seconds
        // pending and a shrinkTime of 0.1, it waits 0.2.
        cellPictures[index(pending.cell)]->run(act::sequence(act::delay(pending.seconds - BlockPuzzle::shrinkTime),
                                                             act::scaleTo(BlockPuzzle::shrinkTime, 0)));
    }
    for (std::size_t line = 0; line < placement.sweeps.size(); ++line)
        if (*stand.lineSound)
            musicManager->playEffect(stand.lineSound);
        else
            musicManager->xiaoChuMusic();

    // A new tray needs no check here, because initDownLayerData schedules its own.
    if (placement.dealtNewTray) {
        BlockTray::clear(settings(), puzzle_.rules().trayKeyPrefix);
        initDownLayerData();
    } else {
        scheduleOnce(&BlockPuzzleMode::checkFunc, placement.sweeps.empty() ? checkAfterPlacement : checkAfterLine);
    }
}

// Sweeps, the check for moves and the end

void BlockPuzzleMode::update(float seconds) {
    puzzle_.advance(seconds);
    // A cell leaves the set once puzzle_ reports it empty; showCell then hides the picture and
    // restores its scale for the next piece. erase returns the next iterator, so the loop advances
    // by hand only when it keeps an entry.
    for (auto cell = shrinking.begin(); cell != shrinking.end();) {
        const Cell at = cellOf(*cell);
        if (puzzle_.isFull(at)) {
            ++cell;
            continue;
        }
        showCell(at);
        cell = shrinking.erase(cell);
    }
    // checkDue stays set while a sweep is running, so the question is asked again at each update
    // until it gets a definite answer.
    if (!checkDue || ended)
        return;
    switch (puzzle_.checkMoves()) {
    case BlockPuzzle::MoveCheck::waitForSweep:
        return;
    case BlockPuzzle::MoveCheck::hasMove:
        checkDue = false;
        return;
    case BlockPuzzle::MoveCheck::noMoves:
        checkDue = false;
        scheduleOnce(&BlockPuzzleMode::noMovesEnd, 0);
        return;
    }
}

void BlockPuzzleMode::checkFunc() {
    // A line still being swept is about to make room, so the answer waits for it.
    checkDue = true;
}

// When claimRelive succeeds, ended stays false so that play can go on after funcOK. Otherwise
// ended is set before the banner, which stops update from checking again.
void BlockPuzzleMode::noMovesEnd() {
    if (ended || reliveOffered)
        return;
    shieldTouches(true);
    if (claimRelive()) {
        return reliveOut();
    }
    ended = true;
    musicManager->overSound();
    endBanner::show(*this, endWords::noMovesLeft, [this] { scheduleOnce(&BlockPuzzleMode::GameOver, 0); });
}

void BlockPuzzleMode::funcOK() {
    shieldTouches(false);
    ModeBaseData& player = ModeBaseData::GetInstance();
    int coins = player.getCurCoinNum();
    // takeContinue works on the local count, which is then written back to the player. It must run
    // before initDownLayerData, which lays out whatever tray puzzle_ holds at that moment.
    puzzle_.takeContinue(coins);
    player.setCurCoinNum(coins);
    BlockTray::clear(settings(), puzzle_.rules().trayKeyPrefix);
    initDownLayerData();
}

void BlockPuzzleMode::GameOver() {
    // Declining the continue sounds the loss first.
    if (reliveOffered && !declined) {
        // Lets the second call pass: the first sounds the loss and schedules GameOver again after
        // declineSeconds, and without this flag it would do so forever.
        declined = true;
        musicManager->overSound();
        return scheduleOnce(&BlockPuzzleMode::GameOver, declineSeconds);
    }
    ended = true;
    // Drops the finished game, so that the next buildPuzzle does not bring it back.
    puzzle_.clearSaved(settings());
    shieldTouches(true);
    if (helpPanel)
        helpPanel->setVisible(false);
    GameOverShow(earnedDiamonds(), true, false);
}

void BlockPuzzleMode::saveGame() {
    puzzle_.saveBoard(settings());
    puzzle_.saveTray(settings());
}

// The order matters: the saved game is cleared first because initDownLayerData saves the new tray,
// and puzzle_ is reset before both init calls because they draw from it.
void BlockPuzzleMode::resetGame() {
    puzzle_.clearSaved(settings());
    puzzle_.reset();
    score = 0;
    scoreLabel->setNumber(0);
    initChessData();
    initDownLayerData();
}

// The bot

Vec2 BlockPuzzleMode::fingerFor(int slot, Cell anchor) const {
    const Layout& node = *pieces[slot].node;
    const Vec2 target = board->toWorld(BlockPuzzle::cellCentre(anchor));
    // Following the finger at scale 1, the first cell lies half a cell up and right of the piece's corner.
    const Vec2 firstFromNode = Vec2{cellSize / 2, cellSize / 2} - Vec2{node.width() / 2, node.height() / 2};
    // The reverse of a drop: from the wanted place of the first cell back to the finger. For a
    // piece three cells square, that cell lies 0.5 - 1.5 = -1 cell from the node's centre on both
    // axes.
    return CarriedPiece::fingerFor(target, firstFromNode, node.height() / 2 + liftAboveFinger);
}

// Tries every remaining piece on every anchor and keeps the highest worth. A tie keeps the earlier
// find, by slot, then column, then row.
std::optional<BlockPuzzleMode::Drop> BlockPuzzleMode::chooseDrop(bool fill) const {
    const BlockRules& rules = puzzle_.rules();
    std::optional<Drop> chosen;
    int chosenWorth = 0;
    for (int slot = 0; slot < BlockTray::slots; ++slot) {
        const TrayPiece& piece = puzzle_.tray()[slot];
        if (!piece.exists || !pieces[slot].node)
            continue;
        for (int x = 0; x < rules.columns; ++x)
            for (int y = 0; y < rules.rows; ++y) {
                const Cell anchor{x, y};
                if (!fitsAt(anchor, piece.cells, [&](Cell cell) { return puzzle_.isFree(cell); }))
                    continue;
                // Describes the board as if the piece already lay there. Cells off the board count
                // as taken, so walls add to the contact like blocks do.
                const auto isTaken = [&](Cell cell) {
                    return !puzzle_.isOnBoard(cell) || puzzle_.isFull(cell) ||
                           std::ranges::find(piece.cells, Cell{cell.x - x, cell.y - y}) != piece.cells.end();
                };
                // Lines it would complete, and the sides of its cells that meet a wall or a block.
                int lines = 0;
                int touching = 0;
                for (Cell offset : piece.cells) {
                    const Cell cell = anchor + offset;
                    bool rowFull = true;
                    bool columnFull = true;
                    // One loop serves both directions on a board that is not square: past the end
                    // of the shorter side, its index passes without a lookup.
                    for (int i = 0; i < std::max(rules.columns, rules.rows); ++i) {
                        rowFull = rowFull && (i >= rules.columns || isTaken({i, cell.y}));
                        columnFull = columnFull && (i >= rules.rows || isTaken({cell.x, i}));
                    }
                    // Counted per cell of the piece, so a bar of three that completes its row adds
                    // 3 and is worth at least 300.
                    lines += rowFull + columnFull;
                    for (Cell side : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}})
                        touching +=
                            isTaken(cell + side) && std::ranges::find(piece.cells, offset + side) == piece.cells.end();
                }
                // No shape has more than 12 outer sides, so one line at 100 outweighs any contact.
                // When filling, -1000 puts a completing drop below all others, and it is taken
                // only if nothing else fits.
                const int worth = fill ? (lines > 0 ? -1000 : 0) + touching : lines * 100 + touching;
                // The first fit is taken whatever its worth, because a filling drop can be
                // negative while chosenWorth starts at 0.
                if (!chosen || worth > chosenWorth) {
                    chosen = Drop{slot, anchor};
                    chosenWorth = worth;
                }
            }
    }
    return chosen;
}

Move BlockPuzzleMode::dragTo(int slot, Cell anchor) const {
    // The swipe is relative to the slot's centre: from (360, 210) to a finger at (300, 500) it is
    // (-60, 290).
    const Vec2 from = trayPositions[slot];
    return {.points = {from}, .swipe = fingerFor(slot, anchor) - from, .holds = true};
}

// A placement takes two moves: a drag that keeps holding, then a touch that lets the piece go.
// Between them the answer is an empty Move until the carried piece follows the finger.
Move BlockPuzzleMode::chooseMove() const {
    if (ended || reliveOffered)
        return {};
    // Lifting the finger drops the piece where it has been carried; the new touch lands on the shield.
    if (isHolding())
        return carried.follows() ? Move{.points = {trayPositions[selectedSlot]}} : Move{};
    if (touchShield)
        return {};
    const std::optional<Drop> drop = chooseDrop(false);
    return drop ? dragTo(drop->slot, drop->anchor) : Move{};
}

Move BlockPuzzleMode::fillingMove() const {
    if (ended || reliveOffered || isHolding() || touchShield)
        return {};
    const std::optional<Drop> drop = chooseDrop(true);
    return drop ? dragTo(drop->slot, drop->anchor) : Move{};
}

} // namespace nivaro
