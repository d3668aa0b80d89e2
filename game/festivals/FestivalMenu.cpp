/*
 * Sends the player back out of a festival's menu and keeps a box shaking at uneven intervals.
 */
#include "game/festivals/FestivalMenu.h"

#include "engine/action/Actions.h"
#include "engine/animation/KeyframeNode.h"
#include "engine/core/Random.h"
#include "game/shell/ChangeSceneLoad.h"

namespace nivaro {

namespace {

/// The browser's page of featured games, festivals among them.
constexpr int browserPage = 4;
constexpr int lastShakeFrame = 80;

} // namespace

void leaveFestivalMenu() {
    const Screen origin = ChangeSceneLoad::GetInstance().preSceneType;
    // Only the browser needs a page index to reopen at; the other screens take the short form.
    if (origin == Screen::modeBrowser)
        goTo({.type = origin, .transition = Slide::fromLeft, .pageIndex = browserPage});
    else
        goTo(origin == Screen::festivalChooser ? origin : Screen::mainMenu, Slide::fromLeft);
}

void keepShaking(KeyframeNode& box, float delay) {
    box.run(act::after(delay, [&box] {
        box.playFrames(0, lastShakeFrame, Looping::Once);
        // This only queues the next wait on the box, so the calls don't nest.
        keepShaking(box, 1.5f + 5 * randomReal());
    }));
}

} // namespace nivaro
