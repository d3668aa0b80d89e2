/*
 * Shows the loading picture for a fifth of a second, hides the adverts, and then replaces its own
 * scene with that of `CLoading`.
 */
#include "game/shell/LogoLayer.h"

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "game/bridge/BridgeAd.h"
#include "game/shell/CLoading.h"

namespace nivaro {

namespace {

constexpr float secondsShown = 0.2f;

} // namespace

std::unique_ptr<Scene> LogoLayer::scene() {
    return Scene::with(std::make_unique<LogoLayer>());
}

LogoLayer::LogoLayer() {
    add<Sprite>({.at = size().centre(), .z = 2}, CLoading::picture());
    // The delayed step captures nothing and calls a static method, so it needs no state of this
    // layer.
    run(act::after(secondsShown, [] { goToStartLayer(); }));
    hideAds();
}

void LogoLayer::hideAds() {
    BridgeAd::hideAds();
}

void LogoLayer::goToStartLayer() {
    director().replaceScene(CLoading::scene());
}

void LogoLayer::close() {
    director().quit();
}

} // namespace nivaro
