/*
 * Shows the wanted colour as a chip that starts hidden, lands enlarged at its show place and then
 * shrinks into the corner. crashDown has to come first, as it makes the chip visible; flyToCorner
 * then brings it to the countdown label's spot and to the resting scale, to which changeTo also
 * returns. The label lies above the chip, so the number is read on top of it.
 */
#include "game/modes/tilelane/TargetColorBadge.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/shell/Fonts.h"

#include <fmt/core.h>

namespace nivaro {
namespace {

/// From the side of the window to the middle of the resting chip.
constexpr float spotInset = 56;
constexpr float restScale = 0.8f;
constexpr int announcedSeconds = 3;

// File names count from 1, so index 0 gives color01.png.
std::string chipPicture(int colorIndex) {
    return fmt::format("image/ModeTrueColor30/color0{}.png", colorIndex + 1);
}

} // namespace

TargetColorBadge::TargetColorBadge(int colorIndex, Corner corner, float y, Vec2 showPlace) : colorIndex_(colorIndex) {
    const bool isLeft = corner == Corner::left;
    const float edge = isLeft ? 0 : windowSize().width;
    add<Sprite>(
        {.at = {edge, y}, .anchor = isLeft ? anchor::left : anchor::right, .color = colors::black, .opacity = 50},
        "image/ModeTrueColor30/colorBg.png")
        .setFlippedX(isLeft);
    chip = &add<Sprite>({.at = showPlace, .z = 1, .visible = false}, chipPicture(colorIndex));
    // Its position is also where the chip comes to rest: 56 from the left side, or the window's
    // width less 56.
    countdownLabel = &add<Label>({.at = {edge + (isLeft ? spotInset : -spotInset), y}, .z = 2, .visible = false}, "",
                                 fonts::bold, 45);
}

void TargetColorBadge::crashDown() {
    chip->setVisible(true);
    chip->setScale(14);
    chip->run(act::sequence(act::easeIn(act::scaleTo(landingSeconds, 2.4f), 2), act::scaleTo(0.1f, 2)));
    // The particles start 0.05 s in, before the chip lands at 0.15 s.
    scheduleOnce(&TargetColorBadge::certainColorParticle, 0.05f);
}

void TargetColorBadge::certainColorParticle() {
    add<ParticleSystem>({.at = chip->position(), .scale = 1.6f}, "star_hit_particle.plist");
}

void TargetColorBadge::flyToCorner() {
    // The two parts take 0.1 + 0.15 = 0.25 s, which must match `flightSeconds`.
    chip->run(act::sequence(
        act::scaleTo(0.1f, 2.4f),
        act::spawn(act::easeOut(act::moveTo(0.15f, countdownLabel->position()), 2), act::scaleTo(0.15f, restScale))));
}

void TargetColorBadge::changeTo(int colorIndex) {
    colorIndex_ = colorIndex;
    chip->setPicture(chipPicture(colorIndex));
    chip->run(act::sequence(act::scaleTo(0.1f, 1.5f), act::scaleTo(0.1f, restScale)));
}

void TargetColorBadge::showCountdown(int seconds) {
    countdownLabel->setNumber(seconds);
    countdownLabel->setVisible(seconds <= announcedSeconds);
}

} // namespace nivaro
