/*
 * Runs a game in which rows of bricks sink while bricks shot from below fill their gaps. A touch
 * queues a brick in launchQueue; playStep then sinks the stack, adds a row on top when needed, has
 * tilesColNode choose where the oldest queued brick lands, and has deleteTiles clear the lowest
 * row once it holds four columns. These steps share rows, ordered from the lowest up, and a
 * cleared row leaves it before its closing animation starts. Subclasses supply the rows and
 * effects, and must set levelLabel before the level is first shown.
 */
#include "game/modes/action/boards/BrickStack.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/DiamondCreate.h"

#include <fmt/core.h>

#include <cmath>

namespace nivaro {
namespace {

constexpr int rowsAtLeast = 10;
constexpr int firstRows = 5;
constexpr float sweepSeconds = 0.8f;
constexpr float startSpeed = 180;
/// Seconds in which a continued game's sinking climbs back to its old speed.
constexpr float rampSeconds = 10;
constexpr float pullLine = 0.7f;
constexpr Size candleSize{255, 12};

} // namespace

// The rules of the rows

BrickRows::Kind BrickRows::drawnKind(int score, int draw, bool even) {
    if (score < 100)
        return plain;
    if (score < 200)
        return draw == 1 ? ice : plain;
    if (score < 300)
        return draw == 1 ? (even ? stone : ice) : plain;
    return draw == 1 ? ice : draw == 2 ? stone : plain;
}

// With a score of 250 two kinds are unlocked, so a draw of 1 gives ice, 2 gives stone and 3 stays
// plain. The cast relies on a draw of at least 1.
BrickRows::Kind BrickRows::drawnTenth(int score, int draw) {
    const int unlocked = std::min(score / 100, 3);
    return draw <= unlocked ? static_cast<Kind>(draw) : plain;
}

// Takes a wished kind and gap and answers what the rows before it allow. What it gives, not what
// was asked, is remembered, so call it once for each row that is placed.
BrickRows::Row BrickRows::make(Kind kind, int gap) {
    if (previousKind == ice || previousKind == stone || previousKind == knock || previousKind == afterStone) {
        // One plain row follows a special row and two follow stone, each with a gap of its own.
        kind = plain;
        if (gap == previousGap)
            gap = next(gap);
    } else if (gap == previousGap) {
        // Counted over the whole game: every third repeat of a gap moves it on.
        if (++gapRepeats > 2) {
            // Plain rows that all draw gap 2 come out as 2, 2, 2, 3.
            gapRepeats = 0;
            gap = next(gap);
        } else if (kind == ice)
            gap = next(gap);
    }
    previousGap = gap;
    // Stone leaves afterStone behind it instead of plain, so the check above forces a second plain
    // row; after that one, draws count again.
    previousKind = previousKind == stone ? afterStone : kind;
    return {kind, gap};
}

bool BrickEnergy::add() {
    // The 30th row fills the bar without raising the level; the 31st raises it and empties the
    // bar.
    if (++count <= full)
        return false;
    count = 0;
    ++level;
    return true;
}

// A row

BrickStackRow::BrickStackRow(Color color, float inset) {
    const Size cell{BrickStackMode::rowSize().width / 4, BrickStackMode::rowSize().height};
    for (int column = 0; column < 4; ++column)
        tiles[column] = &add<StackBrick>({.at = {column * cell.width + inset, 0}}, color,
                                         Size{cell.width - 2 * inset, cell.height - 2 * inset});
}

void BrickStackRow::holdOnly(int column, float delay) {
    for (StackBrick* tile : tiles)
        tile->setVisible(false);
    // Counted at once though still hidden, so the next brick in this column already stops below
    // this row.
    filled = {column};
    tiles[column]->run(act::sequence(act::delay(delay), act::show()));
}

// stages and lastShown change at once, but a completing fill joins filled only after the delay, so
// the row cannot clear before its brick arrives.
void BrickStackRow::showTile(int column, float delay) {
    --stages;
    lastShown = column;
    if (kind == twoFills && stages == 1) {
        // This fill only cracks the row: the gap stays open.
        filled.push_back(column);
        return crack(delay);
    }
    tiles[column]->run(
        act::sequence(act::delay(delay), act::show(), act::call([this, column](Node&) { filled.push_back(column); })));
}

void BrickStackRow::hideTile(int column) {
    tiles[column]->setVisible(false);
    if (const auto at = std::ranges::find(filled, column); at != filled.end())
        filled.erase(at);
}

void BrickStackRow::fillAll() {
    for (StackBrick* tile : tiles)
        tile->setVisible(true);
    filled = {0, 1, 2, 3};
}

// Building

int BrickStackMode::columnOf(float x, float width) {
    if (x <= width / 4)
        return 0;
    if (x <= width / 2)
        return 1;
    return x <= 3 * width / 4 ? 2 : 3;
}

Size BrickStackMode::rowSize() {
    const Size window = windowSize();
    return {window.width, window.height / 12};
}

float BrickStackMode::worldY(const BrickStackRow& row) const {
    return stack->y() + row.y();
}

void BrickStackMode::buildStack(Color color, float brickInset) {
    brickColor = color;
    inset = brickInset;
    stack = &add<Node>();
    sweeping = true;
    sweepTimer = sweepSeconds;
    energy = {};
    generator = {};
    fall = startSpeed;
    rampTime = 0;
    score = 0;
    for (int row = 0; row < firstRows; ++row)
        addNewTiles();
    setTouchMode(TouchMode::AllAtOnce);
    whileUnderWay(&BrickStackMode::playStep);
    schedule(&BrickStackMode::cherkCenterNodePos, 0.2f);
}

void BrickStackMode::addNewTiles() {
    BrickStackRow& row = makeRow();
    // With no row left the new one comes in at the height where the game began, wherever the stack has sunk to.
    row.setPosition(rows.empty() ? Vec2{0, 7.5f * rowSize().height - stack->y()}
                                 : rows.back()->position() + Vec2{0, rowSize().height});
    rows.push_back(&row);
}

// Touches

void BrickStackMode::onTouchesBegan(const Touches& touches) {
    if (!started) {
        start();
        onFirstTouch();
    }
    for (const Touch& touch : touches)
        TilesUp(touch.location.x);
    if (notePerTouch)
        musicManager->autoPlayMusic();
}

void BrickStackMode::onTouchesMoved(const Touches&) {
    // A finger that slides while a continue waits for its touch keeps no sweep for later.
    if (resumePending)
        return;
    sweeping = true;
    sweepTimer = sweepSeconds;
}

void BrickStackMode::TilesUp(float x) {
    const int column = columnOf(x, winSize.width);
    if (!columnReady[column])
        return;
    const Size cell{winSize.width / 4, rowSize().height};
    auto& brick = add<StackBrick>({.at = {column * cell.width + inset, -winSize.height / 4}}, brickColor,
                                  Size{cell.width - 2 * inset, cell.height - 2 * inset});
    brick.column = column;
    launchQueue.push_back(&brick);
    // The column opens again when the brick lands. Until then further taps on it are dropped, so
    // two bricks never race for the same gap.
    columnReady[column] = false;
}

// Play

void BrickStackMode::playStep(float dt) {
    stack->setY(stack->y() - fall * dt);
    if (rows.size() < rowsAtLeast || worldY(*rows.back()) < winSize.height)
        addNewTiles();
    if (resolvesBeforeClearing)
        tilesColNode();
    deleteTiles();
    if (!resolvesBeforeClearing)
        tilesColNode();
    if (rows.empty())
        return;
    // A row's origin is its lower edge, so the loss waits until the whole row is below the window.
    if (worldY(*rows.front()) < -rowSize().height) {
        CameraShockBig(2.5f);
        return lose(Loss::fall, 0.5f);
    }
    sweepTimer -= dt;
    if (sweepTimer < 0)
        sweeping = false;
    if (rampTime > 0) {
        rampTime -= dt;
        // With an old speed of 300 the gain is 15 a second, so the climb from 180 takes 8 seconds
        // at most and ends before rampTime does.
        if (fall < targetSpeed)
            fall += (targetSpeed - 150) / 10 * dt;
    }
}

// Settles at most one brick a step, the oldest. If no row holds its column, it stays at the head
// of the queue and those behind it wait too.
void BrickStackMode::tilesColNode() {
    if (launchQueue.empty() || rows.empty())
        return;
    StackBrick& brick = *launchQueue.front();
    const int column = brick.column;
    const auto blocking = std::ranges::find_if(rows, [column](const BrickStackRow* row) { return row->holds(column); });
    if (blocking == rows.end())
        return;
    launchQueue.erase(launchQueue.begin());
    const float top = worldY(**blocking);
    const Vec2 target{brick.x(), top - brick.height()};
    // Bricks fly eight window heights a second, so half a window takes 0.0625 seconds. A brick
    // already above the row's lower edge gets 0 instead of a negative time.
    const float seconds = std::max(0.0f, (top - brick.y()) / (8 * winSize.height));
    if (blocking == rows.begin()) {
        if (energy.level > 1) {
            brick.run(act::sequence(act::moveTo(seconds, target), [this, &brick] {
                columnReady[brick.column] = true;
                // The level is read on landing and before cutEnergy puts it back to 1: at level 2
                // four rows go.
                bombTile(energy.level + 2);
                brick.remove();
                cutEnergy();
                rushEnergyLab();
            }));
            return;
        }
        // The stack grows downwards by a row of this one brick.
        BrickStackRow& lowest = *rows.front();
        auto& row = stack->add<BrickStackRow>({.z = lowest.z() - 1}, brickColor, inset);
        row.holdOnly(column, seconds);
        row.setPosition(lowest.position() - Vec2{0, rowSize().height});
        rows.insert(rows.begin(), &row);
        brick.run(act::sequence(act::moveTo(seconds, target), [this, &brick] { land(brick, true); }));
        return;
    }
    // The rows below the blocking one all lack this column, or the search would have stopped at
    // them, so a sweep finds a gap in each.
    if (sweeping)
        for (auto row = rows.begin(); row != blocking; ++row)
            (*row)->showTile(column, seconds);
    else
        (*std::prev(blocking))->showTile(column, seconds);
    brick.run(act::sequence(act::moveTo(seconds, target), [this, &brick] { land(brick, false); }));
}

void BrickStackMode::land(StackBrick& brick, bool madeRow) {
    columnReady[brick.column] = true;
    if (madeRow) {
        cutEnergy();
        if (relabelsAfterPenalty)
            rushEnergyLab();
    }
    brick.remove();
}

void BrickStackMode::deleteTiles() {
    if (rows.empty() || rows.front()->filled.size() != 4)
        return;
    BrickStackRow& lowest = *rows.front();
    onFullRow(lowest);
    // Comes before keepsRow, so a full row that stays charges the bar as well.
    addEnergy();
    if (keepsRow(lowest))
        return;
    // Out of rows first, so that no later step clears it again. The node itself lives 0.2 seconds
    // longer, which lets afterClear still read it.
    rows.erase(rows.begin());
    clearRow(lowest);
    centerNodeUp();
    afterClear(lowest);
}

void BrickStackMode::clearRow(BrickStackRow& row) {
    pointScored();
    for (StackBrick* tile : row.tiles) {
        tile->run(act::scaleTo(0.2f, 0.1f));
        bombEffect(toLocal(tile->worldBox().centre()), tile->isVisible());
    }
    row.run(act::sequence(act::delay(0.2f), act::removeSelf()));
    onRowGone();
}

void BrickStackMode::bombTile(int n) {
    for (int blast = 0; blast < n && !rows.empty(); ++blast) {
        BrickStackRow& lowest = *rows.front();
        rows.erase(rows.begin());
        clearRow(lowest);
    }
}

void BrickStackMode::pointScored() {
    ++score;
    // The stack sinks one point a second faster for each row gone, so 20 rows take it from 180 to
    // 200.
    ++fall;
}

void BrickStackMode::centerNodeUp() {
    stack->run(act::bounceOut(act::moveBy(0.1f, {0, 30})));
}

void BrickStackMode::cherkCenterNodePos() {
    if (rows.empty())
        return;
    const float lowest = worldY(*rows.front());
    const float line = pullLine * winSize.height;
    // In a window 1000 high, a lowest row at 760 is 60 above the line at 700, so the stack goes
    // down by 60.
    if (lowest > line)
        stack->run(act::sineOut(act::moveTo(0.2f, {0, stack->y() - std::abs(lowest - line)})));
}

// Energy

void BrickStackMode::addEnergy() {
    const bool rose = energy.add();
    if (rose)
        rushEnergyLab();
    showEnergy(rose);
}

void BrickStackMode::cutEnergy() {
    energy.cut();
    showEnergyCut();
}

void BrickStackMode::rushEnergyLab() {
    levelLabel->setText(levelText(energy.level));
    levelLabel->setVisible(true);
}

// The loss and the continue

void BrickStackMode::onHalt() {
    shieldTouches(true);
}

Node* BrickStackMode::prepareResume() {
    revive();
    return nullptr;
}

void BrickStackMode::revive() {
    // The stack rises until its lowest row stands 8.5 rows up; nothing sinks until the next touch.
    if (!rows.empty())
        stack->run(act::sineOut(act::moveBy(0.5f, {0, 8.5f * rowSize().height - worldY(*rows.front())})));
    shieldTouches(false);
    continued = true;
}

void BrickStackMode::onRun() {
    // Spends the flag that revive set, so a run that follows no continue keeps its speed.
    if (!std::exchange(continued, false))
        return;
    // The stack sinks slowly again, and gathers its old speed over ten seconds.
    rampTime = rampSeconds;
    // Saved before fall is overwritten. A second continue during the climb takes the speed reached
    // so far as its goal.
    targetSpeed = fall;
    fall = startSpeed;
}

int BrickStackMode::earnedDiamonds() const {
    return scoreShare(score, 0.1, 300);
}

Move BrickStackMode::moveOnBoard() const {
    if (!isTouchEnabled() || rows.empty())
        return {};
    // Sweeps a brick up the column of the lowest row's gap, which then fills every gap below the first row that has
    // that brick.
    const BrickStackRow& lowest = *rows.front();
    for (int column = 0; column < 4; ++column) {
        if (lowest.holds(column) || !columnReady[column])
            continue;
        // With no row to stop it, the brick would wait in the queue, so such a column is passed
        // over.
        if (std::ranges::none_of(rows, [column](const BrickStackRow* row) { return row->holds(column); }))
            continue;
        const Vec2 at{(column + 0.5f) * winSize.width / 4, winSize.height / 4};
        return {.points = {at}, .swipe = {0, 12}};
    }
    return {};
}

// The candle

void CandleBrickStack::showEnergy(bool) {
    // The cast comes before the division, which between two ints would give 0 until the bar is
    // full; 15 rows give 0.5.
    refreshCandle(static_cast<float>(energy.count) / BrickEnergy::full);
}

void CandleBrickStack::showEnergyCut() {
    refreshCandle(0);
}

std::string CandleBrickStack::levelText(int level) const {
    return fmt::format("{}x", level);
}

void CandleBrickStack::refreshCandle(float fraction) {
    static const SpriteFrame fullBar = SpriteFrame::named("image/universal/numBgCandle2.png");
    energyBarSprite->setFrame(fullBar.part({0, 0, candleSize.width * fraction, candleSize.height}));
}

} // namespace nivaro
