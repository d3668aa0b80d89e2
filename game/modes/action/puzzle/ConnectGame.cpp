/*
 * Dresses the shared connect screen as one particular game: a table of pictures, texts and colours
 * goes to the base constructor, and the scenery is laid over it. Play starts at once or waits
 * behind a tutorial panel, depending on a stored count. While the panel is up, its button is
 * remembered, and the automatic move choice answers with a tap on it instead of a chain.
 */
#include "game/modes/action/puzzle/ConnectGame.h"

#include "engine/draw/Sprite.h"
#include "engine/io/Language.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "game/modes/framework/ModeFactory.h"

namespace nivaro {
namespace {

ConnectLook ghostLook() {
    return {.rules = ghostConnectRules,
            .folder = "image/ConnectGame/",
            .creature = "mmx_%d.png",
            .backPicture = "image/ConnectGame/fanhui.png",
            .backTip = localized("Back to Main Page?", "返回主界面?"),
            .resetNo = localized("ON", "取消"),
            .backTo = Screen::halloweenMenu,
            .backOffset = {20, 0},
            .backOpacity = 255,
            .backTint = colors::white,
            .movesDrop = 15,
            .movesColor = colors::white,
            .movesSize = 38,
            .roundColor = {73, 253, 255},
            .roundOpacity = 255,
            .bannerColor = {165, 209, 255},
            .tips = {localized("Connect 3 or more monsters", "连接3个及以上怪物"),
                     localized("Next to enemies to pop them", "贴近幽灵干掉它们")}};
}

} // namespace

ConnectGame::ConnectGame() : ConnectScreen(ghostLook()) {}

std::unique_ptr<Scene> ConnectGame::scene(int gameID, int modeID) {
    return ModeBase::scene(makeMode<ConnectGame>, gameID, modeID);
}

void ConnectGame::addScenery() {
    // A width of exactly 640 selects the phone picture; every other width gets the tablet one.
    const bool isPhone = winSize.width == 640;
    add<Sprite>({.at = winSize.centre(), .z = -1}, picture(isPhone ? "mmx_7_iph5.png" : "mmx_7_ipad.png"));
    movesBacking = &add<ImageView>({.at = {winSize.width / 2, topY - 20}}, picture("mmx_8.png"));
    backdrop = &add<ImageView>({.at = {winSize.width / 2, winSize.height - 250}, .anchor = anchor::top, .z = 1},
                               picture("mmx_9.png"));
}

void ConnectGame::beginPlay() {
    const int closed = settings().getInt(tutorialKey);
    // A stored count of 1 or more means the panel was closed before, so the level starts without
    // it.
    if (closed >= 1)
        return scheduleLevelStart();
    const bool isPhone = winSize.width == 640;
    auto& tutorial = add<Layout>({.z = 999}, winSize, Color{0, 13, 30, 229});
    tutorial.setTouchEnabled(true);
    tutorial.add<ImageView>({.at = isPhone ? Vec2{320, 678} : Vec2{winSize.width / 2, 626}},
                            picture("lianxianyouxijiaocheng.png"));
    // The tap handler runs after this function has returned, so it holds a handle it can test
    // rather than a reference to the panel.
    Handle<Layout> shown(&tutorial);
    auto& button = tutorial.add<Button>({.at = {winSize.width / 2, isPhone ? 200.0f : 180.0f}, .z = 9},
                                        picture("lianxianyouxijiaochenganniu.png"));
    tutorialButton = &button;
    button.onTap([this, shown, closed] {
        if (shown)
            shown->remove();
        // Cleared so that `chooseMove` goes back to choosing chains; the count is then stored, 0
        // becoming 1, before the level is scheduled.
        tutorialButton = nullptr;
        settings().setInt(tutorialKey, closed + 1);
        scheduleLevelStart();
    });
}

Move ConnectGame::chooseMove() const {
    if (tutorialButton)
        return {.points = {tutorialButton->worldBox().centre()}};
    return ConnectScreen::chooseMove();
}

} // namespace nivaro
