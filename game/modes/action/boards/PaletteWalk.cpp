/*
 * Does the arithmetic of moving one colour toward another, and picks which palette entry comes
 * next. A `PaletteWalk` deals only in indexes and a step count; its caller looks up the colours.
 * `begin` comes before `step`, since it replaces the target of -1 with a real entry.
 */
#include "game/modes/action/boards/PaletteWalk.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace nivaro {

Color walkColor(Color color, const std::array<float, 3>& step) {
    const std::array<int, 3> from{color.r, color.g, color.b};
    std::array<int, 3> to{};
    // A channel at 100 with a step of 2.6 becomes 102, and one at 250 with a step of 10 stops at
    // 255.
    for (std::size_t channel = 0; channel < to.size(); ++channel)
        to[channel] = static_cast<int>(std::clamp(static_cast<float>(from[channel]) + step[channel], 0.0f, 255.0f));
    return {to[0], to[1], to[2]};
}

std::array<float, 3> walkStep(Color from, Color to, int steps) {
    // `steps` must not be zero. From 0 to 255 in 10 steps, a channel moves by 25.5 a step.
    const float share = 1.0f / static_cast<float>(steps);
    return {static_cast<float>(to.r - from.r) * share, static_cast<float>(to.g - from.g) * share,
            static_cast<float>(to.b - from.b) * share};
}

int PaletteWalk::other(int than) const {
    // Draws from one entry fewer and skips over `than`, which needs at least two entries. With
    // five entries and `than` 2, draws of 0 and 1 stand, while 2 and 3 become 3 and 4.
    const int drawn = randomInt(0, entries - 2);
    return drawn >= than ? drawn + 1 : drawn;
}

int PaletteWalk::begin() {
    const int shown = randomInt(0, entries - 1);
    target_ = other(shown);
    count_ = 0;
    return shown;
}

bool PaletteWalk::step() {
    // The turning step itself counts as the first of the next stretch: with a stride of 3, calls
    // 4, 7 and 10 after `begin` draw a new target.
    const bool turns = count_ >= stride;
    if (turns) {
        target_ = other(target_);
        count_ = 0;
    }
    ++count_;
    return turns;
}

const std::array<std::array<Color, 3>, 18>& stationPalettes() {
    static const std::array<std::array<Color, 3>, 18> table{{
        {{{243, 255, 186}, {168, 219, 168}, {59, 134, 134}}},
        {{{255, 255, 0}, {51, 102, 102}, {102, 140, 77}}},
        {{{92, 0, 125}, {23, 1, 50}, {188, 225, 171}}},
        {{{205, 72, 220}, {242, 124, 124}, {222, 82, 140}}},
        {{{255, 103, 14}, {252, 88, 12}, {253, 202, 73}}},
        {{{169, 255, 255}, {248, 238, 171}, {59, 134, 134}}},
        {{{100, 76, 74}, {255, 208, 179}, {218, 75, 119}}},
        {{{240, 45, 86}, {0, 62, 79}, {204, 38, 73}}},
        {{{255, 240, 246}, {77, 74, 75}, {41, 33, 36}}},
        {{{137, 170, 182}, {190, 210, 217}, {247, 249, 254}}},
        {{{27, 255, 255}, {0, 180, 252}, {0, 91, 197}}},
        {{{1, 45, 140}, {0, 91, 197}, {0, 180, 252}}},
        {{{199, 106, 96}, {169, 90, 82}, {255, 164, 70}}},
        {{{255, 96, 165}, {14, 158, 185}, {155, 203, 213}}},
        {{{255, 0, 0}, {26, 23, 23}, {58, 56, 56}}},
        {{{100, 115, 132}, {78, 205, 196}, {199, 244, 100}}},
        {{{69, 158, 158}, {59, 134, 134}, {168, 219, 168}}},
        {{{221, 229, 255}, {112, 112, 112}, {234, 234, 234}}},
    }};
    return table;
}

} // namespace nivaro
