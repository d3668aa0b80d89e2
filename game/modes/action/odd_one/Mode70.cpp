/*
 * Box70 draws the tiles and keeps one rectangle that counts as a hit, while Mode70 feeds it
 * touches and colours and runs the clock. A touch inside the rectangle fetches a new base colour,
 * lets OddTileRules advance, and then either lays a larger grid or repaints the tiles in place,
 * and scores a point. A touch elsewhere changes neither the board, the score nor the time left,
 * though the first touch of a run starts it wherever it lands. When the countdown runs out,
 * endTime() halts the run and lets the closing words pulse before GameOver().
 */
#include "game/modes/action/odd_one/Mode70.h"

#include "engine/action/Actions.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/FrameCache.h"
#include "engine/draw/Sprite.h"
#include "game/audio/MusicManager.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/action/boards/BackButton.h"
#include "game/modes/action/boards/CountdownBoard.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/modes/framework/GameText.h"

#include <fmt/format.h>

namespace nivaro {
namespace {

constexpr const char* tileSheet = "image/spriteFrame/xuejian_yuansu01.plist";
/// Between tiles and around them.
constexpr float gap = 1;
constexpr float minute = 60;
constexpr Color bandColor{237, 153, 91};
constexpr float bandBottom = 120;
constexpr float clockSize = 45;
constexpr float timeOutSize = 100;
/// Each half of the three beats of "Time out!".
constexpr float pulseSeconds = 0.15f;

// One digit after the zero is enough because the side runs from 2 to 9.
std::string tileFrame(int side) {
    return fmt::format("fangkuai_yuan0{}.png", side);
}

// Channels are cut down to whole numbers, not rounded: 237 at a darkness of 0.7 gives 165.9 and
// becomes 165.
Color shaded(Color base, float darkness) {
    const auto times = [darkness](std::uint8_t channel) { return static_cast<int>(channel * darkness); };
    return {times(base.r), times(base.g), times(base.b)};
}

/// The band under the board is narrower on the tall window.
float bandWidth(Size window) {
    // Height is tested first, so a window of 800 x 1200 gets 596 and not 630. One of 768 x 1024
    // gets 630, and one of 640 x 960 gets 578.
    if (window.height >= 1136)
        return 596;
    return window.width >= 768 ? 630 : 578;
}

} // namespace

Box70::Box70(Color base, float side) {
    // layTiles() reads size() and looks tiles up by frame name, so the size and the sheet both
    // have to be in place before it runs.
    setSize({side, side});
    setAnchor(anchor::centre);
    frameCache().addSheet(tileSheet);
    layTiles(base);
}

float Box70::tileSide() const {
    const auto count = static_cast<float>(progress.side);
    // Here count stands for that many gaps of one point, and gap for the extra one at the far
    // edge, so the formula holds only while gap is 1. Two tiles on a board 599 wide get (599 - 2 -
    // 1) / 2 = 298 each and cover 1 to 299 and 300 to 598.
    return (size().width - count - gap) / count;
}

Vec2 Box70::tileCorner(int column, int row) const {
    const float step = tileSide() + gap;
    return {column * step + gap, row * step + gap};
}

void Box70::layTiles(Color base) {
    const int count = progress.side;
    const int odd = ModeBase::getRandomNumber(0, count * count);
    const float edge = tileSide();
    for (int column = 0; column < count; ++column)
        for (int row = 0; row < count; ++row) {
            auto& tile = add<Sprite>({.at = tileCorner(column, row), .anchor = anchor::bottomLeft}, tileFrame(count));
            tile.setScale(edge / tile.size().width, edge / tile.size().height);
            // Tiles are numbered up each column in turn, the same order in which they enter
            // `tiles`: on a 3 x 3 board, column 1 and row 2 make number 5.
            const bool isOdd = row + column * count == odd;
            tile.setColor(isOdd ? shaded(base, progress.darkness) : base);
            if (isOdd)
                // Without the gaps, as the game has always measured it.
                oddArea = {{column * edge, row * edge}, {edge, edge}};
            tiles.push_back(&tile);
        }
}

void Box70::changeTouch(Color base) {
    // correctTap() has to come first: it moves on the side and the darkness that both branches
    // read.
    if (progress.correctTap())
        changeRect(base);
    else
        changeColor(base);
}

void Box70::changeRect(Color base) {
    removeAllBox();
    layTiles(base);
}

void Box70::changeColor(Color base) {
    const auto odd = static_cast<std::size_t>(ModeBase::getRandomNumber(0, static_cast<int>(tiles.size())));
    // Repainting everything also clears the previous odd tile. The draw may pick the same tile
    // again.
    for (Sprite* tile : tiles)
        tile->setColor(base);
    tiles[odd]->setColor(shaded(base, progress.darkness));
    // The grid has not changed on this path, so the size from the last layTiles() still fits.
    oddArea = {tiles[odd]->position(), oddArea.size()};
}

void Box70::removeAllBox() {
    for (Sprite* tile : tiles)
        tile->remove();
    // layTiles() appends, so pointers to removed tiles would otherwise stay at the front and be
    // repainted by changeColor().
    tiles.clear();
}

void Mode70::initBaseModeStruct() {
    // The score board id is held to 1 to 5, while the best score key takes modeID as it is.
    scoreBoardId = numbered("com.quillmere.NV4_Mode70_", std::clamp(modeID, 1, 5));
    olderBestKey = numbered("bestNumMode70_", modeID);
    keepsTileColor = true;
}

void Mode70::buildBoard() {
    const float bandHeight = winSize.height / 9;
    const float bandWidth = nivaro::bandWidth(winSize);
    const float bandCentre = bandBottom + bandHeight / 2;
    add<ColorLayer>({.at = {winSize.width / 2 - bandWidth / 2, bandBottom}, .z = 2}, bandColor,
                    Size{bandWidth, bandHeight});
    addBackButton();

    const float labelY = scoreLabel->y();
    // The free height between the label and the band, less 80 points to spare. In a window 960
    // high the band is 106.7 high with its centre at 173.3; a label 60 high at 800 then leaves 800
    // - 173.3 - 30 - 53.3 - 80 = 463.3.
    const float room = labelY - bandCentre - scoreLabel->height() / 2 - bandHeight / 2 - 80;
    const float side = std::min(std::min(winSize.width, winSize.height) - 40, room);
    colorManage->colorNum = ColorManage::anyFixedColor;
    colorManage->getTileColors();
    board = &add<Box70>({.at = {winSize.width / 2, (labelY + bandCentre) / 2}}, colorManage->currentTileColor, side);

    showHint("helpFinger_basic.png", board->position());
    hintLabel = &addTitleText(*helpFinger, {.at = helpFinger->size().centre()}, {"Find Different Tile", 38},
                              {"请找到不同的颜色", 38});
    scoreLabel->setFontSize(clockSize);
    scoreLabel->setText(" 60:00\"");
    clock = &add<CountdownBoard>({}, Countdown::Rules{.start = minute, .drain = 1});
    clock->onShow = [this](const Countdown& time) {
        // Once the time is out the label belongs to the closing words, which a late update must
        // not overwrite.
        if (!time.isOut())
            scoreLabel->setText(fmt::format("{:.2f}\"", time.remaining()));
    };
    clock->onOut = [this] {
        scoreLabel->setText(" 00:00");
        musicManager->overSound();
        endTime();
    };
    whileUnderWay(&Mode70::updateTime);
}

void Mode70::addBackButton() {
    // buildBoard() creates the clock after this button, so the lambdas go through `this` and read
    // the pointer when they are called.
    backButton = &add<BackButton>(
        {.at = {10, winSize.height - 56}, .z = 9, .color = Color{60, 60, 60}, .opacity = 153},
        BackButton::Ask{// Once the time is out the result is on its way, and the clock must not be started again.
                        .mayAsk = [this] { return !clock->isOut(); },
                        .onceAtATime = true,
                        .onAsk = [this] { pauseRun(); },
                        .tip = localized("Back to Main Page?", "返回主界面？"),
                        .okText = localized("YES", "确定"),
                        .cancelText = localized("NO", "取消"),
                        .onYes =
                            [] {
                                ModeBaseData::GetInstance().removeRes();
                                BackButton::leaveTo(Screen::modeBrowser);
                            },
                        .onNo = [this] { resumeRun(); }},
        BackButton::roundPicture);
}

bool Mode70::onTouchBegan(const Touch& touch) {
    gameRunCount();
    if (!started) {
        helpFinger->dismiss();
        hintLabel->run(act::fadeOut(0.5f));
        start();
    }
    // The hit is judged before changeTouch() moves the odd tile. The touch that starts the run is
    // judged too, so it can score.
    if (board->hitsOddTile(board->toLocal(touch.location))) {
        colorManage->colorNum = ColorManage::anyFixedColor;
        colorManage->getTileColors();
        board->changeTouch(colorManage->currentTileColor);
        musicManager->autoPlayMusic();
        rushScore();
    }
    return true;
}

void Mode70::updateTime(float seconds) {
    clock->step(seconds);
}

void Mode70::endTime() {
    halt();
    scoreLabel->setText("Time out!");
    scoreLabel->setFontSize(timeOutSize);
    scoreLabel->setPosition({winSize.width / 2, winSize.height / 2 + 100});
    // Three beats of 0.15 s up and 0.15 s down take 0.9 s, and the result follows.
    scoreLabel->run(
        act::sequence(act::repeat(act::sequence(act::scaleTo(pulseSeconds, 1.2f), act::scaleTo(pulseSeconds, 0.8f)), 3),
                      [this] { GameOver(); }));
}

int Mode70::earnedDiamonds() const {
    return DiamondCreate::GetInstance().getDiamondMun(gameID, modeID, 0, score, 0, 0, false);
}

Move Mode70::moveOnBoard() const {
    if (!isTouchEnabled() || clock->isOut())
        return {};
    return Move{{board->toWorld(board->oddTileCentre())}};
}

} // namespace nivaro
