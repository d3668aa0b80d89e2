/*
 * Turns a request into a running scene. `goTo` and `goToGame` fill in requests for the one router,
 * which builds the scene, records the old and new types, frees the textures and effects that have
 * gone out of use and hands the scene to the director. A request outside the listed types leads to
 * the result screen instead. The recorded types tell other code where the player is and was, so
 * they hold only while screen changes go through here.
 */
#include "game/shell/ChangeSceneLoad.h"

#include "engine/audio/Audio.h"
#include "engine/core/Services.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/data/ModeBaseData.h"
#include "game/economy/GetCollcetPic.h"
#include "game/festivals/FestivalChooseLayer.h"
#include "game/festivals/christmas/ChristmasModeSelect.h"
#include "game/festivals/newyear/NewYearModeSelect.h"
#include "game/menus/ChooseSong.h"
#include "game/menus/ModeInformation.h"
#include "game/menus/ModeSelection.h"
#include "game/menus/StartMain.h"
#include "game/menus/StartSet.h"
#include "game/menus/VipModeMain.h"
#include "game/menus/WSJLayer.h"
#include "game/modes/framework/ModeBase.h"
#include "game/modes/mix/MixFactory.h"
#include "game/result/GameOverSence.h"
#include "game/themes/CollectMain.h"
#include "game/themes/colors/ColorSelect.h"
#include "game/themes/photo/EditorPhoto.h"

namespace nivaro {

namespace {

constexpr int sceneZ = 100;
constexpr float slideSeconds = 0.3f;

// Relies on the order of the enumerators: 1 to 21 are listed, while 0 and anything from 22 up are
// not.
bool isListed(Screen screen) {
    return screen >= Screen::themeGallery && screen <= Screen::photoEditor;
}

/// A game of the mode factory, which the mixes are not.
bool isSingleGame(Screen screen) {
    return screen == Screen::game || screen == Screen::halloweenGame || screen == Screen::christmasGame ||
           screen == Screen::newYearGame;
}

// A value without a case, `Slide::none` among them, gets the default transition.
Transition transitionOf(Slide slide) {
    switch (slide) {
    case Slide::fromRight:
        return {Transition::Kind::MoveInFromRight, slideSeconds};
    case Slide::fromLeft:
        return {Transition::Kind::MoveInFromLeft, slideSeconds};
    case Slide::fromTop:
        return {Transition::Kind::MoveInFromTop, slideSeconds};
    default:
        return {};
    }
}

} // namespace

ChangeSceneLoad& ChangeSceneLoad::GetInstance() {
    return service<ChangeSceneLoad>();
}

void ChangeSceneLoad::changeSceneBySecneData(const ChangeSceneData& request) {
    if (!isListed(request.type)) {
        // Null makes the result screen use the last game's record.
        overParam = nullptr;
        // `gameOver` is listed, so this goes one call deep. The inner call has already set
        // `preSceneType`; the lines below then replace its `gameOver` with the number that was
        // asked for.
        changeSceneBySecneData({.type = Screen::gameOver, .transition = Slide::fromRight});
        curSceneType = request.type;
        curScene = nullptr;
        return;
    }

    // While it is being built, a screen finds the one that it replaces under both types.
    preSceneType = curSceneType;
    // What the new screen loads or plays as it is built is its own; the rest belonged to those before.
    audio().markEffectsUnused();
    std::unique_ptr<Scene> scene = buildScene(request);
    if (request.type == Screen::themeGallery || isSingleGame(request.type))
        lastLaunchType = request.type;
    // Recorded even when nothing was built: after `Screen::nothing` the old scene runs on under
    // that type.
    curSceneType = request.type;
    // Taken before the scene is moved to the director; the handle does not own it.
    curScene = scene.get();

    addTextureNotDelete(scene.get());
    // Comes after the build, so a cached texture that the new screen has picked up counts as used
    // and is not read again.
    textureCache().removeUnused();
    audio().unloadUnusedEffects();
    if (scene) {
        scene->setZ(sceneZ);
        director().replaceScene(std::move(scene), transitionOf(request.transition));
    }
}

bool ChangeSceneLoad::isGameRunning() const {
    return curSceneType == Screen::mixGame || isSingleGame(curSceneType);
}

std::unique_ptr<Scene> ChangeSceneLoad::buildScene(const ChangeSceneData& request) const {
    if (isSingleGame(request.type))
        return ModeBase::create(request.gameID, request.modeID);
    switch (request.type) {
    case Screen::mixGame:
        return Mixcreate(request.gameID, request.modeID);
    case Screen::themeGallery:
        // With the text "true", a `value` of 7 and a `themeID` of 0, the gallery opens on theme 7;
        // without that text it opens on the theme in use.
        return CollectMain::scene(request.text == "true" ? request.value : request.themeID);
    case Screen::colorChooser:
        return ColorSelect::scene();
    case Screen::photoEditor:
        return EditorPhoto::createEditorScene(request.text);
    case Screen::mainMenu:
        return StartMain::scene();
    case Screen::vipModes:
        return VipModeMain::scene();
    case Screen::statistics:
        return ModeInformation::scene();
    case Screen::modeBrowser:
        return request.pageIndex != 0 ? ModeSelection::sceneToPageIndex(request.pageIndex) : ModeSelection::scene();
    case Screen::halloweenMenu:
        return WSJLayer::scene();
    case Screen::christmasMenu:
        return ChristmasModeSelect::scene();
    case Screen::newYearMenu:
        return NewYearModeSelect::scene();
    case Screen::festivalChooser:
        return FestivalChooseLayer::scene();
    case Screen::settings:
        return StartSet::scene();
    case Screen::songChooser:
        return ChooseSong::scene(request.value);
    case Screen::capsuleLottery:
        return GetCollcetPic::scene();
    case Screen::gameOver:
        // The router does not own what `overParam` points to, so that has to live until this call.
        // The pointer stays set for later results until it is replaced or an unlisted request
        // clears it.
        return GameOverSence::createGameOverScene(overParam ? *overParam : ModeBaseData::GetInstance().lastGameOver);
    default:
        return nullptr;
    }
}

void goTo(const ChangeSceneLoad::ChangeSceneData& request) {
    ChangeSceneLoad::GetInstance().changeSceneBySecneData(request);
}

void goTo(Screen screen, Slide transition) {
    goTo({.type = screen, .transition = transition});
}

// The type is fixed to `Screen::game`; a festival's game has its own type and needs a full
// request.
void goToGame(int gameID, int modeID, Slide transition) {
    goTo({.type = Screen::game, .transition = transition, .gameID = gameID, .modeID = modeID});
}

} // namespace nivaro
