/*
 * Lets the player pick a festival from floating plinths in front of drifting clouds, and goes to
 * its menu. The constructor loads the star animation and has Wbody build the background, the
 * plinths, the back button and the first clouds. From then on update moves the clouds each frame
 * and replaces one that has left on the left. Plinths and clouds are children of the background,
 * so their positions are in its space and not the window's.
 */
#include "game/festivals/FestivalChooseLayer.h"

#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/audio/MusicManager.h"
#include "game/bridge/BridgeAd.h"
#include "game/shell/ChangeSceneLoad.h"
#include "game/shell/Swipe.h"

#include <cmath>

namespace nivaro {

namespace {

constexpr const char* folder = "HolidayRes/FestivalChooseLayer/";
constexpr const char* plinthPicture = "HolidayRes/FestivalChooseLayer/jieri_dizuo.png";
constexpr const char* starName = "universal_xingxing";
constexpr int plinthZ = 5;
constexpr int plinthButtonZ = 2;
constexpr int backZ = 10;
constexpr float cloudBandBottom = 360;
constexpr float cloudBandTopMargin = 150;
constexpr float cloudGone = -150;

} // namespace

std::unique_ptr<Scene> FestivalChooseLayer::scene() {
    return Scene::with(std::make_unique<FestivalChooseLayer>());
}

FestivalChooseLayer::FestivalChooseLayer() {
    // Must come before the Armature below, which is looked up by name.
    armatureCache().add("HolidayRes/FestivalChooseLayer/effect/universal_xingxing.ExportJson");
    seedRand31(static_cast<std::uint32_t>(wallClock().seconds()));
    Wbody();
    BridgeAd::hideAds();
    background->add<Armature>({.at = background->size().centre()}, starName).play(0);
    // The plinths and the back button take their own touches; what reaches the screen may be a swipe back.
    enableSwipeBack(*this);
}

void FestivalChooseLayer::Wbody() {
    // Standing at the bottom middle of the window, a picture wider than the window sticks out on
    // both sides: at 1000 on a window of 640, the window's left edge is at 180 in the picture.
    // Hence the conversions for the clouds.
    background =
        &add<Sprite>({.at = {winSize.width * 0.5f, 0}, .anchor = {0.5f, 0}}, std::string(folder) + "jieri_bg.jpg");
    plinthList = {{MODEDATA::halloween, 210, 494},
                  {MODEDATA::christmas, 300, 819},
                  {MODEDATA::newYear, 570, 741},
                  {MODEDATA::comingSoon, 510, 440}};
    for (const MODEDATA& record : plinthList) {
        Node& plinth = createPlinth(record.kind);
        plinth.setPosition({record.x, record.y});
        plinth.setOpacity(0);
        // Each plinth waits for its own random time, at least 0.1 s, so that they don't bob in
        // step. Then it rises 15 points and sinks back, for ever.
        plinth.run(act::after(0.1f + 0.5f * randomReal(), act::call([](Node& node) {
                                  node.run(act::forever(act::thereAndBack(act::moveBy(1, {0, 15}))));
                              })));
    }

    auto& back = add<Button>({.z = backZ}, "ui/theme/sky_button_back2.png");
    // Placed after it is made, because its distance from the corner depends on the picture's size.
    back.setPosition({back.width() * 0.5f + 20, winSize.height - back.height() * 0.5f - 20});
    back.onTap([this] {
        musicManager.playMusicRandom();
        goTo(Screen::mainMenu, Slide::fromLeft);
    });
    addCloud(randomInt(3, 5));
    scheduleUpdate();
}

Node& FestivalChooseLayer::createPlinth(MODEDATA::Kind kind) {
    auto& plinth = background->add<ImageView>({.z = plinthZ}, plinthPicture);
    // The container is hidden, its children are not: the button's picture is the plinth the player sees.
    plinth.setCascadeOpacity(false);
    switch (kind) {
    case MODEDATA::halloween:
        plinth.add<Sprite>({.at = {105, 160}, .scale = 0.8f},
                           "HolidayRes/HalloweenRes/HallowModeSelect/HallowSelectBtn.png");
        break;
    case MODEDATA::christmas:
        plinth.add<Sprite>({.at = {103, 157}}, "action/16christmas/daizi-1.png");
        break;
    case MODEDATA::newYear: {
        auto& lantern = plinth.add<Sprite>({.at = {105, 170}}, "action/16chunjie/start_newyear_denglong_02.png");
        const Size size = lantern.size();
        // The same picture is used twice: anchored by its lower edge on top of the lantern, and by
        // its upper edge beneath it.
        lantern.add<Sprite>({.at = {size.width * 0.5f, size.height}, .anchor = {0.5f, 0}},
                            "action/16chunjie/start_newyear_denglong_03.png");
        lantern.add<Sprite>({.at = {size.width * 0.5f, 0}, .anchor = {0.5f, 1}},
                            "action/16chunjie/start_newyear_denglong_03.png");
        break;
    }
    case MODEDATA::comingSoon:
        plinth.add<Sprite>({.at = {103, 157}}, std::string(folder) + "jieri_jingqingqidai.png");
        break;
    }
    auto& button = plinth.add<Button>({.at = plinth.size().centre(), .z = plinthButtonZ}, plinthPicture);
    // Only the press chooses: a release in the same frame would ask the router a second time.
    button.onPress([this, kind] { event_choose(kind); });
    return plinth;
}

void FestivalChooseLayer::event_choose(MODEDATA::Kind kind) {
    musicManager.playMusicRandom();
    // Indexed by the kind, so the order here must match the values of MODEDATA::Kind from 0.
    // comingSoon has no menu and must stay out of the lookup; its plinth only changes the music.
    static constexpr Screen menus[] = {Screen::halloweenMenu, Screen::christmasMenu, Screen::newYearMenu};
    if (kind != MODEDATA::comingSoon)
        goTo(menus[kind], Slide::fromRight);
}

void FestivalChooseLayer::addCloud(int count) {
    // Read before the loop, since the first cloud added would change the answer. The first clouds
    // are spread over the window's width; later ones start 150 to 300 beyond its right edge and
    // drift in.
    const bool firstFilling = cloudList.empty();
    seedRand31(static_cast<std::uint32_t>(wallClock().seconds()));
    const float width = winSize.width;
    const float height = winSize.height;
    for (int i = 0; i < count; ++i) {
        auto& cloud =
            background->add<Sprite>({}, std::string(folder) + "jieri_yun_0" + std::to_string(randomInt(1, 2)) + ".png");
        // The tag carries the speed in tenths of a point per frame, as it is a whole number: a
        // random 0.5 gives 17, which update turns into 1.7 points.
        cloud.setTag(static_cast<int>(10 * (1 + 1.5 * randomReal())));
        const float x = firstFilling ? static_cast<float>(randomInt(0, static_cast<int>(width)))
                                     : width + static_cast<float>(randomInt(150, 300));
        // On a window 1136 high the band runs from 360 to 986, and a random 0.5 gives 673.
        const float y = cloudBandBottom + randomReal() * (height - cloudBandTopMargin - cloudBandBottom);
        cloud.setPosition(background->toLocal({x, y}));
        const float local = cloud.position().y;
        // Higher clouds are stronger and larger. At 673 of 1136 the opacity is 15 + 255 * 313 /
        // 776, cut to 117, and the scale about 0.59; at the band's lower edge the opacity is 15.
        cloud.setOpacity(static_cast<int>(15 + 255 * (local - cloudBandBottom) / (height - cloudBandBottom)));
        cloud.setScale(local / height);
        cloudList.push_back(&cloud);
    }
}

void FestivalChooseLayer::update(float) {
    for (std::size_t i = 0; i < cloudList.size(); ++i) {
        Node& cloud = *cloudList[i];
        cloud.setPosition(cloud.position() - Vec2{static_cast<float>(cloud.tag()) / 10, 0});
        // Compared in the window's space, because the cloud's own position counts from the
        // background's corner.
        if (background->toWorld(cloud.position()).x <= cloudGone) {
            cloud.remove();
            // The pointer leaves the list together with the node, so that later frames don't touch
            // a removed cloud.
            cloudList.erase(cloudList.begin() + static_cast<std::ptrdiff_t>(i));
            addCloud(1);
            // The list has changed under the loop, so this frame ends here: at most one cloud is
            // replaced per frame, and those after it take their next step in the following one.
            return;
        }
    }
}

} // namespace nivaro
