/*
 * Shows a hexagon block puzzle and lets shapes be dragged from a tray onto it, while
 * HexBlockPuzzle keeps the cells, the tray and the score. The sprites in tray stand in the same
 * order as the puzzle's own tray, and cells is indexed by cell id. A touch picks up a shape, each
 * move previews the cells it would fill, and lifting either places it or sends it back. The busy
 * flag shuts out new touches from the pick-up until the shape is back or the move is judged. After
 * a placement, finish either frees the board or leads to a continue or the end.
 */
#include "game/modes/action/puzzle/Mode111.h"

#include "engine/action/Actions.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/FrameCache.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Settings.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/action/boards/BackButton.h"
#include "game/modes/action/boards/EndBanner.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/framework/HelpPanel.h"
#include "game/shell/Fonts.h"

#include <algorithm>
#include <utility>

namespace nivaro {
namespace {

constexpr const char* cellPicture = "image/Mode111Blocks/Mode111Blocks_01.png";
constexpr const char* glossPicture = "image/Mode111Blocks/Mode111Blocks_02.png";
constexpr const char* hitPicture = "image/Mode111Blocks/Mode111Blocks_SgCollision.png";
constexpr Color boardShade{38, 38, 38, 38};
/// The data file lays the board out on a window this wide; a wider one centres it.
constexpr float laidOutWidth = 640;
constexpr float trayY = 215;
// Shapes rest in the tray at this scale and grow to full size in the hand, where each cell is
// drawn a little smaller so that gaps show between them.
constexpr float trayScale = 0.6f;
constexpr float heldCellScale = 0.8f;
constexpr int trayZ = 10;
constexpr int heldZ = 15;
constexpr int cellZ = 5;
constexpr int previewOpacity = 130;
constexpr float returnSeconds = 0.08f;
constexpr float settleSeconds = 0.08f;
constexpr float shrinkSeconds = 0.15f;
constexpr float trayMoveSeconds = 0.15f;
constexpr float newShapeSeconds = 0.2f;
constexpr float finishDelay = 0.5f;
constexpr float offerDelay = 0.1f;
constexpr float shakeStrength = 2.5f;
/// A new shape comes in from beyond the lower right corner.
constexpr Vec2 newShapeFrom{300, -300};

/// A reset game starts without the help finger.
bool resetPending = false;

} // namespace

// Building

void Mode111::Wbody() {
    // Rebuilds the screen from the saved puzzle. The puzzle must be restored before the cells and
    // tray are drawn from it, and boardOrigin set before any cell is placed.
    setTag(layerTag);
    gameStarted = false;
    score = 0;
    loadBest();
    add<ColorLayer>({.z = 0}, boardShade, Size{winSize.width, winSize.height});
    // A window 768 wide gives (768 - 640) / 2 = 64, so the layout starts 64 from the left.
    boardOrigin = {(winSize.width - laidOutWidth) / 2, 0};
    puzzle_ = HexBlockPuzzle::restore(settings());
    score = puzzle_.score();
    // Clear of the two buttons at its sides.
    scoreLabel->setPosition({winSize.width / 2, scoreBg->y()});
    scoreLabel->setNumber(score);
    initBoard();
    for (int slot = 0; slot < HexBlockPuzzle::traySize; ++slot)
        tray.push_back(makeShape(puzzle_.tray()[slot], slotPosition(slot)));
    addButtons();
    addHint();
    createCloud();
    setTouchEnabled(true);
}

// Each cell is a fixed base with an overlay on top that shows blocks and previews, and a gloss on
// the overlay. An empty cell is one whose overlay has opacity 0 or has shrunk to nothing.
void Mode111::initBoard() {
    for (int id = 0; id < HexBlockPuzzle::cellCount; ++id) {
        Cell cell;
        cell.base = &add<Sprite>({.at = cellPosition(id), .z = cellZ, .color = HexBlockPuzzle::colors[0]}, cellPicture);
        cell.overlay = &cell.base->add<Sprite>({.at = cell.base->size().centre(), .z = 1, .opacity = 0}, cellPicture);
        cell.gloss = &cell.overlay->add<Sprite>({.at = Vec2{}, .anchor = anchor::bottomLeft, .z = 1, .visible = false},
                                                glossPicture);
        cells.push_back(cell);
        if (puzzle_.isOccupied(id))
            showBlock(id);
    }
}

void Mode111::showBlock(int id) {
    Sprite& overlay = *cells[id].overlay;
    overlay.setColor(HexBlockPuzzle::colors[puzzle_.colorIndexAt(id)]);
    overlay.setOpacity(255);
}

// The colour is set on the parent node and cascades, so the cells need none of their own. The
// order of cells follows the shape's offsets, and its first entry is the reference point for
// placing.
Mode111::Shape Mode111::makeShape(HexBlockPuzzle::TrayShape held, Vec2 at) {
    const HexShape& form = HexBlockPuzzle::shape(held.kind);
    Shape shape;
    shape.node = &add<Node>({.at = at, .z = trayZ, .scale = trayScale, .color = HexBlockPuzzle::colors[held.color]});
    shape.node->setCascadeColor(true);
    shape.node->add<Sprite>({.z = -1, .visible = false}, hitPicture).setScale(form.hitSize.x, form.hitSize.y);
    for (Vec2 offset : form.offsets)
        shape.cells.push_back(&shape.node->add<Sprite>({.at = offset}, cellPicture));
    return shape;
}

// Slots lie at 0.2, 0.5 and 0.8 of the width: 128, 320 and 512 in a window of 640.
Vec2 Mode111::slotPosition(int slot) const {
    return {winSize.width * (0.2f + 0.3f * static_cast<float>(slot)), trayY};
}

Vec2 Mode111::cellPosition(int id) const {
    return boardOrigin + HexBlockPuzzle::board().centres[id];
}

void Mode111::addButtons() {
    const float y = scoreBg->y();
    BackButton::addReset(*this, {winSize.width - 20, y}, {.onYes = [this] { resetGame(); }});
    add<BackButton>({.at = {20, y}}, BackButton::Ask{.onYes = [this] { backToModeSelect(); }});
}

void Mode111::addHint() {
    hint = &addFingerHint(*this, {.at = winSize.centre(), .z = 9},
                          {{{"Connect the same color", 30}, {"连接相同颜色小球", 34}, {}}}, fonts::title());
    // Reads the flag and clears it in one step, so only the first game built after a reset hides
    // the hint.
    hint->setVisible(!std::exchange(resetPending, false));
}

// Holding and placing

Vec2 Mode111::lift(int kind) {
    // Holds the shape above the finger so that it can be seen. dragTo subtracts the same amount
    // and must stay in step with this.
    return kind == HexBlockPuzzle::singleCellKind ? Vec2{25, 120} : Vec2{0, 170};
}

bool Mode111::onTouchBegan(const Touch& touch) {
    if (busy)
        return false;
    if (!gameStarted) {
        gameRunCount();
        fadeFingerHint(*hint);
    }
    for (int slot = 0; slot < std::ssize(tray); ++slot) {
        // The shape rests at the tray scale, so its touch area is scaled down to match.
        const Vec2 hitSize = HexBlockPuzzle::shape(puzzle_.tray()[slot].kind).hitSize * trayScale;
        const Rect area(tray[slot].node->position() - hitSize / 2, Size{hitSize.x, hitSize.y});
        if (!area.contains(touch.location))
            continue;
        selectedSlot = slot;
        // Stays set through the drag and the placement; putBack, finish or funcOK releases it.
        busy = true;
        Node& node = *tray[slot].node;
        node.setZ(heldZ);
        node.setScale(1);
        for (Sprite* cell : tray[slot].cells)
            cell->setScale(heldCellScale);
        node.setPosition(touch.location + lift(puzzle_.tray()[slot].kind));
        // Comes out as minus the lift, so subtracting it in onTouchMoved keeps the shape at the
        // same distance from the finger.
        grabOffset = touch.location - node.position();
        break;
    }
    return true;
}

void Mode111::onTouchMoved(const Touch& touch) {
    if (selectedSlot < 0)
        return;
    tray[selectedSlot].node->setPosition(touch.location - grabOffset);
    judgmentCanPutDown();
}

// Finds the cells under the held shape from the middle of its first cell, measured from the
// board's centre cell. The old preview is cleared first, as the shape may now fit elsewhere or
// nowhere.
void Mode111::judgmentCanPutDown() {
    clearPreview();
    const Shape& held = tray[selectedSlot];
    if (held.cells.empty())
        return;
    const Vec2 first = held.cells.front()->worldBox().centre();
    candidates = puzzle_.judgmentCanPutDown(selectedSlot, first - cellPosition(HexBoard::centreCell));
    for (int id : candidates) {
        Sprite& overlay = *cells[id].overlay;
        // A block cleared here earlier left its overlay shrunk to 0, which would hide the preview.
        overlay.setScale(1);
        overlay.setOpacity(previewOpacity);
        overlay.setColor(HexBlockPuzzle::colors[puzzle_.tray()[selectedSlot].color]);
        cells[id].gloss->setVisible(false);
    }
}

// Blanks every candidate cell, so the list must hold previews only and no block that has been
// laid.
void Mode111::clearPreview() {
    for (int id : candidates)
        cells[id].overlay->setOpacity(0);
    candidates.clear();
}

void Mode111::onTouchEnded(const Touch&) {
    if (selectedSlot < 0)
        return;
    if (!candidates.empty())
        return placeShape();
    putBack();
}

// A cancelled touch never places the shape, even while a preview is showing.
void Mode111::onTouchCancelled(const Touch&) {
    if (selectedSlot >= 0)
        putBack();
}

// Reverses the changes made on pick-up. The slot is forgotten last, because the steps before it
// still need it.
void Mode111::putBack() {
    clearPreview();
    Node& node = *tray[selectedSlot].node;
    node.setScale(trayScale);
    for (Sprite* cell : tray[selectedSlot].cells)
        cell->setScale(1);
    node.setZ(trayZ);
    node.run(act::moveTo(returnSeconds, slotPosition(selectedSlot)));
    busy = false;
    selectedSlot = -1;
}

void Mode111::placeShape() {
    const int slot = selectedSlot;
    // Empties the candidates, so that the next clearPreview cannot blank the blocks laid here.
    const std::vector<int> placed = std::exchange(candidates, {});
    const HexBlockPuzzle::Placement placement = puzzle_.place(slot, placed);
    for (int id : placed) {
        Sprite& overlay = *cells[id].overlay;
        overlay.stopAllActions();
        overlay.setColor(HexBlockPuzzle::colors[puzzle_.colorIndexAt(id)]);
        overlay.setOpacity(255);
        overlay.setScale(heldCellScale);
        overlay.run(act::scaleTo(settleSeconds, 1));
        cells[id].gloss->setVisible(true);
    }
    for (const HexBlockPuzzle::Cleared& cleared : placement.cleared) {
        Sprite& overlay = *cells[cleared.cell].overlay;
        // A cell can be filled and cleared in the same move; without this its settling to full
        // size would run against the shrinking.
        overlay.stopAllActions();
        overlay.setScale(1);
        overlay.run(act::after(cleared.delay, act::scaleTo(shrinkSeconds, 0)));
    }
    // The label keeps the old score until the end of the move.
    score += placement.points;
    tray[slot].node->remove();
    // The shapes behind the gap move down one index, which is the order refreshMove expects.
    tray.erase(tray.begin() + slot);
    refreshMove(slot);
    // Leaves the blocks time to settle and shrink before the move is judged; new touches are
    // refused until then.
    scheduleOnce(&Mode111::finish, finishDelay);
}

// Called with two shapes left. Taking slot 0 moves both, taking slot 1 moves only the one that was
// last, and taking slot 2 moves none. The new shape always fills the last slot and is read from
// the puzzle's tray.
void Mode111::refreshMove(int slot) {
    if (slot == 0)
        for (int next = 0; next < std::ssize(tray); ++next)
            tray[next].node->run(act::moveTo(trayMoveSeconds, slotPosition(next)));
    else if (slot == 1)
        tray[1].node->run(act::moveTo(trayMoveSeconds, slotPosition(1)));
    const int last = HexBlockPuzzle::traySize - 1;
    tray.push_back(makeShape(puzzle_.tray()[last], Vec2{winSize.width, 0} + newShapeFrom));
    tray.back().node->run(act::moveTo(slot == 0 ? trayMoveSeconds : newShapeSeconds, slotPosition(last)));
}

// The end of a move, and of the game

void Mode111::finish() {
    scoreLabel->setNumber(score);
    // A true answer means that play goes on. Otherwise busy stays set, so no shape can be picked
    // up while the end is prepared.
    if (puzzle_.judgmentOutcome()) {
        selectedSlot = -1;
        busy = false;
        return;
    }
    musicManager->overSound();
    CameraShockBig(shakeStrength);
    scheduleOnce(&Mode111::offerOrEnd, offerDelay);
}

void Mode111::offerOrEnd() {
    // The continue is priced as every game without a record of its own is.
    if (claimRelive())
        return reliveOut();
    endBanner::show(*this, endWords::noMovesLeft, [this] { GameOver(); });
}

// Throws away the whole tray and builds it again from what the puzzle holds after its
// resurrection; the board's sprites are left as they are.
void Mode111::funcOK() {
    for (Shape& shape : tray)
        shape.node->remove();
    tray.clear();
    puzzle_.resurrection();
    for (int slot = 0; slot < HexBlockPuzzle::traySize; ++slot) {
        // Each shape starts one window width to the right of its slot, and the move by the same
        // width brings it exactly into place.
        tray.push_back(makeShape(puzzle_.tray()[slot], slotPosition(slot) + Vec2{winSize.width, 0}));
        tray.back().node->run(act::moveBy(trayMoveSeconds, {-winSize.width, 0}));
    }
    selectedSlot = -1;
    busy = false;
}

void Mode111::GameOver() {
    if (helpPanel)
        helpPanel->setVisible(false);
    GameOverShow(earnedDiamonds(), true, false);
}

// The label is brought up to date even when the reset is refused during a move. The save is
// cleared before the new game opens, since that game restores itself from the settings.
void Mode111::resetGame() {
    scoreLabel->setNumber(score);
    if (busy)
        return;
    HexBlockPuzzle::clearSaved(settings());
    resetPending = true;
    goToGame(gameID, modeID, Slide::none);
}

// Stores the game so that Wbody can pick it up again, and refuses while a shape is held or a move
// is still being judged.
void Mode111::backToModeSelect() {
    if (busy)
        return;
    puzzle_.save(settings());
    ModeBaseData::GetInstance().removeRes();
    musicManager->playMusicRandom();
    BackButton::leaveTo(Screen::modeBrowser);
}

// The bot

Move Mode111::dragTo(int slot, int anchor) const {
    const Vec2 from = tray[slot].node->position();
    const int kind = puzzle_.tray()[slot].kind;
    // Works back from the target: the held node sits at finger plus lift and its first cell at the
    // first offset from there. With a zero offset and a lift of (0, 170), a cell at (320, 600)
    // needs the finger at (320, 430).
    const Vec2 finger = cellPosition(anchor) - HexBlockPuzzle::shape(kind).offsets.front() - lift(kind);
    return {.points = {from}, .swipe = finger - from};
}

// Tries each shape on each cell and keeps the best, the earliest found winning a tie. Normally
// points count ten times as much as contact; with fill set, a drop that clears loses 1000, so the
// board fills up.
std::optional<std::pair<int, int>> Mode111::chooseDrop(bool fill) const {
    std::optional<std::pair<int, int>> chosen;
    int chosenWorth = 0;
    for (int slot = 0; slot < std::ssize(tray); ++slot)
        for (int anchor = 0; anchor < HexBlockPuzzle::cellCount; ++anchor) {
            const std::vector<int> laid = puzzle_.cellsAt(slot, anchor);
            if (laid.empty())
                continue;
            // More points than cells laid is taken as the sign that the drop clears something.
            const bool clears = puzzle_.pointsFor(laid) > std::ssize(laid);
            int touching = 0;
            for (int id : laid)
                for (int direction = 0; direction < 6; ++direction) {
                    const int next = HexBlockPuzzle::neighbour(id, direction);
                    // Counts the sides that meet the board's edge or a block already there, which
                    // favours snug drops; sides between the shape's own cells are not counted.
                    touching += next < 0 || puzzle_.isOccupied(next);
                }
            const int worth = fill ? (clears ? -1000 : 0) + touching : puzzle_.pointsFor(laid) * 10 + touching;
            // The first drop is taken whatever its worth, since with fill set it may be negative
            // and would never beat the starting 0.
            if (!chosen || worth > chosenWorth) {
                chosen = std::pair{slot, anchor};
                chosenWorth = worth;
            }
        }
    return chosen;
}

Move Mode111::chooseMove() const {
    if (busy || reliveOffered)
        return {};
    const auto drop = chooseDrop(false);
    return drop ? dragTo(drop->first, drop->second) : Move{};
}

// Plays towards a full board, clearing only when every possible drop clears.
Move Mode111::fillingMove() const {
    if (busy || reliveOffered)
        return {};
    const auto drop = chooseDrop(true);
    return drop ? dragTo(drop->first, drop->second) : Move{};
}

} // namespace nivaro
