/*
 * Supplies the look and scenery of a dots game whose play comes from its base, ConnectScreen. The
 * constructor hands the base a ConnectLook filled in by a free function, which can run before any
 * part of this object exists. addScenery overrides the base's own method and puts in the tiles and
 * two dark panels, keeping pointers to the panels in inherited members.
 */
#include "game/modes/action/puzzle/ModeConnect120.h"

#include "engine/io/Language.h"
#include "engine/ui/ImageView.h"
#include "game/modes/action/boards/BackButton.h"

namespace nivaro {
namespace {

ConnectLook dotLook() {
    return {.rules = dotConnectRules,
            .folder = "image/ModeConnect120/",
            .creature = "sanxiao_0%d.png",
            .backPicture = BackButton::roundPicture,
            .backTip = localized("Back to Main Page?", "返回主界面?"),
            .backTo = Screen::vipModes,
            .backOffset = {10, 6},
            .backOpacity = 153,
            .backTint = {248, 243, 231},
            .movesDrop = 0,
            .movesColor = {248, 243, 231},
            .movesSize = 40,
            .roundColor = colors::black,
            .roundOpacity = 127,
            .bannerColor = {242, 202, 155},
            .tips = {localized("Connect 3 or more dots", "连接3个及以上小球"),
                     localized("Next to monsters to pop them", "贴近怪物干掉它们")}};
}

} // namespace

ModeConnect120::ModeConnect120() : ConnectScreen(dotLook()) {}

void ModeConnect120::addScenery() {
    addbgTiles();
    // Added invisible, so this panel shows once something turns it on through the pointer kept
    // here; the backdrop below is visible from the start.
    movesBacking =
        &add<ImageView>({.at = {winSize.width / 2, topY - 10}, .color = colors::black, .opacity = 76, .visible = false},
                        picture("sanxiao_di_03.png"), Size{293, 80});
    backdrop = &add<ImageView>({.at = {winSize.width / 2, winSize.height - 250},
                                .anchor = anchor::top,
                                .z = 1,
                                .color = colors::black,
                                .opacity = 63},
                               picture("sanxiao_di_01.png"), Size{515, 676});
}

} // namespace nivaro
