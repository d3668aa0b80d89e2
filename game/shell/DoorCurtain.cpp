/*
 * Slides two doors, each with half of the logo at its inner edge, over a colour layer.
 * `doorCloseAni` shuts them and then, for the main menu, changes the scene. A second curtain, made
 * closed on the new scene, opens there and removes itself. The fades act on the colour behind the
 * doors and run apart from their movement.
 */
#include "game/shell/DoorCurtain.h"

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Language.h"
#include "engine/scene/Scene.h"

namespace nivaro {

namespace {

// The two tags must stay consecutive, left before right: `addDoor` subtracts this one to choose
// the half of the logo, so 700 gives 0 and 701 gives 1.
constexpr int leftDoorTag = 700;
constexpr int rightDoorTag = 701;
constexpr float swingSeconds = 0.3f;
constexpr float pauseSeconds = 0.05f;
/// A share of the door's height.
constexpr float logoLevel = 0.55f;

/// The left (0) or the right (1) half of a picture.
SpriteFrame createcClippImage(std::string_view file, int half) {
    const auto whole = SpriteFrame::named(file);
    const Size size{whole.size().width / 2, whole.size().height};
    return whole.part({{half * size.width, 0}, size});
}

} // namespace

// Doors are placed by their inner edges. Closed, both edges stand at half the width; open, they
// stand at 0 and at the full width, which puts the doors just outside.
DoorCurtain::DoorCurtain(bool closed)
    : ColorLayer(closed ? colors::black : colors::clear),
      leftDoor(addDoor(colors::white, anchor::right, closed ? width() / 2 : 0, leftDoorTag)),
      rightDoor(addDoor(colors::black, anchor::left, closed ? width() / 2 : width(), rightDoorTag)) {
    setTag(curtainTag);
    setTouchEnabled(true);
}

Node& DoorCurtain::addDoor(Color color, Vec2 innerEdge, float x, int tag) {
    auto& door =
        add<ColorLayer>({.at = {x, height() / 2}, .anchor = innerEdge, .tag = tag}, color, Size{width() / 2, height()});
    door.setPlacedByCorner(false);
    door.add<Sprite>({.at = door.size().at({innerEdge.x, logoLevel}), .anchor = innerEdge},
                     createcClippImage(localized("gameLogo.png", "gameLogoCN.png"), tag - leftDoorTag));
    return door;
}

void DoorCurtain::doorCloseAni(Screen next) {
    moveDoors(width() / 2, width() / 2, [next] { createNewSceneByType(next); });
}

void DoorCurtain::doorOpenAni() {
    moveDoors(0, width(), [this] { removeBg(); });
}

void DoorCurtain::layerOut() {
    run(act::fadeTo(swingSeconds, 255));
}

void DoorCurtain::layerIn() {
    run(act::fadeTo(swingSeconds, 0));
}

void DoorCurtain::moveDoors(float leftX, float rightX, Action then) {
    leftDoor.run(act::sineIn(act::moveTo(swingSeconds, {leftX, height() / 2})));
    rightDoor.run(act::sineIn(act::moveTo(swingSeconds, {rightX, height() / 2})));
    // The curtain itself waits 0.35 seconds, a little longer than the doors move, so `then` finds
    // both at rest.
    run(act::after(swingSeconds + pauseSeconds, std::move(then)));
}

void DoorCurtain::createNewSceneByType(Screen next) {
    if (next != Screen::mainMenu)
        return;
    goTo(next, Slide::none);
    // Looked up after the change of scene, since the new curtain belongs on the menu and not on
    // the screen that was left.
    if (const auto& menu = ChangeSceneLoad::GetInstance().curScene) {
        auto& curtain = menu->add<DoorCurtain>({}, true);
        curtain.doorOpenAni();
        curtain.layerIn();
    }
}

} // namespace nivaro
