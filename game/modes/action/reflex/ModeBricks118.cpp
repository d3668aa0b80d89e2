/*
 * Runs a game in which a stack of four-column rows sinks while the player sends single bricks up
 * the columns to close the gaps. A touch queues a brick; playStep then sinks the stack, adds a row
 * on top where needed, clears or cracks the lowest row if it is full, and sends off the first
 * queued brick. The list `rows` runs from the lowest row to the highest, and its front decides
 * clearing and loss. Filled rows add energy, which at higher levels turns a brick that finds no
 * gap into a blast.
 */
#include "game/modes/action/reflex/ModeBricks118.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/shell/Fonts.h"

#include <fmt/core.h>

#include <cmath>

namespace nivaro {
namespace {

constexpr int rowsAtLeast = 10;
constexpr int firstRows = 5;
constexpr int overlayTag = 10;
constexpr float sweepSeconds = 0.8f;
constexpr float startSpeed = 180;
/// Seconds in which a continued game's sinking climbs back to its old speed.
constexpr float rampSeconds = 10;
constexpr float pullLine = 0.7f;
constexpr Size candleSize{255, 12};
constexpr const char* burstFile = "image/BrickStone112Res/Nivaro5_dazhuankuai_zha.plist";

Size rowSize() {
    const Size window = windowSize();
    return {window.width, window.height / 12};
}

// Two points short each way, which leaves a seam between bricks; addTiles sets them one point in,
// so the seam is shared by both sides of a column.
Size brickSize() {
    return {rowSize().width / 4 - 2, rowSize().height - 2};
}

} // namespace

// The rules of the rows

BrickRows::Kind BrickRows::drawnKind(int score, int draw, bool even) {
    // The caller draws from 1 to 20. From 200 to 299 points a draw of 1 gives stone or ice, as
    // `even` decides; from 300 on, 1 gives ice and 2 gives stone.
    if (score < 100)
        return plain;
    if (score < 200)
        return draw == 1 ? ice : plain;
    if (score < 300)
        return draw == 1 ? (even ? stone : ice) : plain;
    return draw == 1 ? ice : draw == 2 ? stone : plain;
}

BrickRows::Row BrickRows::make(Kind kind, int gap) {
    if (previousKind == ice || previousKind == stone || previousKind == afterStone) {
        // One plain row follows ice and two follow stone, each with a gap of its own.
        kind = plain;
        if (gap == previousGap)
            gap = next(gap);
    } else if (gap == previousGap) {
        // Counted over the whole game: every third repeat of a gap moves it on.
        if (++gapRepeats > 2) {
            gapRepeats = 0;
            gap = next(gap);
        } else if (kind == ice)
            gap = next(gap);
    }
    previousGap = gap;
    // After stone the plain row is remembered as afterStone, which forces a second plain row; that
    // one is remembered as plain, and the row after it is free again. The row returned is plain
    // both times.
    previousKind = previousKind == stone ? afterStone : kind;
    return {kind, gap};
}

bool BrickEnergy::add() {
    // Counting from 0, the call that reaches `full` still answers false, so the bar can be seen
    // full; the next call raises the level and starts again at 0. A level thus takes `full` + 1
    // calls.
    if (++count <= full)
        return false;
    count = 0;
    ++level;
    return true;
}

// A row

ModeBricksTileNode::ModeBricksTileNode(Color color, int gap, BrickRows::Kind generated) {
    addTiles(color);
    const char* overlay = nullptr;
    if (generated == BrickRows::ice) {
        kind = ice, stages = 2, overlay = "image/universal/IceBlock.png";
    } else if (generated == BrickRows::stone) {
        kind = stone, stages = 3, overlay = "image/ModeStoney35/stoneBlock.jpg";
    }
    for (int column = 0; column < 4; ++column) {
        ModeBricksTile& tile = *tiles[column];
        if (column == gap)
            tile.setVisible(false);
        else
            filled.push_back(column);
        if (!overlay)
            continue;
        // The hidden tile of the gap gets its cover too, so that it looks like its neighbours once
        // it is shown.
        auto& cover = tile.add<Sprite>({.at = tile.size().centre(), .tag = overlayTag}, overlay);
        cover.setScale(tile.width() / cover.width(), tile.height() / cover.height());
    }
}

ModeBricksTileNode::ModeBricksTileNode(Color color, int column, float delay) {
    addTiles(color);
    for (ModeBricksTile* tile : tiles)
        tile->setVisible(false);
    // The column counts as filled at once although its tile shows only after the brick's flight,
    // so the next brick already reckons with this row.
    filled = {column};
    tiles[column]->run(act::sequence(act::delay(delay), act::show()));
}

void ModeBricksTileNode::addTiles(Color color) {
    const float columnWidth = rowSize().width / 4;
    for (int column = 0; column < 4; ++column)
        tiles[column] = &add<ModeBricksTile>({.at = {column * columnWidth + 1, 0}}, color, brickSize());
}

void ModeBricksTileNode::showTile(int column, float delay) {
    // The stage goes as the brick sets off, whereas outside the ice case below the column joins
    // `filled` only when the brick arrives.
    --stages;
    lastShown = column;
    if (kind == ice && stages == 1) {
        // This fill only cracks the ice: the gap stays open.
        filled.push_back(column);
        return;
    }
    tiles[column]->run(
        act::sequence(act::delay(delay), act::show(), act::call([this, column](Node&) { filled.push_back(column); })));
}

void ModeBricksTileNode::fillAll() {
    for (ModeBricksTile* tile : tiles)
        tile->setVisible(true);
    filled = {0, 1, 2, 3};
}

// Building

int ModeBricks118::columnOf(float x, float width) {
    // A column includes its right edge: in a width of 400, 100 is still column 0 and 101 is column
    // 1. Anything beyond 300 is column 3.
    if (x <= width / 4)
        return 0;
    if (x <= width / 2)
        return 1;
    return x <= 3 * width / 4 ? 2 : 3;
}

float ModeBricks118::worldY(const ModeBricksTileNode& row) const {
    return stack->y() + row.y();
}

void ModeBricks118::buildBoard() {
    tileColor = colorManage->currentTileColor;
    stack = &add<Node>();
    // Comes after the colour and the stack are set, because it builds the first rows out of them.
    infoGame();
    helpFinger =
        &addFingerHint(*this, {.at = winSize.centre(), .z = 9},
                       {{{"Tap or Sweep to Fill in Gaps", 28}, {"滑动屏幕 填补空白", 34}, {}}}, fonts::title());
    musicManager->autoPlayMusic();
    addCandleProgress();
    setTouchMode(TouchMode::AllAtOnce);
    whileUnderWay(&ModeBricks118::playStep);
    schedule(&ModeBricks118::rushScore, 0.1f);
    schedule(&ModeBricks118::cherkCenterNodePos, 0.2f);
}

void ModeBricks118::infoGame() {
    // Play opens as a sweep, so bricks sent in its first 0.8 seconds fill several rows even if the
    // finger hasn't moved.
    sweeping = true;
    sweepTimer = sweepSeconds;
    energy = {};
    generator = {};
    fall = startSpeed;
    rampTime = 0;
    // Zeroed before the rows are made, since their kind depends on the score: the five opening
    // rows are plain.
    score = 0;
    for (int row = 0; row < firstRows; ++row)
        addNewTiles();
}

void ModeBricks118::addCandleProgress() {
    scoreBg->setVisible(false);
    const Vec2 at{20, winSize.height - 26};
    auto& back =
        add<Sprite>({.at = at, .anchor = {0, 0.5f}, .z = 7, .opacity = 230}, "image/universal/numBgCandle.png");
    energyBarSprite = &add<Sprite>({.at = at, .anchor = {0, 0.5f}, .z = 8}, "image/universal/numBgCandle2.png");
    refreshCandle(0);
    multiplierLabel = &back.add<Label>({.at = {back.width() / 2, -30}, .z = 10}, "1x", fonts::body, 40);
    multiplierLabel->setTextColor(colors::red);
}

void ModeBricks118::addNewTiles() {
    const int gap = randomInt(0, 3);
    const int draw = randomInt(1, 20);
    const BrickRows::Row made = generator.make(BrickRows::drawnKind(score, draw, rand31() % 2 == 0), gap);
    auto& row = stack->add<ModeBricksTileNode>({}, tileColor, made.gap, made.kind);
    // With no row left the new one comes in at the height where the game began, wherever the stack has sunk to.
    row.setPosition(rows.empty() ? Vec2{0, 7.5f * rowSize().height - stack->y()}
                                 : rows.back()->position() + Vec2{0, rowSize().height});
    rows.push_back(&row);
}

// Touches

void ModeBricks118::onTouchesBegan(const Touches& touches) {
    if (!started) {
        start();
        fadeFingerHint(*helpFinger);
    }
    for (const Touch& touch : touches)
        TilesUp(touch.location.x);
}

void ModeBricks118::onTouchesMoved(const Touches&) {
    // Read when a brick leaves the queue, not when it is touched off: a movement makes a sweep of
    // the bricks sent during the next 0.8 seconds of play.
    sweeping = true;
    sweepTimer = sweepSeconds;
}

void ModeBricks118::TilesUp(float x) {
    const int column = columnOf(x, winSize.width);
    // One brick a column at a time. The flag drops here and rises again on landing, so a gap that
    // is about to be filled can't be filled a second time.
    if (!columnReady[column])
        return;
    auto& brick =
        add<ModeBricksTile>({.at = {column * winSize.width / 4 + 1, -winSize.height / 4}}, tileColor, brickSize());
    brick.column = column;
    launchQueue.push_back(&brick);
    columnReady[column] = false;
}

// Play

void ModeBricks118::playStep(float dt) {
    stack->setY(stack->y() - fall * dt);
    // Adds at most one row a frame, so after a blast the stack grows back over the following
    // frames.
    if (rows.size() < rowsAtLeast || worldY(*rows.back()) < winSize.height)
        addNewTiles();
    // Comes before the queue is served, so a full lowest row is dealt with before the next brick
    // picks its target.
    deleteTiles();
    tilesColNode();
    if (rows.empty())
        return;
    // A row's position is its lower edge, so the game is lost once the lowest row has sunk wholly
    // below the window.
    if (worldY(*rows.front()) < -rowSize().height) {
        CameraShockBig(2.5f);
        return lose(Loss::fall, 0.5f);
    }
    sweepTimer -= dt;
    if (sweepTimer < 0)
        sweeping = false;
    if (rampTime > 0) {
        rampTime -= dt;
        // With a target of 350 the speed gains 20 a second and climbs from 180 to 350 in 8.5
        // seconds, after which this test stops it even though rampTime still runs. Points scored
        // meanwhile add to it as well.
        if (fall < targetSpeed)
            fall += (targetSpeed - 150) / 10 * dt;
    }
}

// Sends off the first queued brick, at most one a frame. The brick flies to the underside of the
// lowest row that holds its column, and the rows beneath that one are where it can fill gaps.
// Where no row holds the column, the brick stays at the head of the queue, and those behind it
// wait too.
void ModeBricks118::tilesColNode() {
    if (launchQueue.empty() || rows.empty())
        return;
    ModeBricksTile& brick = *launchQueue.front();
    const int column = brick.column;
    const auto blocking =
        std::ranges::find_if(rows, [column](const ModeBricksTileNode* row) { return row->holds(column); });
    if (blocking == rows.end())
        return;
    launchQueue.erase(launchQueue.begin());
    const float top = worldY(**blocking);
    const Vec2 target{brick.x(), top - brick.height()};
    // The brick covers eight window heights a second: from a quarter below the window to three
    // quarters up it is one height, or 0.125 seconds. The lower bound of 0 covers a target already
    // beneath the brick.
    const float seconds = std::max(0.0f, (top - brick.y()) / (8 * winSize.height));
    if (blocking == rows.begin()) {
        if (energy.level > 1) {
            brick.run(act::sequence(act::moveTo(seconds, target), [this, &brick] {
                columnReady[brick.column] = true;
                // The level is read on landing and before cutEnergy touches it; level 2 blasts
                // away four rows.
                bombTile(energy.level + 2);
                brick.remove();
                cutEnergy();
                rushEnergyLab();
            }));
            return;
        }
        // The stack grows downwards by a row of this one brick.
        ModeBricksTileNode& lowest = *rows.front();
        auto& row = stack->add<ModeBricksTileNode>({.z = lowest.z() - 1}, tileColor, column, seconds);
        row.setPosition(lowest.position() - Vec2{0, rowSize().height});
        // Listed before the brick lands, so the new row is the lowest one from now on for
        // clearing, loss and the next brick.
        rows.insert(rows.begin(), &row);
        brick.run(act::sequence(act::moveTo(seconds, target), [this, &brick] { land(brick, true); }));
        return;
    }
    // If the blocking row is the fourth from below, a sweep fills the gap in all three rows under
    // it, a plain tap only in the third.
    if (sweeping)
        for (auto row = rows.begin(); row != blocking; ++row)
            (*row)->showTile(column, seconds);
    else
        (*std::prev(blocking))->showTile(column, seconds);
    brick.run(act::sequence(act::moveTo(seconds, target), [this, &brick] { land(brick, false); }));
}

void ModeBricks118::land(ModeBricksTile& brick, bool madeRow) {
    columnReady[brick.column] = true;
    // A brick that found no gap costs the energy gathered; one that filled a gap leaves it alone.
    if (madeRow) {
        cutEnergy();
        rushEnergyLab();
    }
    brick.remove();
}

void ModeBricks118::deleteTiles() {
    // Only the lowest row is looked at, so a full row higher up waits its turn. The size counts
    // entries, which is why a column must not stand in `filled` twice.
    if (rows.empty() || rows.front()->filled.size() != 4)
        return;
    ModeBricksTileNode& lowest = *rows.front();
    if (best != 0 && score > best && !newBestShown)
        beyondBest({winSize.width / 2, worldY(lowest)}, *this, false);
    // A crack adds energy just as a clearing does; rows taken by a blast go straight to clearRow
    // and add none.
    addEnergy();
    if (lowest.kind == ModeBricksTileNode::ice && lowest.stages == 1) {
        pointScored();
        // The ice breaks; the gap, whose brick never showed, stays open.
        lowest.filled.pop_back();
        return crack(lowest, "bombParticleIce.plist", nullptr);
    }
    // Stone takes three fills: the stages fall to 2 and the cover is exchanged, to 1 and the cover
    // goes, then to 0, which passes this test and clears the row. Either crack reopens the column
    // filled last.
    if (lowest.kind == ModeBricksTileNode::stone && (lowest.stages == 2 || lowest.stages == 1)) {
        pointScored();
        const int reopened = lowest.filled.back();
        lowest.filled.pop_back();
        for (int column = 0; column < 4; ++column)
            lowest.tiles[column]->setVisible(column != reopened);
        return crack(lowest, "image/ModeStoney35/bombParticleStone.plist",
                     lowest.stages == 2 ? "image/ModeStoney35/stoneBlock2.png" : nullptr);
    }
    const bool wasStone = lowest.kind == ModeBricksTileNode::stone;
    // Leaves the list first, so play goes on with the next row while this one shrinks. The list
    // holds pointers, and the node lives on until clearRow's action removes it.
    rows.erase(rows.begin());
    clearRow(lowest);
    musicManager->autoPlayMusic();
    centerNodeUp();
    // The row above a cleared stone is filled up as a bonus, and deleteTiles takes it out on a
    // later frame without a brick.
    if (wasStone && !rows.empty())
        rows.front()->fillAll();
}

void ModeBricks118::crack(ModeBricksTileNode& row, const char* particles, const char* overlay) {
    for (ModeBricksTile* tile : row.tiles) {
        // The old cover goes before a new one comes under the same tag, by which the next crack
        // finds it. A null overlay leaves the tiles bare.
        if (Node* cover = tile->child(overlayTag))
            cover->remove();
        if (overlay) {
            auto& cover = tile->add<Sprite>({.at = tile->size().centre(), .tag = overlayTag}, overlay);
            cover.setScale(tile->width() / cover.width(), tile->height() / cover.height());
        }
        row.add<ParticleSystem>({.at = tile->position() + tile->size().centre(), .z = tile->z() + 10, .scale = 2},
                                particles);
    }
}

void ModeBricks118::clearRow(ModeBricksTileNode& row) {
    pointScored();
    for (ModeBricksTile* tile : row.tiles) {
        tile->run(act::scaleTo(0.2f, 0.1f));
        // A blast can take a row whose gap is still open, and the hidden tile there gives no
        // burst.
        if (tile->isVisible())
            bombEffect(toLocal(tile->worldBox().centre()));
    }
    row.run(act::sequence(act::delay(0.2f), act::removeSelf()));
}

void ModeBricks118::bombTile(int n) {
    // Stops early when the rows run out. Ice and stone go in one stroke here, whatever stages they
    // have left, for one point a row.
    for (int blast = 0; blast < n && !rows.empty(); ++blast) {
        musicManager->autoPlayMusic();
        ModeBricksTileNode& lowest = *rows.front();
        rows.erase(rows.begin());
        clearRow(lowest);
    }
}

void ModeBricks118::bombEffect(Vec2 at) {
    add<ParticleSystem>({.at = at, .z = 9}, burstFile, ParticleOptions{.color = tileColor});
}

void ModeBricks118::pointScored() {
    ++score;
    // Speed grows with the score: starting from 180, a hundred points bring it to 280.
    ++fall;
}

void ModeBricks118::centerNodeUp() {
    stack->run(act::bounceOut(act::moveBy(0.1f, {0, 30})));
}

void ModeBricks118::cherkCenterNodePos() {
    if (rows.empty())
        return;
    const float lowest = worldY(*rows.front());
    const float line = pullLine * winSize.height;
    // In a window 1000 high the line is at 700, so a lowest row at 850 brings the stack down by
    // 150. This shortens the wait after the bottom rows have been cleared quickly.
    if (lowest > line)
        stack->run(act::sineOut(act::moveTo(0.2f, {0, stack->y() - std::abs(lowest - line)})));
}

// Energy and score

void ModeBricks118::addEnergy() {
    if (energy.add())
        rushEnergyLab();
    refreshCandle(static_cast<float>(energy.count) / BrickEnergy::full);
}

void ModeBricks118::cutEnergy() {
    energy.cut();
    refreshCandle(0);
}

void ModeBricks118::rushEnergyLab() {
    multiplierLabel->setText(fmt::format("{}x", energy.level));
    multiplierLabel->setVisible(true);
}

void ModeBricks118::refreshCandle(float fraction) {
    static const SpriteFrame fullBar = SpriteFrame::named("image/universal/numBgCandle2.png");
    // The picture is cropped and not squeezed; as it is anchored at its left end, it grows to the
    // right.
    energyBarSprite->setFrame(fullBar.part({0, 0, candleSize.width * fraction, candleSize.height}));
}

void ModeBricks118::rushScore() {
    scoreLabel->setNumber(score);
    scoreLabel->setScale(score < 100 ? 1 : 0.9f);
}

// The loss and the continue

void ModeBricks118::onHalt() {
    shieldTouches(true);
}

Node* ModeBricks118::prepareResume() {
    revive();
    return nullptr;
}

void ModeBricks118::revive() {
    // The stack rises until its lowest row stands 8.5 rows up; nothing sinks until the next touch.
    if (!rows.empty())
        stack->run(act::sineOut(act::moveBy(0.5f, {0, 8.5f * rowSize().height - worldY(*rows.front())})));
    shieldTouches(false);
    continued = true;
}

void ModeBricks118::onRun() {
    // The flag is used up here, so the slow start follows a continue once, and the first start of
    // a game passes it by.
    if (!std::exchange(continued, false))
        return;
    // The stack sinks slowly again, and gathers its old speed over ten seconds.
    rampTime = rampSeconds;
    // Saved before `fall` is overwritten. A second continue during the climb takes the speed
    // reached so far as its target.
    targetSpeed = fall;
    fall = startSpeed;
}

int ModeBricks118::earnedDiamonds() const {
    return scoreShare(score, 0.1, 300);
}

Move ModeBricks118::moveOnBoard() const {
    if (!isTouchEnabled() || rows.empty())
        return {};
    // Sweeps a brick up the column of the lowest row's gap, which then fills every gap below the first row that has
    // that brick.
    const ModeBricksTileNode& lowest = *rows.front();
    for (int column = 0; column < 4; ++column) {
        if (lowest.holds(column) || !columnReady[column])
            continue;
        // Without a row that holds the column, the brick would wait in the queue and block the
        // others, so the column is passed over.
        if (std::ranges::none_of(rows, [column](const ModeBricksTileNode* row) { return row->holds(column); }))
            continue;
        const Vec2 at{(column + 0.5f) * winSize.width / 4, winSize.height / 4};
        // The short swipe counts as a movement of the finger, which is what turns the tap into a
        // sweep.
        return {.points = {at}, .swipe = {0, 12}};
    }
    return {};
}

} // namespace nivaro
