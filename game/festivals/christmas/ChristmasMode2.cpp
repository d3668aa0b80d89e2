/*
 * Sets up the block puzzle for Christmas by filling in what its base class leaves open. The
 * constructor hands over the rule set, initBaseModeStruct names the score board, and Wbody loads
 * the best score, restyles the score label and stacks backdrop, snow and board before buildPuzzle
 * gets the measures. decorateBoard then adds snow to whichever board it is given.
 */
#include "game/festivals/christmas/ChristmasMode2.h"

#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Layout.h"
#include "game/festivals/SnowLayer.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/shell/Fonts.h"

namespace nivaro {
namespace {

constexpr const char* folder = "HolidayRes/Christmas/1010/";
constexpr Color dusk{74, 67, 94};
constexpr Color scoreColor{154, 90, 226};
constexpr float scoreSize = 60;
constexpr float scoreBelowTop = 115;

std::string picture(const char* name) {
    return std::string(folder) + name;
}

} // namespace

ChristmasMode2::ChristmasMode2() : BlockPuzzleMode(blockRules::christmas) {}

void ChristmasMode2::initBaseModeStruct() {
    // modeID is held to 1 to 3, so 0 asks for the first score board and 7 for the third.
    scoreBoardId = numbered("com.quillmere.NV4_ChristmasMode2_", std::clamp(modeID, 1, 3));
}

void ChristmasMode2::Wbody() {
    loadBest();
    // The game offers no continue.
    relivesLeft = 0;
    scoreBg->setVisible(false);
    scoreLabel->setFontSize(scoreSize);
    scoreLabel->setTextColor(scoreColor);
    // On a window 1024 high the label sits 30 higher than the usual 115 below the top: 1024 - 115
    // + 30 = 939.
    scoreLabel->setPosition(
        {winSize.width / 2, winSize.height - scoreBelowTop + (winSize.height == 1024 ? 30.f : 0.f)});
    add<ColorLayer>({.z = -1}, Color{dusk.r, dusk.g, dusk.b, 255}, Size{winSize.width, winSize.height});
    add<Sprite>({.at = {winSize.width / 2, 0}, .anchor = anchor::bottom}, picture("christmas_1010_thesnow.png"));
    // Depth comes from z: this snow falls in front of the board's layer at 1, and the next one
    // behind it but over the dusk at -1.
    add<SnowLayer>({.z = 20}).initData(1);
    add<SnowLayer>({.z = 0}).initData(2);
    auto& downLayer =
        add<Layout>({.at = winSize.centre(), .anchor = anchor::centre, .z = 1}, Size{winSize.width, winSize.height});
    // A window 1136 high puts the board's centre at 568 + 70 = 638 and the tray at 230; one 960
    // high uses 480 + 80 = 560 and 210, and insets the tray by 70.
    const bool tall = winSize.height >= 1136;
    const float trayY = tall ? 230.f : 210.f;
    for (int strip = 0; strip < 2; ++strip)
        downLayer.add<Sprite>({.at = {winSize.width / 2, trayY}}, picture("christmas_1010_xiadi_4.png"));
    buildPuzzle(downLayer, {.boardCentre = {winSize.width / 2, winSize.height / 2 + (tall ? 70.f : 80.f)},
                            .trayY = trayY,
                            .trayInset = tall ? 0.f : 70.f,
                            .blockPicture = "image/Mode1010_86/kuai_1010.png",
                            .shade = colors::black,
                            .shadeOpacity = 51,
                            .decorationPicture = "HolidayRes/Christmas/1010/christmas_1010_snow_",
                            .lineSound = "HolidayRes/music/CleanLine.mp3"});
    hint = &addFingerHint(*this, {.at = winSize.at({0.5f, 0.65f}), .z = 9},
                          {{{"Drag Blocks to Chessboard", 28}, {"拖动方块到格子上", 34}, {}}}, fonts::title());
    setTouchEnabled(true);
}

void ChristmasMode2::decorateBoard(Node& board) {
    // Both pictures are placed from the board's own size, so they stay on its top and right edges
    // if that size changes.
    const Size size = board.size();
    board.add<Sprite>({.at = {size.width / 2 + 8, size.height - 3}, .z = 3}, picture("christmas_1010_snow_5.png"));
    board.add<Sprite>({.at = {size.width, size.height / 2}, .anchor = {0, 0.5f}, .z = 3},
                      picture("christmas_1010_snow_6.png"));
}

} // namespace nivaro
