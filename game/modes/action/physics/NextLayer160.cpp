/*
 * Builds a panel in the middle of the window over a dim, touch-catching sheet, and slides it away
 * when its button is tapped. The tap leads to event_play, which locks out further taps, plays the
 * sounds and runs the slide; at its end the callback is called and the layer removes itself.
 */
#include "game/modes/action/physics/NextLayer160.h"

#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "game/audio/MusicManager.h"
#include "game/shell/Fonts.h"

#include <utility>

namespace nivaro {
namespace {

constexpr const char* capPicture = "ui/WatchADV_RES/title.png";
constexpr Size panelSize{554, 550};
constexpr float bandHeight = 200;
constexpr int dimTag = 110;
constexpr int dimOpacity = 50;
constexpr int levelOpacity = 76;
/// The panel steps this far aside before it leaves.
constexpr float leaveStep = 50;

} // namespace

// Inside this constructor onNext names the parameter, which has already been moved from;
// event_play calls the member.
NextLayer160::NextLayer160(int level, Color colour, std::function<void()> onNext) : onNext(std::move(onNext)) {
    // Four windows wide and high from two windows below and left, so it reaches well past each
    // side of the window.
    auto& dim = add<Layout>({.at = {-2 * winSize.width, -2 * winSize.height}, .tag = dimTag}, winSize * 4.0f,
                            colors::black.withAlpha(dimOpacity));
    dim.setTouchEnabled(true);
    panel = &add<Layout>({.at = winSize.centre(), .anchor = anchor::centre}, panelSize);

    auto& top = panel->add<ImageView>(
        {.at = {panelSize.width / 2, panelSize.height}, .anchor = anchor::top, .color = colour}, capPicture);
    auto& bottom =
        panel->add<ImageView>({.at = {panelSize.width / 2, 0}, .anchor = anchor::top, .color = colour}, capPicture);
    bottom.setFlippedY(true);
    const float bandTop = top.y() - top.height();
    panel->add<Layout>({.at = {top.x(), bandTop}, .anchor = anchor::top}, Size{bottom.width(), bandHeight}, colour);
    const float bodyTop = bandTop - bandHeight;
    panel->add<Layout>({.at = {top.x(), bottom.height()}, .anchor = anchor::bottom},
                       Size{bottom.width(), bodyTop - bottom.height()}, colour);

    const Vec2 middle = panelSize.centre();
    panel->add<Label>({.at = middle + Vec2{0, 165}, .color = colors::black, .opacity = levelOpacity},
                      "LEVEL " + std::to_string(level), fonts::rounded, 60);
    panel->add<Label>({.at = middle + Vec2{0, 15}}, "DONE!", fonts::rounded, 120);
    auto& button = panel->add<Button>({.at = middle + Vec2{0, -160}}, "image/Mode160/knife_next.png");
    button.setTitle("NEXT", fonts::rounded, 56, colour);
    button.onTap([this] { event_play(); });
    next = &button;
}

void NextLayer160::event_play() {
    // A second tap during the slide stops here, so onNext runs once at most.
    if (std::exchange(leaving, true))
        return;
    // One click from the shared manager and one from the layer's own: two notes at once.
    MusicManager::getInstance().buttonSound();
    musicManager.buttonSound();
    // First 50 to the right, then a window's width and 50 to the left: one whole width from the
    // centre in all.
    panel->run(act::sequence(act::moveBy(0.1f, {leaveStep, 0}), act::moveBy(0.15f, {-winSize.width - leaveStep, 0}),
                             act::call([this](Node&) {
                                 // The callback belongs to this layer, so it runs before the layer
                                 // is removed. An empty one is skipped.
                                 if (onNext)
                                     onNext();
                                 remove();
                             })));
}

} // namespace nivaro
