/*
 * Short-lived feedback for the action games: coloured particle bursts, and texts that rise, fade
 * and remove themselves. The helpers add their nodes to the parent they are given and keep no
 * state. The two praise functions add nothing; they only choose a word by a count.
 */
#include "game/modes/action/boards/PlayEffects.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/io/Language.h"

#include <algorithm>
#include <array>

namespace nivaro {

void playBoomPartical(Node& parent, Vec2 at, Color color, float scale, int z) {
    for (const char* file : {"boom_siwang1.plist", "boom_siwang2.plist", "boom_siwang3.plist"})
        parent.add<ParticleSystem>({.at = at, .z = z, .scale = scale}, file,
                                   ParticleOptions{.color = color.withAlpha(255)});
}

Label& addRisingText(Node& parent, const Place& place, std::string text, const char* font, float size, Rise rise) {
    auto& label = parent.add<Label>(place, std::move(text), font, size);
    // Without a delay the text shows at once; otherwise it stays hidden until act::show() ends the
    // wait.
    label.setVisible(rise.delay <= 0);
    label.run(act::sequence(act::delay(rise.delay), act::show(), act::moveBy(rise.firstSeconds, {0, rise.first}),
                            act::spawn(act::moveBy(rise.thenSeconds, {0, rise.then}), act::fadeOut(rise.thenSeconds)),
                            act::removeSelf()));
    // The label removes itself, after 0.34 seconds with the default Rise, so the reference must
    // not be kept.
    return label;
}

const char* praiseWord(int run) {
    constexpr std::array words{"PERFECT!", "AWESOME!", "FANTASTIC!"};
    // Clamped at both ends: 0 still gives "PERFECT!", and 7 gives "FANTASTIC!".
    return words[std::clamp(run, 1, static_cast<int>(words.size())) - 1];
}

const char* streakPraise(int step) {
    constexpr std::array english{"GOOD!!", "PERFECT!!", "AWESOME!!"};
    constexpr std::array chinese{"真棒", "太帅了", "完美无暇"};
    const int k = std::clamp(step, 1, static_cast<int>(english.size())) - 1;
    return localized(english[k], chinese[k]);
}

} // namespace nivaro
