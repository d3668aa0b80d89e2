#include "game/modes/action/boards/PaletteWalk.h"

#include "engine/core/Random.h"

namespace nivaro {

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
