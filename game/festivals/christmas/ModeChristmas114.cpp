/*
 * Supplies the look and the scenery of the Christmas connect game and leaves the play to
 * ConnectScreen. The constructor passes on the pictures, colours, texts and rules gathered in
 * snowLook, and addScenery later adds the snow and backings and fills the base's pointers to two
 * of them.
 */
#include "game/festivals/christmas/ModeChristmas114.h"

#include "engine/io/Language.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "game/festivals/SnowLayer.h"
#include "game/modes/action/boards/BackButton.h"

namespace nivaro {
namespace {

constexpr Size backingSize{531, 690};
/// The backing's top stands this far above the board's middle.
constexpr float backingAboveMiddle = 328;

// Built anew for each game, so the texts are looked up through localized each time and are not
// fixed at program start.
ConnectLook snowLook() {
    return {.rules = dotConnectRules,
            .folder = "HolidayRes/Christmas/crush/",
            .creature = "qiu_02.png",
            .backPicture = BackButton::roundPicture,
            .backTip = localized("Back to Main Page?", "返回主界面?"),
            .backTo = Screen::christmasMenu,
            .backOffset = {10, 6},
            .backOpacity = 255,
            .backTint = colors::white,
            .movesDrop = 10,
            .movesColor = colors::red,
            .movesSize = 40,
            .roundColor = colors::white,
            .roundOpacity = 255,
            .bannerColor = colors::white,
            .tips = {localized("Connect 3 or more dots", "连接3个及以上小球"),
                     localized("Next to monsters to pop them", "贴近怪物干掉它们")},
            .tintedCreature = "qiu_01.png",
            .kindColors = {{{255, 47, 36}, {41, 226, 21}, {255, 177, 0}, {243, 0, 255}, {0, 191, 255}}},
            .capStem = "crush_snow_0",
            .caps = 4,
            .highlightPicture = "qiufaguang_01.png",
            .rowBarPicture = "crush_guaoxiao_02.png",
            .columnBarPicture = "crush_guaoxiao_01.png",
            .panelPicture = "HolidayRes/Christmas/ui/crush_shuoming_01.png",
            .background = {57, 52, 173},
            .roundSize = 52,
            .hasButtons = false};
}

} // namespace

// snowLook is a free function because it runs before the base class exists, when no member of the
// game can be used yet.
ModeChristmas114::ModeChristmas114() : ConnectScreen(snowLook()) {}

void ModeChristmas114::addScenery() {
    add<SnowLayer>({.z = 20}).initData(1);
    add<SnowLayer>().initData(2);
    // On a window 1136 high the backing runs from 568 + 328 = 896 down to 206, which is 690 lower.
    add<Layout>({.at = {winSize.width / 2, winSize.height / 2 + backingAboveMiddle}, .anchor = anchor::top, .z = 1},
                backingSize, Color{68, 62, 177});
    // topY is read here, so the base has to set it before it calls addScenery. Both pointers refer
    // to nodes that the screen's tree owns.
    movesBacking = &add<ImageView>({.at = {winSize.width / 2, topY - 10}, .z = 0}, picture("step_bg_01.png"));
    backdrop = &add<ImageView>({.at = {winSize.width / 2, winSize.height}, .anchor = anchor::top, .z = 3},
                               picture("biankuang_01.png"));
}

} // namespace nivaro
