/*
 * Lays out a block puzzle whose play comes from BlockPuzzleMode with its own set of rules. Wbody
 * builds the backdrop, the tray band and the puzzle, then puts buttons, score and hint on top,
 * choosing positions by window size. Going back saves the game before leaving, and a resumed game
 * starts without the hint.
 */
#include "game/modes/action/puzzle/Mode86.h"

#include "engine/draw/FrameCache.h"
#include "engine/ui/Layout.h"
#include "game/audio/MusicManager.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/action/boards/BackButton.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/framework/HelpPanel.h"
#include "game/shell/Fonts.h"

#include <algorithm>

namespace nivaro {
namespace {

constexpr Color backdrop{254, 249, 232};
constexpr Color trayBand{241, 234, 216};
constexpr Color buttonTint{160, 160, 160};
/// The board stands this far above the window's middle, a little more on shorter windows.
constexpr float boardRise = 70;
/// From the lower edge of the help to the middle of the hint's words.
constexpr float hintBelowHelp = 60;

float boardRiseFor(float height) {
    // Tested first because 960 is also below 1136: a height of 960 gives 100, 1000 gives 80, and
    // 1136 or more gives 70.
    if (height == 960)
        return boardRise + 30;
    return height < 1136 ? boardRise + 10 : boardRise;
}

} // namespace

Mode86::Mode86() : BlockPuzzleMode(blockRules::mode86) {}

void Mode86::initBaseModeStruct() {
    // Sub-modes above the third share its score board: a modeID of 5 gives the ending 3.
    scoreBoardId = numbered("com.quillmere.NV4_Mode86_", std::min(modeID, 3));
}

void Mode86::Wbody() {
    loadBest();
    // As large as the window and centred on it, so positions inside the layer equal window
    // positions.
    auto& downLayer =
        add<Layout>({.at = winSize.centre(), .anchor = anchor::centre}, Size{winSize.width, winSize.height}, backdrop);
    if (winSize.width == 640)
        downLayer.add<Layout>({.at = {0, 127}}, Size{640, 205}, trayBand);
    else
        downLayer.add<Layout>({.at = {0, 125}}, Size{winSize.width, 169}, trayBand);
    const bool resumed =
        buildPuzzle(downLayer, {.boardCentre = {winSize.width / 2, winSize.height / 2 + boardRiseFor(winSize.height)},
                                .trayY = winSize.height == 1136 ? 230.0f : 210.0f,
                                .blockPicture = "image/Mode1010_86/kuai_1010.png"});
    addButtons();
    scoreLabel->setPosition({winSize.width / 2, winSize.height - (winSize.height == 1386 ? 90.0f : 50.0f)});
    addHint();
    // Has to follow addHint, which sets the pointer.
    hint->setVisible(!resumed);
    setTouchEnabled(true);
}

void Mode86::addButtons() {
    const float y = scoreBg->y() - 6;
    BackButton::addKeptGame(*this, {.backAt = {10, y},
                                    .resetAt = {winSize.width - 20, y},
                                    .tint = buttonTint,
                                    .leave = [this] { backToModeSelect(); },
                                    .reset = [this] { resetGame(); }});
}

void Mode86::addHint() {
    hint = &addFingerHint(*this, {.at = winSize.at({0.5f, 0.65f}), .z = 9},
                          {{{"Drag Blocks to Chessboard", 28}, {"拖动方块到格子上", 34}, {}}}, fonts::title());
    // Below the help of the first few games, which would cover its words.
    if (helpPanel->isVisible())
        hint->setY(std::min(hint->y(), helpPanel->y() - hintBelowHelp));
}

void Mode86::backToModeSelect() {
    // Saving comes first, while the mode still holds the puzzle to be kept.
    saveGame();
    BackButton::leaveKeptGame();
}

} // namespace nivaro
