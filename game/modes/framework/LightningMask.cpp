/*
 * Plays thunderstorm cycles by animating the opacity of one dark sheet, and adds a separate white
 * flash for crashes.
 */
#include "game/modes/framework/LightningMask.h"

#include "engine/action/Actions.h"

namespace nivaro {
namespace {

Action lightning() {
    // Blinking alone would leave the sheet dark, so an instant fade ends it clear.
    return act::sequence(act::blink(0.5f, 5), act::fadeTo(0, 0));
}

} // namespace

// Twice the window, moved back by half of one, leaves half a window to spare on each side.
LightningMask::LightningMask() : ColorLayer(colors::clear, windowSize() * 2) {
    setPosition(-windowSize().centre());
}

void LightningMask::lightingAni(float litSeconds, float duskSeconds) {
    run(act::sequence(lightning(), act::delay(litSeconds), act::fadeIn(duskSeconds)));
}

void LightningMask::darkenThenStrike(float darkSeconds) {
    // The spawn lasts as long as its longer part, so a `darkSeconds` below 1 still waits out the
    // fade.
    run(act::sequence(act::spawn(act::fadeIn(1), act::delay(darkSeconds)), lightning()));
}

void LightningMask::lift() {
    stopAllActions();
    setOpacity(0);
    // A blink may have been stopped while the sheet was hidden, and later fades would then not
    // show.
    setVisible(true);
}

void flashWhite(Node& mode) {
    mode.add<ColorLayer>({.z = 16}, colors::white.withAlpha(150))
        .run(act::sequence(act::fadeOut(0.3f), act::removeSelf()));
}

} // namespace nivaro
