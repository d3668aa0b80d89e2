/*
 * Gives a result its ways out and leads each tap to the next screen. The finished game is read
 * from `ModeBaseData::lastGameOver`, which replay and home check against one table of festival
 * routes, so a running festival comes before the ordinary destination. A handler first settles
 * music and resources and then changes the scene through `goTo`. Replay alone can stay in the
 * current scene, when the mode there is able to start again by itself.
 */
#include "game/result/ResultButtons.h"

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/audio/MusicManager.h"
#include "game/bridge/BridgeAd.h"
#include "game/data/FestivalManager.h"
#include "game/data/GameIds.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/framework/ModeBase.h"
#include "game/shell/ChangeSceneLoad.h"
#include "game/themes/collectTool.h"

#include <climits>

namespace nivaro {
namespace {

constexpr float rowDrop = 105;
constexpr float rowSpacing = 170;

/// While a festival runs, its games are replayed as festival games and lead home to its menu.
struct FestivalRoutes {
    Festival festival;
    int firstGame;
    int lastGame;
    Screen game;
    Screen menu;
};

// The first matching row wins, so the order counts when two festivals run at the same time.
constexpr FestivalRoutes festivalRoutes[] = {
    {Festival::halloween, games::firstHalloween, INT_MAX, Screen::halloweenGame, Screen::halloweenMenu},
    {Festival::christmas, games::firstChristmas, games::firstChristmas + 1000, Screen::christmasGame,
     Screen::christmasMenu},
    {Festival::newYear, games::firstNewYear, games::firstNewYear + 1000, Screen::newYearGame, Screen::newYearMenu},
};

// Tests only the lower end of a row's range; `lastGame` is left to `onBackEvt`. The pointer leads
// into the constant table and stays valid.
const FestivalRoutes* runningFestivalFrom(int gameID) {
    for (const FestivalRoutes& routes : festivalRoutes)
        if (FestivalManager::getInstance().isRunning(routes.festival) && gameID >= routes.firstGame)
            return &routes;
    return nullptr;
}

// Shared by both ways home and called before `goTo`. Replay does without it, since it leaves the
// collect pictures in place.
void leaveGame() {
    ModeBaseData::GetInstance().removeRes();
    collectTool::GetInstance().removeAllCollectPNG();
    MusicManager::getInstance().playMusicRandom();
}

} // namespace

ResultButtons::ResultButtons(bool isMix)
    : replay(add<Button>({.name = "again_button"}, "Button_Replay.fw.png")),
      home(add<Button>({.at = {0, -rowDrop}}, "Button_Home.fw.png")) {
    replay.onTap([this] { onAgainGame(); });
    const Vec2 centre = replay.size().centre();
    replay.add<Sprite>({.at = centre, .name = "again_icon", .color = Color{0, 191, 255}}, "Icon_Replay.fw.png");
    if (FestivalManager::getInstance().isRunning(Festival::christmas))
        replay.add<Sprite>({.at = centre, .z = 20}, "HolidayRes/Christmas/ui/XMS_GoLeaf.png");

    // `isMix` is captured by value, so the way home is settled when the buttons are built.
    home.onTap([this, isMix] { isMix ? onBackToMixUI() : onBackEvt(); });
    add<Button>({.at = {rowSpacing, -rowDrop}}, "Button_RandomPlay.png").onTap(onRandomEvt);
    add<Button>({.at = {-rowSpacing, -rowDrop}}, "Button_theme.png").onTap(onChangeTheme);
}

void ResultButtons::pulseReplay() {
    // `scaleBy` multiplies the scale and the way back undoes it, so repeating it forever does not
    // make the button grow.
    replay.run(act::forever(act::thereAndBack(act::scaleBy(0.8f, 1.03f))));
}

// The shift is relative, so repeated calls add up. The icon is a child of the button and moves
// along, while the other buttons stay.
void ResultButtons::raiseReplay(float points) {
    replay.shift({0, points});
}

void ResultButtons::onAgainGame() {
    auto& player = ModeBaseData::GetInstance();
    player.removeRes();
    MusicManager::getInstance().playMusicRandom();
    // A second tap must not start another replay while the first is under way.
    replay.setTouchEnabled(false);

    const gameOverParam& last = player.lastGameOver;
    // Hands over an address, not a copy: whoever reads `overParam` sees what `lastGameOver` holds
    // at that moment.
    ChangeSceneLoad::GetInstance().overParam = &last;
    const FestivalRoutes* festival = runningFestivalFrom(last.gameID);
    // The cast gives null when the scene's main layer is no `ModeBase`, and replay then takes the
    // scene change below.
    auto* mode = dynamic_cast<ModeBase*>(director().runningScene()->mainLayer());
    if (mode && !festival && !last.isMix && !mode->isMadeForItsID()) {
        mode->onAgainGame();
        return;
    }
    // The Halloween games are no rows of the mode table and no mixes: they come back through their own door even
    // while their festival is off.
    const Screen ordinary = last.isMix                             ? Screen::mixGame
                            : last.gameID >= games::firstHalloween ? Screen::halloweenGame
                                                                   : Screen::game;
    goTo({.type = festival ? festival->game : ordinary,
          .transition = Slide::none,
          .gameID = last.gameID,
          .modeID = last.modeID});
}

void ResultButtons::onBackEvt() {
    home.setTouchEnabled(false);
    leaveGame();
    // The cases run from special to general. With Christmas running, `firstChristmas + 1000` still
    // leads to the Christmas menu, while `firstChristmas + 1001` goes on to the VIP test and the
    // cases after it.
    const auto& player = ModeBaseData::GetInstance();
    const int gameID = player.lastGameOver.gameID;
    if (const FestivalRoutes* festival = runningFestivalFrom(gameID); festival && gameID <= festival->lastGame)
        goTo(festival->menu, Slide::fromLeft);
    else if (player.GetIsVIPMode())
        goTo(Screen::vipModes, Slide::fromLeft);
    else if (gameID == games::classicSong)
        goTo(Screen::songChooser, Slide::fromLeft);
    else
        goTo(
            {.type = Screen::modeBrowser, .transition = Slide::fromLeft, .pageIndex = player.getModeSelectPageIndex()});
}

// Unlike `onBackEvt`, this looks at neither festivals nor VIP mode and passes no page index to the
// browser.
void ResultButtons::onBackToMixUI() {
    leaveGame();
    goTo(Screen::modeBrowser, Slide::fromLeft);
}

void ResultButtons::onRandomEvt() {
    MusicManager::getInstance().playMusicRandom();
    // Set before the scene changes, so the song chooser finds it from the start.
    settings().setBool(cameFromResultKey, true);
    goTo(Screen::songChooser, Slide::fromRight);
}

void ResultButtons::onChangeTheme() {
    BridgeAd::hideAds();
    MusicManager::getInstance().playMusicRandom();
    ModeBaseData::GetInstance().clearPicInModes();
    goTo(Screen::themeGallery, Slide::fromLeft);
}

} // namespace nivaro
