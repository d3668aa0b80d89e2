/*
 * Runs a merging puzzle in which one or two numbered squares are dragged from a tray onto a
 * MergeBoard, which holds the squares and finds the merges while this code shows them. A drop sets
 * resolving and starts a chain: chessDataChange puts the numbers down, deletSquare and
 * numChangeBig take turns for each merge or bomb, and endMove adds the points and deals the next
 * tray. Touches, buttons and the bot stay shut until initDownLayerData clears resolving. A deal
 * reads the settings first, so the kept tray must be cleared before a new one is dealt.
 */
#include "game/modes/action/puzzle/Mode95.h"

#include "engine/action/Actions.h"
#include "engine/animation/AnimatedLayout.h"
#include "engine/animation/Armature.h"
#include "engine/core/Random.h"
#include "engine/draw/FrameCache.h"
#include "engine/draw/Sprite.h"
#include "engine/host/Host.h"
#include "engine/io/Settings.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "game/audio/MusicManager.h"
#include "game/data/KeptScore.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/action/boards/BackButton.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/framework/HelpPanel.h"
#include "game/shell/DialogueTip.h"
#include "game/shell/Fonts.h"

#include <fmt/format.h>

#include <algorithm>

namespace nivaro {
namespace {

constexpr float cellSize = 95;
constexpr float gap = 10;
// One gap more than there are cells, since a gap also runs along both edges.
constexpr float boardSide = MergeBoard::side * cellSize + (MergeBoard::side + 1) * gap;
/// Half the distance between the two squares of a pair.
constexpr float halfPair = 52.5f;
// Half a cell: how far from a cell's middle a dropped square may be and still land there.
constexpr float reach = 47.5f;
constexpr int pieceTag = 101;
constexpr Color backdrop{213, 216, 252};
constexpr Color cellColor{198, 200, 233};
constexpr Color priceInk{92, 84, 140};
constexpr const char* square = "action/merged/merged00.png";
constexpr const char* pairFile = "action/merged/zhuandong.csb";
constexpr int pairFrames = 16;
constexpr std::array<const char*, 5> effects{"merged_tx_1", "merged_tx_2", "merged_tx_3", "merged_tx_4", "C_hebing"};

// Types outside 1 to 6 are white, which keeps the index inside the table.
Color colorOf(int type) {
    constexpr std::array<Color, 6> colors{
        {{150, 118, 202}, {89, 203, 134}, {252, 97, 104}, {92, 190, 228}, {152, 220, 85}, {255, 198, 62}}};
    return type >= 1 && type <= 6 ? colors[type - 1] : colors::white;
}

std::string numberPicture(int type) {
    return fmt::format("action/merged/merged0{}.png", type >= 0 && type <= 8 ? type : 0);
}

// Cell {2, 3} with the suffix mode95_Type gives "2piece3mode95_Type". Kept games are found by
// these keys, so changing the format loses them.
std::string cellKey(Cell cell, std::string_view suffix) {
    return fmt::format("{}piece{}{}", cell.x, cell.y, suffix);
}

std::string trayKey(int square) {
    return fmt::format("Mode95_Position_{}mode95_MonsterType", square);
}

constexpr const char* scoreKey = "mode_95_cur_score";
constexpr const char* trayCountKey = "mode95_Square_num";
constexpr const char* purchasesKey = "Mode95_set_rush_num";

std::string effectFile(std::string_view name) {
    return fmt::format("action/merged/{0}/{0}.ExportJson", name);
}

void forgetEffects() {
    for (const char* name : effects)
        armatureCache().remove(effectFile(name));
}

// The price climbs from 200 by 200 with each purchase and stays at 1000 from the fifth on.
int priceOf(int bought) {
    return std::min(bought + 1, 5) * 200;
}

} // namespace

// Building

void Mode95::initBaseModeStruct() {
    scoreBoardId = numbered("com.quillmere.NV4_Mode95_", std::clamp(modeID, 1, 3));
}

// The order matters: cellNode must hang in its panel before initChessData asks for world
// positions, and the tray is dealt after the board is filled, because the deal looks at the
// board's free room and highest number.
void Mode95::Wbody() {
    loadBest();
    for (const char* name : effects)
        armatureCache().add(effectFile(name));
    ModeBaseData& player = ModeBaseData::GetInstance();
    player.addPicInModesToVector("action/merged/merged_delete", false);
    player.addPicInModesToVector("action/merged/merged_rotate", false);
    for (int type = 0; type <= 7; ++type)
        player.addPicInModesToVector(fmt::format("action/merged/merged0{}", type), false);
    // A count outside 0 to 5 in the settings is pulled back into range before priceOf uses it.
    rushNum = std::clamp(settings().getInt(purchasesKey), 0, 5);
    const float h = winSize.height;
    const float boardY = h == 960 ? h / 2 + 110 : h < 1136 ? h / 2 + 90 : h / 2 + 80;
    // The board is an odd number of points across: half a point off the middle, its cells stand on whole points,
    // where their pictures are drawn texel for pixel.
    boardCenter = {winSize.width / 2 + 0.5f, boardY + 0.5f};
    trayAt = {winSize.width / 2, boardY - 439.5f + (h == 960 || h == 1024 ? 50 : 0)};

    playPanel = &add<Layout>({.at = winSize.centre(), .anchor = anchor::centre}, winSize, backdrop);
    auto& boardPanel =
        playPanel->add<Layout>({.at = boardCenter, .anchor = anchor::centre}, Size{boardSide, boardSide});
    cellNode = &boardPanel.add<Node>();
    initChessData();

    trayPanel = &playPanel->add<Layout>({.at = trayAt, .anchor = anchor::centre}, Size{240, 240});
    trayPanel->onTouch([this](TouchPhase phase, const Touch& touch) { event_touch(phase, touch); });
    rotateIcon =
        &trayPanel->add<Sprite>({.at = {120, 120}, .tag = 110, .color = cellColor}, "action/merged/merged_rotate.png");
    rotateIcon->run(act::forever(act::rotateBy(1, 90)));
    buyButton = &playPanel->add<Button>({}, "action/merged/merged_delete.png");
    buyButton->setPosition({buyButton->width() / 2 + 20, trayAt.y});
    buyButton->onTap([this] { event_resetDownSquare(); });
    priceLabel = &playPanel->add<Label>({}, "", fonts::body, 24);
    priceLabel->setTextColor(priceInk);
    // The text goes in before the label is placed, since the position below depends on the label's
    // height.
    showPrice();
    priceLabel->setPosition({buyButton->x(), buyButton->y() - (buyButton->height() + priceLabel->height()) / 2 - 5});
    initDownLayerData();

    scoreBg->setVisible(false);
    scoreLabel->setPosition({winSize.width / 2, h - (h == 1386 ? 90.0f : 50.0f)});
    score = keptScore(settings(), scoreKey);
    scoreLabel->setNumber(score);
    addButtons();

    frameCache().addSheet("image/spriteFrame/helpFingers.plist");
    hint = &addFingerHint(*this, {.at = winSize.at({0.5f, 0.65f}), .z = 9},
                          {{{"Place 3 same blocks next", 30}, {"拖动数字到棋盘上", 34}, {0, 18}},
                           {{"to each other to Combine", 30}, {"三个数字相邻即可合体", 32}, {0, -18}}},
                          isChinese ? fonts::chineseTitle : fonts::bold);
    // The y axis points up, so the smaller value is the lower place: the hint moves down when the
    // help panel would cover it.
    if (helpPanel->isVisible())
        hint->setY(std::min(hint->y(), helpPanel->y() - 60));
    setTouchEnabled(true);
}

void Mode95::addButtons() {
    const float y = scoreBg->y() - 6;
    // Both questions hold the play time while they are open.
    const auto buttons =
        BackButton::addKeptGame(*this, {.backAt = {10, y},
                                        .resetAt = {winSize.width - 20, y},
                                        .tint = {150, 150, 150},
                                        .ask = {.mayAsk = [this] { return buttonsLive(); },
                                                .onAsk = [this] { unschedule(&Mode95::gameRunTimeCount); },
                                                .onNo = [this] { gameContinue(); }},
                                        .leave = [this] { backToModeSelect(); },
                                        .reset = [this] { resetGame(); }});
    // Kept so that chooseMove can tell whether one of the questions is open.
    backButton = &buttons.back;
    resetButton = &buttons.reset;
}

void Mode95::gameContinue() {
    // A question answered before the first touch must not start the play time.
    if (gameStarted)
        schedule(&Mode95::gameRunTimeCount, 0.1f);
    musicManager->playMusicRandom();
}

bool Mode95::buttonsLive() const {
    // A purchase, a restart or leaving in the middle of a move would lose its points or keep the placed piece twice;
    // once the board is full the game is over.
    return !resolving && !over;
}

// Gives window coordinates, since dropPiece compares them with the position of a piece on
// playPanel, which covers the window. Cell {1, 0} lies 105 + 47.5 + 10 = 162.5 points right of the
// board's corner and 57.5 above it.
Vec2 Mode95::cellCentre(Cell cell) const {
    return cellNode->toWorld(
        {(cellSize + gap) * cell.x + cellSize / 2 + gap, (cellSize + gap) * cell.y + cellSize / 2 + gap});
}

Vec2 Mode95::buyButtonPosition() const {
    return buyButton->position();
}

// Builds the sprites anew and fills the board from the settings, so a restart has to clear the
// settings first or the old board comes back. The pointers in colorImages and numImages are
// replaced along with the children they pointed to.
void Mode95::initChessData() {
    cellNode->removeAllChildren();
    board_.clear();
    for (int x = 0; x < MergeBoard::side; ++x)
        for (int y = MergeBoard::side - 1; y >= 0; --y) {
            const Cell cell{x, y};
            const Vec2 at = cellNode->toLocal(cellCentre(cell));
            cellNode->add<Sprite>({.at = at, .z = 0, .color = cellColor}, square);
            // The type is read only where the full flag is set, and is clamped so that a full cell
            // never gets 0, which means empty.
            if (settings().getBool(cellKey(cell, "mode95_Isfull")))
                board_.set(cell, std::clamp(settings().getInt(cellKey(cell, "mode95_Type")), 1, 7));
            // The colour lies at 2 and the number at 4, which leaves 3 for the merge streaks that
            // pass between them.
            colorImages[x][y] = &cellNode->add<Sprite>({.at = at, .z = 2}, square);
            numImages[x][y] = &cellNode->add<Sprite>({.at = at, .z = 4}, square);
            showCell(cell);
        }
    maxType = board_.highest(maxType);
}

// Draws one cell from the board's present state, so the board must be changed before this call. A
// bomb has a picture but no coloured square behind it.
void Mode95::showCell(Cell cell) {
    const int type = board_.at(cell);
    Sprite& color = *colorImages[cell.x][cell.y];
    Sprite& number = *numImages[cell.x][cell.y];
    color.setVisible(type != 0 && type != MergeBoard::bomb);
    number.setVisible(type != 0);
    // numChangeBig shrinks a number to 0 before it grows, so the scale is put back here.
    number.setScale(1);
    if (type == 0)
        return;
    color.setOpacity(255);
    color.setColor(colorOf(type));
    number.setPicture(numberPicture(type));
}

// The tray

void Mode95::initDownLayerData() {
    turning = false;
    pendingTurns = 0;
    turnStep = 1;
    move.reset();
    piece.discard();
    // pairNode is a plain pointer into the piece just discarded, so it must not outlive it.
    pairNode = nullptr;
    types.clear();
    offsets.clear();
    // 0 means no tray was kept. Then one or two squares are drawn, or one if the board has no room
    // for a pair.
    int count = std::clamp(settings().getInt(trayCountKey), 0, 2);
    if (count == 0)
        count = board_.pairFits() ? randomInt(1, 2) : 1;
    rotateIcon->setVisible(count == 2);
    for (int i = 0; i < count; ++i) {
        int type = settings().getInt(trayKey(i), -1);
        // A missing entry reads as -1 and falls in here too, so clearing the keys is enough to get
        // a new draw.
        if (type < 1 || type > MergeBoard::highestDealt) {
            maxType = board_.highest(maxType);
            type = mergeDeal::drawType(maxType);
        }
        // Two equal numbers in a pair lead to a second draw for the right one, with the left one's
        // type passed in.
        if (i == 1 && type == types[0])
            type = mergeDeal::drawSecond(maxType, types[0]);
        types.push_back(type);
        // A new pair lies flat, the second square to the right of the first.
        offsets.push_back({i, 0});
    }
    buildPiece();
    // Saved as soon as it is dealt, so leaving and returning brings back the same piece. Input
    // opens last, when the tray is complete.
    saveDownLayerData();
    resolving = false;
}

void Mode95::buildPiece() {
    if (types.size() == 2) {
        auto& pair = playPanel->add<AnimatedLayout>({.at = trayAt, .z = 6, .tag = pieceTag}, pairFile);
        pair.showFrame(0);
        pair.setSpeed(1.2f);
        // The end of each turn calls downLayerRotate again, which either starts the next waiting
        // turn or clears turning.
        pair.setOnComplete([this] { downLayerRotate(); });
        for (int k = 0; k < 2; ++k) {
            if (Sprite* block = pair.part<Sprite>(k == 0 ? "first" : "second"))
                block->setColor(colorOf(types[k]));
            if (Node* number = pair.part(k == 0 ? "firstNumber" : "secondNumber"))
                number->add<Sprite>({}, numberPicture(types[k]));
        }
        pairNode = &pair;
        piece = pair;
        return;
    }
    auto& single = playPanel->add<Layout>({.at = trayAt, .anchor = anchor::centre, .z = 6, .tag = pieceTag},
                                          Size{cellSize + 2 * gap, cellSize + 2 * gap});
    single.setCascadeOpacity(true);
    auto& block = single.add<Sprite>({.at = single.size().centre(), .color = colorOf(types[0])}, square);
    block.add<Sprite>({.at = block.size().centre()}, numberPicture(types[0]));
    piece = single;
}

// A count of 0 and types of -1 make the next initDownLayerData draw afresh. maxType falls back to
// 2, and that call works it out again from the board.
void Mode95::clearDownLayerData() {
    maxType = 2;
    types.clear();
    settings().setInt(trayCountKey, 0);
    for (int i = 0; i < 2; ++i)
        settings().setInt(trayKey(i), -1);
}

void Mode95::saveDownLayerData() {
    // Types are saved but offsets are not: a pair left standing comes back lying, with its lower
    // square on the left.
    for (int i = 0; i < std::ssize(types); ++i)
        settings().setInt(trayKey(i), types[i]);
    settings().setInt(trayCountKey, static_cast<int>(types.size()));
}

void Mode95::event_touch(TouchPhase phase, const Touch& touch) {
    // The placed piece stays the tray's until the move is over.
    if (resolving || over || !piece)
        return;
    // The first touch of all also starts the play time and fades the hint, whether it becomes a
    // tap or a drag.
    if (phase == TouchPhase::Began) {
        dragging = false;
        touchStart = touch.location;
        if (!touched) {
            touched = true;
            gameRunCount();
            fadeFingerHint(*hint);
        }
        return;
    }
    if (phase == TouchPhase::Moved) {
        const Vec2 d = touch.location - touchStart;
        // The test applies until the drag has begun; after that each movement is followed, even
        // back to the start. A finger that goes 3 across and 80 up is still a tap, which is why
        // dragTo adds a sideways nudge.
        if (!dragging && (std::abs(d.x) <= 5 || std::abs(d.y) <= 5))
            return;
        rotateIcon->setVisible(false);
        // The exchange returns the old value, so the first movement picks the piece up and later
        // ones carry it.
        if (std::exchange(dragging, true))
            carried.follow(touch.location);
        else
            carried.pickUp(*piece, trayAt, touch.location, lift());
        return;
    }
    // Reached by the phases other than Began and Moved, so the end of a touch either drops the
    // piece or counts as a tap.
    if (dragging)
        return dropPiece();
    if (types.size() != 2)
        return;
    rotateIcon->setVisible(true);
    // Taps during a turn are just counted; starting a second turn here would cut off the one still
    // playing.
    ++pendingTurns;
    if (!turning) {
        turning = true;
        downLayerRotate();
    }
}

void Mode95::downLayerRotate() {
    if (types.size() != 2 || pendingTurns <= 0 || !pairNode) {
        pendingTurns = 0;
        turning = false;
        return;
    }
    // A quarter turn clockwise. Lying A B becomes B below and A above, which needs the swap
    // because types[0] is the lower or left square; the next turn lays it down as B A without one.
    // Types and offsets change at once, before the picture has turned, so a drop in between uses
    // the new position.
    if (offsets[1] == Cell{1, 0}) {
        std::swap(types[0], types[1]);
        offsets[1] = {0, 1};
    } else {
        offsets[1] = {1, 0};
    }
    // The animation holds four quarter turns of 16 frames: step 1 plays 0 to 16, step 4 plays 48
    // to 64, and then the count starts over.
    pairNode->playFrames(pairFrames * (turnStep - 1), pairFrames * turnStep, Looping::Once);
    turnStep = turnStep % 4 + 1;
    // Four turns asked for during one come round to where they began; the turn's last frame looks for the next.
    pendingTurns = (pendingTurns - 1) % 4;
}

// The way from the first square's middle to the middle of the pair. A piece is positioned by its
// middle but lands by its first square, so dropPiece takes this off and adds it back.
Vec2 Mode95::pairShift() const {
    if (types.size() != 2)
        return {};
    return offsets[1].x == 1 ? Vec2{halfPair, 0} : Vec2{0, halfPair};
}

// 105 points plus the piece's reach below its own middle: a standing pair reaches 52.5 + 47.5 =
// 100, a single square or a lying pair 47.5. The results are 205 and 152.5.
float Mode95::lift() const {
    const bool standing = types.size() == 2 && offsets[1].x == 0;
    return 105 + (standing ? 100 : 47.5f);
}

void Mode95::dropPiece() {
    dragging = false;
    const Vec2 shift = pairShift();
    // Looks for a cell near the first square where each square of the piece finds a free place.
    // Without one the board is left alone and the piece goes back to the tray.
    const std::optional<Cell> landing = landingCell(
        piece->position() - shift, reach, {MergeBoard::side, MergeBoard::side}, offsets,
        [this](Cell cell) { return cellCentre(cell); }, [this](Cell cell) { return board_.isFree(cell); });
    if (!landing)
        return squareDownbackAct();
    // Set before the piece glides into place, so that nothing can touch the tray or the board
    // until the move is over. The cell is captured by value because the callback runs after this
    // method has returned.
    resolving = true;
    comboLevel = 1;
    musicManager->autoPlayMusic();
    carried.settle(cellCentre(*landing) + shift, [this, cell = *landing] { chessDataChange(cell); });
}

void Mode95::squareDownbackAct() {
    rotateIcon->setVisible(types.size() == 2);
    carried.goBack();
}

// A move

void Mode95::chessDataChange(Cell cell) {
    // Cells are drawn before the carried piece is hidden, so the squares do not vanish for a
    // moment. The piece is only hidden here; the next deal discards it.
    std::vector<Cell> landed;
    for (int k = 0; k < std::ssize(types); ++k) {
        landed.push_back(cell + offsets[k]);
        board_.set(landed.back(), types[k]);
        showCell(landed.back());
    }
    piece->setVisible(false);
    move.emplace(board_, std::move(landed));
    deletSquare();
}

// One round of the move. The sound and the pop are both scheduled, and numChangeBig comes back
// here, so chained merges play one after another until next finds none. comboLevel goes up with
// each sound.
void Mode95::deletSquare() {
    popping = move->next(board_);
    if (!popping)
        return endMove();
    playMerge(*popping);
    scheduleOnce("mergeSound", 0.45f, [this] { musicManager->mode95MixMusic(comboLevel++); });
    scheduleOnce(&Mode95::numChangeBig, popping->popDelay);
}

void Mode95::playMerge(const Merge& merge) {
    // The board already holds the result of the merge, so redrawing the group empties the cells
    // that were used up.
    for (Cell cell : merge.group)
        showCell(cell);
    // The new number pops in later; a bomb shows at once, alone, until it goes off.
    numImages[merge.origin.x][merge.origin.y]->setVisible(board_.at(merge.origin) == MergeBoard::bomb);
    const Vec2 at = cellNode->toLocal(cellCentre(merge.origin));
    // Effect numbers start at 1: the quotient by 4 picks the animation and the remainder the
    // corner. Number 6 gives merged_tx_2 at the upper right corner, turned by 180 degrees.
    for (int e : merge.effects) {
        // Each streak starts at a corner of the cell and turns with its side.
        constexpr std::array<std::pair<Vec2, float>, 4> corners{
            {{{-47.5f, -47.5f}, 0}, {{47.5f, 47.5f}, 180}, {{47.5f, -47.5f}, 270}, {{-47.5f, 47.5f}, 90}}};
        const int corner = (e - 1) % 4;
        auto& streak = cellNode->add<Armature>({.at = at + corners[corner].first,
                                                .z = 3,
                                                .rotation = corners[corner].second,
                                                .color = colorOf(merge.type + 1)},
                                               effects[(e - 1) / 4]);
        streak.play(0, Looping::Once);
        streak.removeOnComplete();
    }
}

void Mode95::numChangeBig() {
    const Cell origin = popping->origin;
    // A bomb clears its surroundings on the board first, then the cells around it are redrawn,
    // skipping those beyond the edge. The move is told before the search goes on, since the blast
    // changed the board.
    if (board_.at(origin) == MergeBoard::bomb) {
        musicManager->mode95Crash();
        board_.explode(origin);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (MergeBoard::isOnBoard(origin + Cell{dx, dy}))
                    showCell(origin + Cell{dx, dy});
        auto& blast = playPanel->add<Armature>({.at = cellCentre(origin), .z = 12}, "C_hebing");
        blast.play(0, Looping::Once);
        blast.removeOnComplete();
        move->bombWentOff();
        return deletSquare();
    }
    // The number grows from nothing to 1.2 and settles at 1, 0.3 s in all, and only then is the
    // next merge looked for.
    Sprite& number = *numImages[origin.x][origin.y];
    number.setVisible(true);
    number.setScale(0);
    number.run(act::sequence(act::scaleTo(0.2f, 1.2f), act::scaleTo(0.1f, 1), [this] { deletSquare(); }));
}

void Mode95::endMove() {
    // The points are read before the move is thrown away.
    const int points = move->points();
    if (points > 0)
        addScore(points);
    move.reset();
    checkGameIsOver();
    // A finished game gets no new tray, and resolving stays set. Otherwise the old tray is cleared
    // first, or initDownLayerData would deal the same piece again.
    if (over)
        return;
    clearDownLayerData();
    initDownLayerData();
}

// A single empty cell is enough to go on, because the next deal gives one square when no pair
// fits.
void Mode95::checkGameIsOver() {
    if (board_.emptyCount() == 0 && !over)
        showGameOver();
}

void Mode95::showGameOver() {
    over = true;
    musicManager->overSound();
    auto& band = add<Layout>({.at = {winSize.width / 2, winSize.height / 2 + 120}, .anchor = anchor::centre, .z = 20},
                             Size{winSize.width, 250}, Color{0, 0, 0, 180});
    auto& label = add<Label>({.at = band.position(), .z = 20}, "GAME OVER!", fonts::rounded, 70);
    label.setTextColor({255, 0, 0});
    label.run(act::sequence(act::blink(1.2f, 8), [this, &band, &label] {
        band.remove();
        label.remove();
        scheduleOnce(&Mode95::GameOver, 0);
    }));
    // The end is asked for both here and after the blinking; GameOver returns at once when
    // gameOverLayer exists, so one result is shown.
    scheduleOnce(&Mode95::GameOver, 1.3f);
}

void Mode95::GameOver() {
    if (gameOverLayer)
        return;
    forgetEffects();
    // The kept game and the purchases are wiped so that the next visit starts anew. The score
    // member stays, because the diamonds below are worked out from it.
    clearData();
    clearDownLayerData();
    rushNum = 0;
    settings().setInt(purchasesKey, 0);
    shieldTouches(true);
    if (helpPanel)
        helpPanel->setVisible(false);
    GameOverShow(earnedDiamonds(), true, false);
}

// Three tenths of the score, cut to a whole number and capped at 300: 505 points give 151, and
// 1000 or more give 300.
int Mode95::earnedDiamonds() const {
    return std::min(static_cast<int>(score * 0.3), 300);
}

// Buying a piece, the saved game, leaving and restarting

void Mode95::event_resetDownSquare() {
    if (!buttonsLive())
        return;
    const int price = priceOf(rushNum);
    if (ModeBaseData::GetInstance().getCurCoinNum() < price)
        return showMessageBox(localized("No Enough Diamonds!", "钻石不足"), "");
    DialogueTip::create(
        {.tip =
             fmt::format(fmt::runtime(localized("Get a new block with {} Diamonds?", "花费{}钻石来试试手气?")), price),
         .okText = localized("YES", "确认"),
         .onOk =
             [this] {
                 buying = false;
                 resetDownOK();
             },
         .onCancel = [this] { buying = false; }});
    // Keeps chooseMove from dragging pieces while the dialogue is open; both answers clear it.
    buying = true;
}

void Mode95::resetDownOK() {
    // Asked again because a move may have begun or the game ended since the dialogue opened.
    if (!buttonsLive())
        return;
    ModeBaseData& player = ModeBaseData::GetInstance();
    // The price is taken before the count goes up: the first purchase costs 200, and the label
    // then shows 400.
    const int price = priceOf(rushNum);
    rushNum = std::min(rushNum + 1, 5);
    player.setCurCoinNum(player.getCurCoinNum() - price);
    clearDownLayerData();
    initDownLayerData();
    settings().setInt(purchasesKey, rushNum);
    showPrice();
}

void Mode95::showPrice() {
    priceLabel->setNumber(priceOf(rushNum));
}

void Mode95::saveAllData() {
    for (int x = 0; x < MergeBoard::side; ++x)
        for (int y = 0; y < MergeBoard::side; ++y) {
            const Cell cell{x, y};
            settings().setBool(cellKey(cell, "mode95_Isfull"), board_.isFull(cell));
            // An empty cell keeps whatever type was stored for it before; the full flag written
            // above tells initChessData to ignore it.
            if (board_.isFull(cell))
                settings().setInt(cellKey(cell, "mode95_Type"), board_.at(cell));
            else
                settings().setString(cellKey(cell, "mode95_Color"), "232|226|221");
        }
    settings().setInt(scoreKey, score);
}

void Mode95::clearData() {
    // Writes an empty board through saveAllData and then puts the real one back, so the squares
    // stay as they are for whoever still reads them. The stored score is set to 0 afterwards,
    // since saveAllData has just written the current one.
    const MergeBoard kept = board_;
    board_.clear();
    saveAllData();
    board_ = kept;
    settings().setInt(scoreKey, 0);
}

// The purchase count is not written here, as resetDownOK stores it with each purchase.
void Mode95::backToModeSelect() {
    forgetEffects();
    saveAllData();
    saveDownLayerData();
    BackButton::leaveKeptGame();
}

// The settings are cleared before the two init calls, which read them. showPrice comes after
// rushNum is 0 and so shows 200 again.
void Mode95::resetGame() {
    rushNum = 0;
    settings().setInt(purchasesKey, 0);
    clearData();
    clearDownLayerData();
    initChessData();
    initDownLayerData();
    score = 0;
    scoreLabel->setNumber(0);
    showPrice();
}

// The bot

Move Mode95::dragTo(Cell cell) const {
    // Works out where the finger must be for the piece to hang over the cell. The nudge turns -6
    // to 6 across into 6 to 18, always more than 5, and stays well within reach of the cell.
    Vec2 finger = CarriedPiece::fingerFor(cellCentre(cell), -pairShift(), lift());
    // A drag starts only once the finger has gone more than 5 points both across and along.
    if (std::abs(finger.x - trayAt.x) <= 6)
        finger.x += 12;
    return {.points = {trayAt}, .swipe = finger - trayAt};
}

// Plays each placement that fits on a copy of the board and keeps the best. Nothing comes back if
// the piece fits nowhere the way it lies now.
std::optional<Cell> Mode95::chooseCell(bool merging) const {
    std::optional<Cell> chosen;
    int chosenWorth = 0;
    for (int x = 0; x < MergeBoard::side; ++x)
        for (int y = 0; y < MergeBoard::side; ++y) {
            const Cell cell{x, y};
            if (!fitsAt(cell, offsets, [&](Cell at) { return board_.isFree(at); }))
                continue;
            MergeBoard tried = board_;
            std::vector<Cell> landed;
            for (int k = 0; k < std::ssize(types); ++k) {
                landed.push_back(cell + offsets[k]);
                tried.set(landed.back(), types[k]);
            }
            const int points = settleMove(tried, landed);
            // When merging, points come first and free cells break ties: 12 points with 9 cells
            // free are worth 1209. When filling, a placement that scores nothing is worth 1 and
            // one that scores -1.
            const int worth = merging ? points * 100 + tried.emptyCount() : (points > 0 ? -1 : 1);
            // The first fitting cell is taken whatever its worth, so filling still finds a move
            // when each placement scores. Later ones must be strictly better.
            if (!chosen || worth > chosenWorth) {
                chosen = cell;
                chosenWorth = worth;
            }
        }
    return chosen;
}

Move Mode95::chooseMove(bool merging) const {
    // Waits through moves, turns, drags and open questions, since a gesture then would be ignored
    // or meet a piece about to change.
    if (resolving || over || turning || !piece || dragging || buying || backButton->isAsking() ||
        resetButton->isAsking())
        return {};
    if (const std::optional<Cell> cell = chooseCell(merging))
        return dragTo(*cell);
    // A pair that fits only the other way round is turned first.
    return types.size() == 2 ? Move{.points = {trayAt}} : Move{};
}

Move Mode95::chooseMove() const {
    return chooseMove(true);
}

// Avoids merges where it can, which fills the board and brings the game to its end.
Move Mode95::fillingMove() const {
    return chooseMove(false);
}

} // namespace nivaro
