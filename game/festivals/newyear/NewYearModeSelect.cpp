/*
 * Builds the New Year menu behind two closed doors and moves between its states on timers. The
 * constructor lays out the snow, the buttons and the touch guard, then the doors, whose opening is
 * booked for half a second later. While the doors slide, a per-frame update widens the panels
 * behind them, and when these reach full width it switches the guard off. Leaving runs the
 * movement backwards and changes the scene after a fixed delay. The guard's touch flag doubles as
 * the record of whether the menu is still shut.
 */
#include "game/festivals/newyear/NewYearModeSelect.h"

#include "engine/action/Actions.h"
#include "engine/animation/AnimatedLayout.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "game/audio/MusicManager.h"
#include "game/bridge/BridgeAd.h"
#include "game/festivals/SnowLayer.h"
#include "game/result/Fireworks.h"
#include "game/shell/ChangeSceneLoad.h"
#include "game/shell/Swipe.h"

#include <fmt/core.h>

namespace nivaro {

namespace {

constexpr int frontSnowZ = 20;
constexpr int layoutZ = 5;
constexpr int fireworkZ = 2;
constexpr int captionZ = 5;
constexpr int backZ = 12;
constexpr int guardZ = 20;
constexpr int doorZ = 10;
constexpr int panelZ = 9;
constexpr int sillZ = 3;
// The scene file's button holder must carry this tag, or no buttons are made. Its joints are
// numbered from firstButtonTag, so the four entries, index 0 to 3, look for the tags 3 to 6.
constexpr int buttonHolderTag = 1;
constexpr int firstButtonTag = 3;
// Opening and closing use the same distance, so doors that have opened fully come back to where
// they started.
constexpr float doorTravel = 240;
// Much shorter than a frame at 60 a second. Together with TimerPace::AtMostOnceAFrame it makes the
// panels move once in a frame.
constexpr float doorStep = 0.001f;

struct Caption {
    const char* english;
    const char* chinese;
};

/// The games have no row in the mode table, so the buttons carry the menu's own captions.
constexpr Caption captions[] = {{"CLASSIC", "经典"}, {"DRIVE", "开车"}, {"2048", "2048"}, {"LANTERNS", "灯笼"}};

constexpr const char* doorPicture = "HolidayRes/NewYear/enter/chunjie_men01.png";
constexpr const char* panelPicture = "HolidayRes/NewYear/enter/chunjie_men02.png";
constexpr const char* signPicture = "HolidayRes/NewYear/startMain/start_newyear_fuzi.png";

} // namespace

std::unique_ptr<Scene> NewYearModeSelect::scene() {
    return Scene::with(std::make_unique<NewYearModeSelect>());
}

NewYearModeSelect::NewYearModeSelect() {
    // The seed is in whole seconds, so two menus opened within the same second start from the same
    // one.
    seedRand31(static_cast<std::uint32_t>(wallClock().seconds()));
    Wbody();
    addDoor();
    BridgeAd::hideAds();
    onSwipe(*this, Swipe::right, [this] { leave(false); });
}

bool NewYearModeSelect::isGuarded() const {
    return touchGuard->isTouchEnabled();
}

void NewYearModeSelect::Wbody() {
    const float width = winSize.width;
    const float height = winSize.height;
    add<SnowLayer>({.z = frontSnowZ}).initData(1);
    add<SnowLayer>({.z = 0}).initData(2);

    // The order and the number of entries must match captions, because one index reads both. It
    // also picks the button part in the layout file.
    gameList = {
        {600000, 3, "", "", 0, 0}, {600002, 1, "", "", 0, 0}, {600001, 1, "", "", 0, 0}, {600003, 1, "", "", 0, 0}};
    auto& layout =
        add<AnimatedLayout>({.at = {width / 2, height - 568}, .z = layoutZ}, "action/16chunjie/16chunjie2_moshi.csb");
    layout.playFrames(0, 150, Looping::Forever);
    Node* holder = layout.part<Node>("buttons");
    // Without a holder the loop ends at once and the menu has no buttons, but the rest of the
    // screen is still built.
    for (std::size_t index = 0; holder && holder->tag() == buttonHolderTag && index < gameList.size(); ++index) {
        const int tag = firstButtonTag + static_cast<int>(index);
        Node* joint = holder->child<Node>(tag);
        const auto* face = layout.part<Sprite>(fmt::format("button{}", tag));
        // A missing joint or picture drops that one button. The others keep their game and
        // caption, because the tag comes from the index and not from a running count of buttons.
        if (!joint || !face)
            continue;
        const Size size{face->width(), face->height()};
        // The layout's parts take no touches, so each button's touch area stands over its picture.
        const Vec2 centre = layout.position() + holder->position() + joint->position();
        // A Layout is placed by its lower left corner, so half the size is taken off the centre. A
        // picture of 200 by 100 centred at (300, 400) gets its touch area at (200, 350). The area
        // is transparent and one step above the layout.
        auto& button = add<Layout>({.at = centre - Vec2{size.width / 2, size.height / 2}, .z = layoutZ + 1}, size,
                                   Color{0, 0, 0, 0});
        button.onTap([this, index] { startGame(gameList[index]); });
        // English captions are set in 35. Chinese ones are set in 30, but the last entry, index 3
        // of 4, gets 27.
        const float fontSize = !isChinese ? 35 : index + 1 == gameList.size() ? 27 : 30;
        const Caption& caption = captions[index];
        button.add<Label>({.at = {size.width / 2, 75}, .z = captionZ}, isChinese ? caption.chinese : caption.english,
                          titleFontName, fontSize);
    }

    auto& back = add<Button>({.z = backZ}, "image/universal/button_back_white.png");
    // The position is that of the button's middle, which puts its left edge on the window's edge
    // and its top 10 below the window's top.
    back.setPosition({back.width() / 2, height - back.height() / 2 - 10});
    back.onTap([this] { leave(true); });

    // A transparent sheet over the whole window, above the buttons. It takes touches from the
    // start, and updateDoor turns that off once the doors are open.
    touchGuard = &add<Layout>({.z = guardZ}, winSize, Color{0, 0, 0, 0});
    touchGuard->setTouchEnabled(true);
}

void NewYearModeSelect::addDoor() {
    const float width = winSize.width;
    add<Sprite>({.at = {width / 2, 0}, .anchor = {0.5f, 0}}, "HolidayRes/NewYear/enter/bg.png");
    add<Sprite>({.at = {width / 2, 0}, .anchor = {0.5f, 0}, .z = sillZ}, "HolidayRes/NewYear/enter/menkan_.png");

    // The door is created without a position because its own width is needed to work it out.
    leftDoor = &add<Sprite>({.anchor = {0.5f, 0}, .z = doorZ}, doorPicture);
    const float doorWidth = leftDoor->width();
    leftDoor->setFlippedX(true);
    // The doors meet in the middle of the window. With a window 750 wide and doors of 400, their
    // centres are at 175 and 575, and both inner edges are at 375.
    leftDoor->setPosition({width / 2 - doorWidth / 2, 0});
    leftDoor->add<Sprite>({.at = {doorWidth / 2, 518}}, signPicture);
    // The panel hangs on its left edge and starts with no width, so it grows to the right from the
    // door's inner edge. The right panel mirrors this with its anchor at 1.
    leftPanel = &add<Sprite>({.at = {width / 2, 0}, .anchor = {0, 0}, .z = panelZ}, panelPicture);
    leftPanel->setScaleX(0);

    rightDoor = &add<Sprite>({.at = {width / 2 + doorWidth / 2, 0}, .anchor = {0.5f, 0}, .z = doorZ}, doorPicture);
    rightDoor->add<Sprite>({.at = {doorWidth / 2, 518}}, signPicture);
    rightPanel = &add<Sprite>({.at = {width / 2, 0}, .anchor = {1, 0}, .z = panelZ}, panelPicture);
    rightPanel->setScaleX(0);

    run(act::after(1, [this] { fireworkSalvo(); }));
    run(act::after(0.5f, [this] { openDoor(); }));
}

void NewYearModeSelect::openDoor() {
    // The panels grow by the elapsed time, so they need about one second to reach full width, as
    // long as the doors' moves last.
    schedule(&NewYearModeSelect::updateDoor, doorStep, TimerPace::AtMostOnceAFrame);
    musicManager.playEffect("HolidayRes/music/Opendoor.mp3");
    // The welcome tune only when the player has music on.
    musicManager.newYearWelcomeMusic();
    leftDoor->run(act::easeIn(act::moveBy(1, {-doorTravel, 0}), 0.8f));
    rightDoor->run(act::easeIn(act::moveBy(1, {doorTravel, 0}), 0.8f));
}

// Adds dt to both scales, so the scale equals the seconds since opening began. The panels are
// moved after the doors' current positions, with 3 units of overlap at the edge. Both start at 0
// and get the same dt, so testing the left one is enough. The last step may pass 1 slightly, as in
// 0.99 + 0.016 = 1.006.
void NewYearModeSelect::updateDoor(float dt) {
    const float half = leftDoor->width() / 2;
    leftPanel->setScaleX(leftPanel->scaleX() + dt);
    rightPanel->setScaleX(rightPanel->scaleX() + dt);
    leftPanel->setPosition({leftDoor->position().x + half - 3, 0});
    rightPanel->setPosition({rightDoor->position().x - half + 3, 0});
    if (leftPanel->scaleX() >= 1) {
        unschedule(&NewYearModeSelect::updateDoor);
        touchGuard->setTouchEnabled(false);
    }
}

void NewYearModeSelect::leave(bool byBackButton) {
    // The guard stops a swipe before the doors are open; once they close, nothing leaves a second time.
    if (leaving || (isGuarded() && !byBackButton))
        return;
    leaving = true;
    // Kept in a member because the choice of the next screen is made half a second later, in
    // closeDoor.
    leftByBackButton = byBackButton;
    closeDoor();
    if (byBackButton)
        touchGuard->setTouchEnabled(true);
    musicManager.playEffect("HolidayRes/music/Closedoor.mp3");
    // The doors need 0.3 seconds and the scene changes after 0.5, so they stand shut for about 0.2
    // seconds.
    leftDoor->run(act::easeOut(act::moveBy(0.3f, {doorTravel, 0}), 0.8f));
    rightDoor->run(act::easeOut(act::moveBy(0.3f, {-doorTravel, 0}), 0.8f));
}

void NewYearModeSelect::closeDoor() {
    // The cast picks the overload that takes dt. The plain name would be ambiguous, since this
    // method shares it.
    schedule(static_cast<void (NewYearModeSelect::*)(float)>(&NewYearModeSelect::closeDoor), doorStep,
             TimerPace::AtMostOnceAFrame);
    run(act::after(0.5f, [this] {
        // Ends the panels' timer and the chain of firework salvos, which would otherwise keep
        // booking itself, before the next screen is requested.
        unscheduleAll();
        stopAllActions();
        musicManager.stopBackgroundMusic();
        if (leftByBackButton)
            leaveFestivalMenu();
        else
            goTo(Screen::mainMenu, Slide::fromLeft);
        textureCache().removeUnused();
    }));
}

// Runs until the delayed action in closeDoor() unschedules it, so full panels shrink from 1 to
// about 0.5 and not to 0. They are drawn below the doors, and when the doors meet, each reaches
// behind the opposite one.
void NewYearModeSelect::closeDoor(float dt) {
    const float half = leftDoor->width() / 2;
    leftPanel->setScaleX(leftPanel->scaleX() - dt);
    rightPanel->setScaleX(rightPanel->scaleX() - dt);
    leftPanel->setPosition({leftDoor->position().x + half, 0});
    rightPanel->setPosition({rightDoor->position().x - half, 0});
}

// Each salvo books the next one. If fireworkAct answers 3 and the draw is 2, the next salvo starts
// after 5 seconds.
void NewYearModeSelect::fireworkSalvo() {
    const float last = fireworkAct(*this, fireworkZ);
    run(act::after(static_cast<float>(randomInt(1, 2)) + last, [this] { fireworkSalvo(); }));
}

void NewYearModeSelect::startGame(const MODEDATA& game) {
    musicManager.stopBackgroundMusic();
    musicManager.playMusicRandom();
    goTo({.type = Screen::newYearGame, .transition = Slide::fromRight, .gameID = game.gameID, .modeID = game.modeID});
}

} // namespace nivaro
