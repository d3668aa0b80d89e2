/*
 * Carries a tile board from its building through hits and losses to a continue. Wbody lays out the
 * field, the lines, the first rows and the flash tile, and RealStart follows once the thanks panel
 * is done with. Each touch is turned into a board point and handed to the game's own judgeTouch.
 * From there hit marks the tile, scores and starts the run, while wrongTap and loseOnTrap meet in
 * lose, which passes the loss on to RunCourse. The handles for the hints, the sprung trap and its
 * line live from one of these steps to a later one, which clears them away.
 */
#include "game/modes/tilelane/TileMode.h"

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/HelpPanel.h"
#include "game/modes/framework/ScorePop.h"

namespace nivaro {
namespace {

constexpr int overBoardZ = 6;
constexpr int startWordTag = 22;

} // namespace

// Up to six lanes give full size and ten or more give 0.6. The clamp keeps the index inside the
// array: 8 lanes give index 2, so 0.7.
float hintScaleFor(int lanes) {
    constexpr std::array fromSixLanes{1.0f, 0.8f, 0.7f, 0.65f, 0.6f};
    return fromSixLanes[std::clamp(lanes, 6, 10) - 6];
}

// Building

void TileMode::Wbody() {
    readBest();
    field = {boardParent(), {winSize, board.lanes, board.lanes, board.axis}};
    if (board.isTurned)
        turnOver();
    // Comes before CreateTiles, where addRow may already ask colorManage for a colour.
    colorManage->getTileColors();
    addLines();
    CreateTiles();
    // The flash tile is a child of the board but not one of the field's pieces, so scrolling and
    // clear() leave it alone. Until a touch finds a cell it keeps this place, one row above the
    // edge.
    flashTile =
        &field.parent().add<ColorLayer>({.at = field.grid.corner(0, field.grid.rowLength()), .z = 1, .visible = false},
                                        colors::wrongTap, field.grid.cell());
    if (board.scoreDisplay == ScoreDisplay::whileUnderWay)
        whileUnderWay(&TileMode::updateNums);
    setTouchMode(board.touchMode);
    ThanksPanel::showOnce(*this, thanks, [this] { RealStart(); });
}

void TileMode::CreateTiles() {
    // The first row lies just above the start band. With four lanes and the default rules the rows
    // run from 1 to 6, as firstRows() is 4 + 2.
    Tile& first = addRow(field.grid.rowDistance(board.startBandRow + 1));
    for (int row = 2; row <= firstRows(); ++row)
        addRow(field.grid.rowDistance(board.startBandRow + row));
    addStartBand();
    showStartHint(first);
}

void TileMode::rebuildBoard() {
    // Read before halt() and put back after it, so that a rebuild leaves the taking of touches as
    // it was.
    const bool tookTouches = isTouchEnabled();
    halt();
    setTouchEnabled(tookTouches);
    halted = started = resumePending = false;
    // Has to be zero before CreateTiles, because addRow numbers the rows from it and
    // isOfFirstBoard compares those numbers with firstRows().
    rowsMade = 0;
    removeFingerHint();
    flashTile->setVisible(false);
    field.clear();
    CreateTiles();
}

Tile& TileMode::addRow(float distance) {
    ++rowsMade;
    const std::vector<int> lanes = pickLanes();
    std::vector<int> order = lanes;
    // The older piece wins a touch that reaches two, and on the first board that is the one further left.
    if (rowsMade <= firstRows())
        std::ranges::sort(order);

    // Filled by the place in `lanes`, not by the order of making, so front() is the leading tile
    // either way. Lanes {3, 1} on the first board are made as 1, then 3; the tile in lane 3 still
    // has index 0, leads the row and gets the higher z.
    std::vector<Tile*> row(lanes.size());
    for (const int lane : order) {
        const auto index = std::ranges::find(lanes, lane) - lanes.begin();
        const Color color = board.rowColors.empty() ? nextTileColor() : board.rowColors[index];
        Tile& tile = field.addTile(lane, distance, color, tiles::waiting, index == 0 ? 1 : 0);
        tile.row = rowsMade;
        tile.leadsRow = index == 0;
        dress(tile);
        addSkin(tile);
        onTileMade(tile);
        row[index] = &tile;
    }
    return *row.front();
}

// Without row colours this gives one lane, with three of them three different lanes. It draws
// until it has enough unused lanes, so there must not be more colours than lanes.
std::vector<int> TileMode::pickLanes() {
    std::vector<int> lanes;
    while (lanes.empty() || lanes.size() < board.rowColors.size())
        if (const int lane = getRandomNumber(0, field.grid.lanes); std::ranges::count(lanes, lane) == 0)
            lanes.push_back(lane);
    return lanes;
}

Color TileMode::nextTileColor() {
    return colorManage->nextTileColor();
}

void TileMode::addSkin(Tile& tile) {
    if (board.hasSkins)
        tile.addSkin(field.grid.pictureScale(), board.isTurned ? 180 : 0);
}

void TileMode::showStartHint(Tile& first) {
    Place place{.at = first.centre(), .z = overBoardZ, .scale = board.hintScale, .rotation = upright()};
    const bool isTileTooSmall = board.startHint == StartHint::fingerOnTile && field.grid.pictureScale() < 1;
    switch (isTileTooSmall ? StartHint::fingerOverBoard : board.startHint) {
    case StartHint::fingerOnTile:
        // Here the finger becomes a child of the tile, so its place is in the tile's own
        // coordinates; the other hints use those of the board.
        place.at = first.size().centre();
        place.z = 1;
        createStartTipAni(first, place);
        break;
    case StartHint::fingerOverBoard:
        createStartTipAni(field.parent(), place);
        break;
    case StartHint::word:
        place.z = 10;
        place.tag = startWordTag;
        startWord = addInvitation(field.parent(), place, {"Start", 50}, {"开始", 50});
        break;
    case StartHint::none:
        break;
    }
}

// Playing

Vec2 TileMode::tapPointOf(const Tile& tile) const {
    return field.parent().toWorld(tile.centre());
}

bool TileMode::onTouchBegan(const Touch& touch) {
    // A single touch passes as a list of one, so both ways of taking touches share one path.
    onTouchesBegan({touch});
    return true;
}

void TileMode::onTouchesBegan(const Touches& touches) {
    // A touch that sets a continued game going also removes the finger's stand, and is then judged
    // like any other.
    if (resumeOnTouch())
        hintStand.discard();
    gameRunCount();
    for (const Touch& touch : touches)
        judgeTouch(field.parent().toLocal(touch.location));
}

void TileMode::hit(Tile& tile, const Tile* aimedAt) {
    markTapped(tile);
    Moved();
    markNewBestOn(aimedAt ? *aimedAt : tile);
}

void TileMode::markTapped(Tile& tile) {
    tile.setState(tiles::tapped);
    tile.setOpacity(board.tappedOpacity);
    if (board.stripsTapped)
        tile.removeAllChildren();
    else
        tile.removeSkin();
}

void TileMode::Moved() {
    playSound();
    countHit();
    start();
}

void TileMode::countHit() {
    ++score;
    // In the whileUnderWay display the label is left to the updateNums that Wbody set up.
    if (board.scoreDisplay == ScoreDisplay::plain || board.scoreDisplay == ScoreDisplay::popping)
        updateNums();
    if (board.scoreDisplay == ScoreDisplay::popping)
        scoreLabel->run(pop::score());
}

void TileMode::updateNums() {
    scoreLabel->setNumber(score);
}

void TileMode::playSound() {
    // With 5 frames per note and a note at frame 100, hits at 101 to 104 are silent and one at 105
    // sounds. Silent hits do not move lastNoteFrame, so fast tapping cannot put off the next note
    // for ever.
    if (lastNoteFrame && director().frame() - *lastNoteFrame < board.framesPerNote)
        return;
    lastNoteFrame = director().frame();
    musicManager->autoPlayMusic();
}

void TileMode::markNewBestOn(const Tile& tile) {
    if (!isNewBestDue() || board.bestMarker == BestMarker::none)
        return;
    if (board.bestMarker == BestMarker::inwards)
        return markNewBest(tile.centre());
    const bool hasRoomAbove = toWorld(tile.centre()).y <= 0.75f * winSize.height;
    // The marker flies up the window if the tile is in its lower three quarters, else down. On a
    // turned board a positive rise points down the window, so the sign flips.
    const float rise = hasRoomAbove != isTurned() ? 200 : -200;
    beyondBestDiy(tile.centre(), *this, tile.centre() + Vec2{0, rise}, upright());
}

void TileMode::onFirstMove() {
    startWord.discard();
    removeFingerHint();
}

// On a board 1000 long, a tile counts during a run once its near edge is less than 300 from the
// edge where rows leave.
bool TileMode::isWithinReach(const Tile& tile) const {
    // Like a person, it lets a moving tile come down the board.
    return !isUnderWay() || field.distanceOf(tile) < 0.3f * field.grid.along(field.grid.area);
}

Tile* TileMode::nextTile() const {
    const auto isInWindow = [&](const Tile& tile) { return Rect{{}, windowSize()}.contains(tapPointOf(tile)); };
    Tile* tile = field.lowestDue();
    if (!isTouchEnabled())
        return nullptr;
    if (!tile || !isInWindow(*tile))
        // With nothing to play in sight, a touch on a finished tile sets a continued game going.
        return resumePending
                   ? field.lowest([&](const Tile& done) { return done.is(tiles::tapped) && isInWindow(done); })
                   : nullptr;
    return isWithinReach(*tile) ? tile : nullptr;
}

Move TileMode::chooseMove() const {
    const Tile* tile = nextTile();
    return tile ? Move{{tapPointOf(*tile)}} : Move{};
}

// Losing

void TileMode::wrongTap(Vec2 point) {
    // onTouchesBegan goes on through all its touches, so another wrong one can arrive when the
    // game has already halted.
    if (halted)
        return;
    const Grid& grid = field.grid;
    const Rect cell =
        flashCellAt(point).value_or(Rect{grid.corner(grid.laneAt(point), field.distanceOf(*flashTile)), grid.cell()});
    flashTile->setPosition(cell.origin());
    flashTile->setSize(cell.size());
    flashTile->setVisible(true);
    lose(*flashTile, Loss::wrongTap, loss.delayAfterWrongTap);
}

void TileMode::lose(Node& blinker, Loss cause, float delay) {
    if (halted)
        return;
    // Only a wrong tap has a blink of its own; other causes take the default of 8 times in 1.2
    // seconds.
    const Blink blink = cause == Loss::wrongTap ? loss.wrongTapBlink : Blink{};
    // The continue screen waits for the blink, the result for the game's own delay.
    RunCourse::lose(cause, delay, blink.seconds);
    blinker.run(act::blink(blink.seconds, blink.times));
}

void TileMode::onLoss(Loss cause) {
    if (cause != Loss::missedTile || !loss.missIsSilent)
        musicManager->overSound();
}

void TileMode::loseOnTrap(Tile& trap, float delay) {
    if (halted)
        return;
    sprungTrap = trap;
    // Taken off the trap before the blink starts, since as its child the line would vanish with
    // it. bilnkOver reverses this after a continue.
    pinnedLine = field.pinRowLine(trap);
    lose(trap, Loss::trap, delay);
}

bool TileMode::hasTargetInSight(float beyondWindow) const {
    // Starts at 0, so a target that has begun to cross the edge no longer counts.
    return !field.targetsBetween(0, field.grid.along(winSize) + beyondWindow).empty();
}

void TileMode::onFinalLoss(Loss cause) {
    if ((cause == Loss::missedTile && loss.missHidesScore) || (cause == Loss::wrongTap && loss.wrongTapHidesScore))
        hideScore();
}

// Continuing

void TileMode::funcOK() {
    flashTile->setVisible(false);
    bilnkOver();
    RunCourse::funcOK();
}

void TileMode::bilnkOver() {
    // The trap gets its line back only if both handles still hold something; the pinned line goes
    // in either case.
    if (pinnedLine && sprungTrap)
        field.addRowLine(*sprungTrap);
    pinnedLine.discard();
}

void TileMode::showResumeHint(Node& next) {
    // The cast relies on `next` being the tile that prepareResume answered. The stand is a bare
    // node at its tap point, converted from the window to this node's coordinates.
    if (board.resumeHintOverBoard)
        hintStand = add<Node>({.at = toLocal(tapPointOf(static_cast<const Tile&>(next))), .z = overBoardZ});
    fengerStartAct(hintStand ? *hintStand : next, upright(), board.hintScale);
}

// Turned boards

bool TileMode::isTurned() const {
    return static_cast<int>(rotation()) % 360 != 0;
}

void TileMode::turnOver() {
    setRotation(180);
    // A theme's scenery stays upright.
    background->parent()->setRotation(180);
    placeScore(true);
    if (helpPanel) {
        helpPanel->setRotation(180);
        helpPanel->setY(winSize.height / 4 - helpPanel->height() / 2);
    }
}

void TileMode::placeScore(bool turned) {
    // A node is moved only if its rotation disagrees with `turned`, so a second call with the same
    // value does not mirror it back.
    for (Node* node : std::initializer_list<Node*>{scoreLabel, scoreBg})
        if (turned != (node->rotation() != 0)) {
            // Mirrors through the middle of the window: in one of 640 by 1136, (320, 1000) becomes
            // (320, 136), which the turned game shows at the usual place.
            node->setPosition(winSize.at({1, 1}) - node->position());
            node->setRotation(turned ? 180 : 0);
        }
}

} // namespace nivaro
