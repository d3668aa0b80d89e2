/*
 * Drops a band in from above the window until its lower edge is just over the middle, holds it
 * there, then sends it back up and removes the whole layer.
 */
#include "game/menus/browser/WelcomeBanner.h"

#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/shell/Fonts.h"

namespace nivaro {

WelcomeBanner::WelcomeBanner() : Layout(windowSize()) {
    setTouchEnabled(true);
    auto& band = add<Layout>({.at = {0, height()}}, Size{width(), 200}, colors::red);
    band.add<Label>({.at = band.size().centre()},
                    localized("HERE ARE 300 MINI GAMES.\nPLEASE HAVE A TRY!", "这里有300多款经典游戏.\n快来试试吧!"),
                    fonts::title(), isChinese() ? 45 : 38)
        .setAlignment(TextAlign::Centre);

    band.run(act::sequence(act::moveBy(0.2f, {0, -height() / 2}), act::moveBy(0.15f, {0, 30})));
    MusicManager::getInstance().startInSound();
    // Runs alongside the entrance, which takes 0.35 seconds, so the delay must stay longer than
    // that. The last move ends a tenth of the height above the start: 0.6 up against 0.5 down.
    band.run(act::sequence(
        act::delay(3), [] { MusicManager::getInstance().startOutSound(); }, act::moveBy(0.2f, {0, -30}),
        act::moveBy(0.3f, {0, 0.6f * height()}), [this] { remove(); }));
}

} // namespace nivaro
