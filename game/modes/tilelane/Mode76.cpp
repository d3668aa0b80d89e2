/*
 * Runs levels in which the number of the level is also its count of tiles. CreateTiles() reads the
 * stored level, the row with that number gets the finish band on top, and each tapped tile lowers
 * tilesLeft. At zero the next level is stored, a banner pops up on the band, and the container
 * slides out, is rebuilt out of sight and slides back in. Touches are shielded from the halt until
 * the new board stands still. A reset goes through the same rebuild, from a dialog that pauses the
 * director.
 */
#include "game/modes/tilelane/Mode76.h"

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/ScorePop.h"
#include "game/shell/DialogueTip.h"
#include "game/shell/Fonts.h"

#include <fmt/core.h>

#include <utility>

namespace nivaro {
namespace {

constexpr const char* levelKey = "mode76_level";
constexpr TileState finish{102, TileRole::spent};
/// The most that a board starts with; a longer level gets the rest as it scrolls.
constexpr int fullBoardRows = 6;
constexpr float slideSeconds = 0.3f;
/// Of tiles in a level, far beyond any player's: a damaged store's level is read as the nearest of 1 and this.
constexpr int mostTiles = 999'999;

} // namespace

int Mode76::getLevel() {
    return settings().getIntWithin(levelKey, 1, mostTiles, 1);
}

void Mode76::setLevel(int level) {
    settings().setInt(levelKey, level);
}

void Mode76::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_Mode76_1";
    board = {.linesZ = 3, .bestMarker = BestMarker::none, .startHint = StartHint::fingerOverBoard};
    scroll = {.speed = 30, .speedStep = 0, .touchMargin = 80};
}

void Mode76::Wbody() {
    // The container and the label are made before the base body runs, because boardParent(),
    // addLines() and CreateTiles() use them without a check.
    container = &add<Layer>();
    levelLabel = &container->add<Label>({.at = scoreBg->position() - Vec2{0, 60}, .z = 10, .color = colors::red}, "",
                                        fonts::rounded, 52);
    ScrollingTileMode::Wbody();
    addResetButton();
    scoreLabel->setColor({0, 255, 0});
}

void Mode76::addResetButton() {
    auto& button = add<Button>({.anchor = anchor::right, .z = 10}, "Icon_reset.png");
    button.setPosition({button.width() + 20, scoreLabel->y() - 5});
    button.onTap([this] { onResetEvt(); });
}

void Mode76::addLines() {
    constexpr float edgeWidth = 2 * ColorManage::lineWidth;
    ScrollingTileMode::addLines();
    // Each strip is centred on a side of the window, so only the inner half of its doubled width
    // shows while the board is at rest.
    for (const float x : {0.0f, winSize.width})
        container->add<ColorLayer>({.at = {x - edgeWidth / 2, 0}, .z = board.linesZ},
                                   colors::black.withAlpha(2 * ColorManage::lineAlpha),
                                   Size{edgeWidth, winSize.height});
}

void Mode76::CreateTiles() {
    levelTiles = tilesLeft = getLevel();
    levelLabel->setText(fmt::format("LEVEL:{}", levelTiles));
    // Level 3 starts with 3 rows. Level 10 starts with 6, and the other 4 follow as rows retire.
    board.firstRows = std::min(levelTiles, fullBoardRows);
    // In a long level the band is made only when the last row appears, and until then wrongTap()
    // must find none.
    finishBand = nullptr;
    ScrollingTileMode::CreateTiles();
}

void Mode76::onTileMade(Tile& tile) {
    // The line is no longer than the board, which slides out of the window with it.
    Node& line = *tile.child(Tile::rowLineTag);
    line.setSize({winSize.width, line.height()});
    // The line is a child of the tile, so the tile's own x has to be taken off to start it at the
    // left edge.
    line.setX(-tile.x());
    if (tile.row == levelTiles)
        finishBand = field.addFinishBand(tile.y() + tile.height(), finish);
}

// Once all rows of the level are made, pieces that leave are removed without a successor. The
// finish band is kept, since sucessTextAni() puts its banner on it.
void Mode76::retire(Tile& piece) {
    if (rowsMade < levelTiles)
        ScrollingTileMode::retire(piece);
    else if (!piece.is(finish))
        field.remove(piece);
}

Tap Mode76::onPieceTouched(Tile& piece, Vec2 point) {
    return piece.is(finish) ? Tap::empty : ScrollingTileMode::onPieceTouched(piece, point);
}

void Mode76::markTapped(Tile& tile) {
    ScrollingTileMode::markTapped(tile);
    --tilesLeft;
}

void Mode76::Moved() {
    ScrollingTileMode::Moved();
    if (tilesLeft == 0)
        sucessTextAni();
}

void Mode76::wrongTap(Vec2 point) {
    // Taps from the finish band upwards are forgiven, as no tile lies there; below it, or while
    // there is no band, a wrong tap counts.
    if (!finishBand || point.y < finishBand->y())
        ScrollingTileMode::wrongTap(point);
}

void Mode76::funcOK() {
    // Takes down the shield that onHalt() raised, so that the continued game can be played.
    shieldTouches(false);
    ScrollingTileMode::funcOK();
    // The continue may have let the player off the level's last tile.
    if (tilesLeft == 0)
        sucessTextAni();
}

void Mode76::sucessTextAni() {
    halt();
    // Stored before the banner and the slide, so leaving during them does not lose the level.
    // levelTiles keeps the old number for the words below until CreateTiles() reads the new one.
    setLevel(levelTiles + 1);
    const std::string words =
        isChinese ? fmt::format("LEVEL {} 通关!", levelTiles) : fmt::format("LEVEL {} CLEARED!", levelTiles);
    auto& banner = finishBand->add<Label>({.at = finishBand->size().centre(), .scale = 0.1f}, words,
                                          isChinese ? fonts::chineseTitle : fonts::rounded, isChinese ? 60 : 57);
    banner.shrinkToWidth(winSize.width - 24);
    banner.run(act::sequence(pop::score(), act::delay(0.5f), [this] { sucessAni(); }));
    musicManager->perfectScoreSound();
}

void Mode76::sucessAni() {
    const auto onSucessEvt = [this] {
        // The container is beyond the left edge now. It jumps to beyond the right edge and is
        // rebuilt there, so the change of boards is never seen.
        container->setX(winSize.width);
        upDATA_DATA_STRUCT();
    };
    container->run(act::sequence(act::sineIn(act::moveTo(slideSeconds, {-winSize.width, 0})), onSucessEvt,
                                 act::delay(0.1f), act::sineOut(act::moveTo(slideSeconds, {})),
                                 [this] { onSucessEnd(); }));
}

void Mode76::onSucessEnd() {
    shieldTouches(false);
    setTouchEnabled(true);
}

void Mode76::onResetEvt() {
    // The button acts when the finger lifts, which may be after the game has stopped.
    if (!isTouchEnabled())
        return;
    // Tells onNoReset() that the pause below is this dialog's, and so has to be undone.
    isAsking = true;
    director().pause();
    DialogueTip::create({.tip = localized("Reset to LEVEL 1 ?", "确定要重置到 LEVEL 1 吗?"),
                         .okText = localized("RESET", "重置"),
                         .onOk = [this] { onYesReset(); },
                         .cancelText = localized("CANCEL", "取消"),
                         .onCancel = [this] { onNoReset(); }});
}

void Mode76::onYesReset() {
    // The level must be stored before the rebuild, which reads it back in CreateTiles().
    setLevel(1);
    upDATA_DATA_STRUCT();
    onSucessEnd();
    onNoReset();
}

void Mode76::onNoReset() {
    // onExit() comes here as well, so leaving with the dialog open does not leave the director
    // paused. The exchange limits the resume to one for each pause made here, and without an open
    // dialog nothing happens.
    if (std::exchange(isAsking, false))
        director().resume();
}

} // namespace nivaro
