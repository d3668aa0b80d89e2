#include "game/modes/action/boards/FadingTrail.h"

#include "engine/draw/ColorLayer.h"

#include <cmath>

namespace nivaro {
namespace {

/// Shares of the block's opacity: the first copy and the one that it carries, then every later newest copy.
constexpr float firstShare = 0.6f;
constexpr float carriedShare = 0.2f;
constexpr float newestShare = 0.4f;
/// What the copy one length back fades to in a step; the one behind it fades to nothing and goes.
constexpr float middleOpacity = 25;
constexpr std::size_t mostCopies = 3;

} // namespace

FadingTrail::FadingTrail(Color color, Size size, Vec2 back, float stepSeconds, int opacity)
    : color(color), size(size), back(back), stepSeconds(stepSeconds), opacity(opacity) {
    for (const float share : {firstShare, carriedShare}) {
        const float shown = share * static_cast<float>(opacity);
        trail.push_back(&add<ColorLayer>({}, color, size));
        fades.push_back({shown, shown});
    }
    lay();
    scheduleUpdate();
}

void FadingTrail::update(float seconds) {
    age += seconds;
    while (age >= stepSeconds) {
        age -= stepSeconds;
        nextStep();
    }
    lay();
}

void FadingTrail::nextStep() {
    for (std::size_t i = 0; i < trail.size(); ++i)
        fades[i] = {fades[i].to, fades[i].to};
    if (trail.size() == mostCopies) {
        trail.back()->remove();
        trail.pop_back();
        fades.pop_back();
    }
    const float newest = newestShare * static_cast<float>(opacity);
    trail.insert(trail.begin(), &add<ColorLayer>({}, color, size));
    fades.insert(fades.begin(), {newest, newest});
    if (trail.size() > 1)
        fades[1].to = middleOpacity;
    if (trail.size() > 2)
        fades[2].to = 0;
}

void FadingTrail::lay() {
    const float done = age / stepSeconds;
    for (std::size_t i = 0; i < trail.size(); ++i) {
        trail[i]->setPosition(back * (static_cast<float>(i) + done));
        const Fade fade = fades[i];
        trail[i]->setOpacity(static_cast<int>(std::lround(fade.from + (fade.to - fade.from) * done)));
    }
}

} // namespace nivaro
