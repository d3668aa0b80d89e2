#include "game/modes/action/boards/PaletteWalk.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace nivaro {

Color walkColor(Color color, const std::array<float, 3>& step) {
    const std::array<int, 3> from{color.r, color.g, color.b};
    std::array<int, 3> to{};
    for (std::size_t channel = 0; channel < to.size(); ++channel)
        to[channel] = static_cast<int>(std::clamp(static_cast<float>(from[channel]) + step[channel], 0.0f, 255.0f));
    return {to[0], to[1], to[2]};
}

std::array<float, 3> walkStep(Color from, Color to, int steps) {
    const float share = 1.0f / static_cast<float>(steps);
    return {static_cast<float>(to.r - from.r) * share, static_cast<float>(to.g - from.g) * share,
            static_cast<float>(to.b - from.b) * share};
}

int PaletteWalk::other(int than) const {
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
    const bool turns = count_ >= stride;
    if (turns) {
        target_ = other(target_);
        count_ = 0;
    }
    ++count_;
    return turns;
}

} // namespace nivaro
