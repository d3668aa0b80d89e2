/*
 * Shows a Grid2048 as cards and turns swipes into moves. The grid holds the truth; one set of
 * cards shows its cells at rest, and a second, normally hidden set plays the trips between them. A
 * swipe that changes the grid starts the slides and locks the board. Then either a win leads to
 * callback02, or a new card is dealt and callback01 decides between the end and unlocking.
 */
#include "game/modes/action/puzzle/Game2048Layer.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Settings.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "game/shell/Fonts.h"

#include <algorithm>
#include <map>

namespace nivaro {
namespace {

constexpr const char* numberFont = "ziti.fnt";

/// From the picture's lower left corner to the middle of cell (0, 0), in points.
constexpr float firstCell = 80;
// The timings fit together: a trip of three cells takes 0.15 s and the pop after it twice 0.075 s,
// which makes the 0.3 s of settleSeconds. A new card is done after 0.1 + 0.19 = 0.29 s. Slowing
// one of them means raising settleSeconds, or the next swipe can cut into the animation.
constexpr float slideSecondsPerCell = 0.05f;
constexpr float settleSeconds = 0.3f;
constexpr float endDelay = 1;
constexpr float popSeconds = 0.075f;
constexpr float popScale = 1.2f;
constexpr float newCardDelay = 0.1f;
constexpr float newCardGrowth = 0.19f;
constexpr Color cream{254, 249, 232};
constexpr Color darkDigits{120, 109, 100};

struct Tint {
    int upTo;
    Color color;
};

/// The tile's colour for each number; a number between two rows keeps the tint it had.
constexpr std::array tints{
    Tint{0, {204, 192, 179}},  Tint{2, {238, 228, 218}},  Tint{4, {238, 224, 198}},   Tint{8, {242, 177, 121}},
    Tint{16, {236, 141, 85}},  Tint{32, {245, 124, 95}},  Tint{64, {234, 89, 58}},    Tint{128, {237, 207, 114}},
    Tint{256, {241, 208, 75}}, Tint{512, {228, 192, 42}}, Tint{1024, {226, 186, 19}}, Tint{2048, {236, 196, 0}},
};
constexpr Color bigCardTint{233, 178, 11};

float letterScale(const Look2048& look, int number) {
    // 64 takes the first scale, 128 and 512 the second, 1024 the third.
    return look.letterScales[number <= 127 ? 0 : number <= 1023 ? 1 : 2];
}

Vec2 cellPoint(Grid2048::Cell cell) {
    // Cell (2, 1) lies at 80 + 280 = 360 and 80 + 140 = 220.
    return {firstCell + Game2048Layer::cellPitch * cell.x, firstCell + Game2048Layer::cellPitch * cell.y};
}

} // namespace

// Cards and boards keep a reference to their look, so a look must outlive them, as this global one
// does. No cellTint is set, so the cards are tinted by number.
const Look2048 look2048::classic{.boardPicture = "image/2048_Res/Sp_2048BeiJingIph5_02.png",
                                 .cellPicture = "image/2048_Res/Sp_2048BeiJingIph5_03.png",
                                 .letterScales = {0.9f, 0.8f, 0.7f},
                                 .hintColor = {217, 148, 36},
                                 .hasGround = true};

// A card

CardSprite::CardSprite(int number, float x, float y, const Look2048& look) : look(look), number(number) {
    // The position goes to the tile and not to this node, so showSlides can move the tile in the
    // board picture's points. The label is the tile's child and moves, scales and hides with it.
    cardLayer = &add<Sprite>({.at = {x, y}, .color = look.cellTint.value_or(tints[0].color)}, look.cellPicture);
    numberLabel = &cardLayer->add<BitmapLabel>({.at = cardLayer->size().centre(), .z = 3, .color = darkDigits},
                                               number >= 1 ? std::to_string(number) : "", numberFont);
    setNumber(number);
}

void CardSprite::setNumber(int value) {
    number = value;
    numberLabel->setText(number >= 1 ? std::to_string(number) : "");
    // 2 and 4 are dark; from 8 on the digits are white unless the look sets one colour.
    numberLabel->setColor(look.digits.value_or(number <= 7 ? darkDigits : colors::white));
    numberLabel->setScale(letterScale(look, number));
    if (look.tilePicture) {
        // The tag finds the picture again, so repeated calls do not stack several of them.
        if (number <= 0)
            cardLayer->removeChild(tileTag);
        else if (!cardLayer->child(tileTag))
            cardLayer->add<Sprite>({.at = cardLayer->size().centre(), .tag = tileTag}, look.tilePicture);
    }
    if (look.cellTint)
        return;
    // Tested before the table, so a winning card does not take its tint from there.
    if (number >= Grid2048::winningCard)
        cardLayer->setColor(bigCardTint);
    else if (const auto tint = std::ranges::find(tints, number, &Tint::upTo); tint != tints.end())
        cardLayer->setColor(tint->color);
}

// The board

Game2048Layer::Game2048Layer(Board2048Host& mode, const Look2048& look) : mode(mode), look(look) {
    boardLayer = &add<Node>();
    const Size window = windowSize();
    if (look.hasGround)
        boardLayer->add<ColorLayer>({.at = {-window.width * 2 / 3, -window.height * 2 / 3}, .z = -1}, cream,
                                    window * 2.0f);
    // The cards must exist before the first deal, since showNew reaches into cardArr, which holds
    // null pointers until then.
    createCardArr();
    randomCreateCard();
    randomCreateCard();
    grid.save(settings());
    settings().setBool("GAME_2048_FRISTGAME", false);
}

void Game2048Layer::createCardArr() {
    grid.score = 0;
    boardPicture = &boardLayer->add<ImageView>({.at = {0, 80}}, look.boardPicture);
    if (look.standPicture)
        boardLayer->add<ImageView>({.at = boardPicture->position() - Vec2{0, look.standDrop}}, look.standPicture);
    for (auto* cards : {&cardArr, &slideCardArr})
        for (int x = 0; x < Grid2048::size; ++x)
            for (int y = 0; y < Grid2048::size; ++y) {
                const Vec2 at = cellPoint({x, y});
                (*cards)[x][y] = &boardPicture->add<CardSprite>({.z = 1}, 0, at.x, at.y, look);
            }
    for (const auto& column : slideCardArr)
        for (CardSprite* card : column)
            card->getCardLayer().setVisible(false);
    // Half the height above the picture's position is its top edge; the goal stands 15 points over
    // it.
    const float top = boardPicture->y() + boardPicture->height() / 2;
    boardLayer->add<Label>({.at = {boardPicture->x(), top + 15}, .anchor = anchor::bottom, .color = look.hintColor},
                           mode.hintText(), fonts::bold, 36);
}

CardSprite& Game2048Layer::card(Grid2048::Cell cell, bool slides) const {
    return *(slides ? slideCardArr : cardArr)[cell.x][cell.y];
}

void Game2048Layer::randomCreateCard() {
    const std::optional<Grid2048::Cell> cell = grid.randomCreateCard();
    if (cell)
        showNew(*cell);
}

void Game2048Layer::showNew(Grid2048::Cell cell) {
    CardSprite& newCard = card(cell);
    newCard.setNumber(grid.at(cell));
    Sprite& tile = newCard.getCardLayer();
    tile.setScale(0);
    tile.run(act::sequence(act::delay(newCardDelay), act::scaleTo(newCardGrowth, 1)));
}

bool Game2048Layer::onTouchBegan(const Touch& touch) {
    touchStart = touch.location;
    return true;
}

void Game2048Layer::onTouchEnded(const Touch& touch) {
    if (locked)
        return;
    const std::optional<Grid2048::Direction> direction = Grid2048::directionOf(touch.location - touchStart);
    if (!direction)
        return;
    // Indexed by the direction's value, so the order must match Grid2048::Direction.
    constexpr std::array names{"toLeft", "toRight", "toTop", "toDown"};
    logDebug("{}", names[static_cast<std::size_t>(*direction)]);
    const Grid2048::Turn turn = grid.move(*direction);
    // A swipe that moves nothing costs nothing: no new card, no sound and no lock.
    if (!turn.changed())
        return;
    showSlides(turn);
    mode.autoPlaymusic();
    mode.setCurScore(grid.score);
    grid.saveScore(settings());
    locked = true;
    // After a win no card is dealt and callback01 is not scheduled, so the board stays locked.
    if (grid.checkGameWin()) {
        scheduleOnce(&Game2048Layer::callback02, endDelay);
        return;
    }
    // Dealt after showSlides, whose showCards would otherwise write the new number before the card
    // grows in.
    randomCreateCard();
    scheduleOnce(&Game2048Layer::callback01, settleSeconds);
}

void Game2048Layer::showSlides(const Grid2048::Turn& turn) {
    // A cell that two cards travel to shows once the longer trip has ended.
    std::map<std::pair<int, int>, float> arrivals;
    for (const Grid2048::Slide& slide : turn.slides) {
        const float seconds = slideSecondsPerCell * static_cast<float>(slide.distance());
        float& arrival = arrivals[{slide.to.x, slide.to.y}];
        // Cards that arrive from three cells and from one cell away need 0.15 s and 0.05 s; the
        // target waits 0.15 s.
        arrival = std::max(arrival, seconds);
        Sprite& traveller = card(slide.from, true).getCardLayer();
        card(slide.from, true).setNumber(slide.number);
        traveller.stopAllActions();
        // The last trip left the traveller at its target, and moveBy is relative, so it has to be
        // put back first.
        traveller.setPosition(cellPoint(slide.from));
        traveller.setVisible(true);
        traveller.run(act::sequence(act::moveBy(seconds, cellPoint(slide.to) - cellPoint(slide.from)), act::hide()));
        if (slide.merged) {
            card(slide.to).getCardLayer().run(
                act::sequence(act::delay(seconds), act::scaleTo(popSeconds, popScale), act::scaleTo(popSeconds, 1)));
            if (Grid2048::mergeIsHeard(slide.number))
                mode.PlayMergeMusic();
        }
    }
    // The grid has already moved, so this writes the final numbers at once; the loop below hides
    // the targets until their travellers arrive.
    showCards();
    for (const auto& [cell, seconds] : arrivals) {
        Sprite& tile = card({cell.first, cell.second}).getCardLayer();
        tile.setVisible(false);
        tile.run(act::sequence(act::delay(seconds), act::show()));
    }
}

void Game2048Layer::showCards() {
    for (int x = 0; x < Grid2048::size; ++x)
        for (int y = 0; y < Grid2048::size; ++y)
            card({x, y}).setNumber(grid.at({x, y}));
}

void Game2048Layer::setCards(const Grid2048::Cards& cards) {
    // Only the cells change; score and lock stay as they are.
    for (int x = 0; x < Grid2048::size; ++x)
        for (int y = 0; y < Grid2048::size; ++y)
            grid.set({x, y}, cards[x][y]);
    showCards();
}

void Game2048Layer::callback01() {
    // Checked after the deal, because the new card may fill the last free cell. If the game is
    // over the lock stays on; otherwise the settled board is saved before the next swipe.
    if (grid.checkGameOver()) {
        logDebug("死亡");
        scheduleOnce(&Game2048Layer::callback02, endDelay);
        return;
    }
    grid.save(settings());
    locked = false;
}

void Game2048Layer::callback02() {
    grid.end(settings());
    mode.GameOver(0.2f);
}

void Game2048Layer::cancelEnd() {
    // callback01 has to go as well, since it could release this lock or schedule the end again.
    locked = true;
    unschedule(&Game2048Layer::callback01);
    unschedule(&Game2048Layer::callback02);
}

} // namespace nivaro
