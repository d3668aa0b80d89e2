#pragma once

#include "game/modes/framework/GameText.h"
#include "game/modes/framework/GestureHint.h"

#include <initializer_list>

namespace nivaro {

/// A line of how to play, in both languages, at an offset from the middle of the hint finger.
struct HintLine {
    SizedText english;
    SizedText chinese;
    Vec2 offset;
};

/// The red hint finger with its lines of how to play across its middle, tagged 101 and on, in `font`.
GestureHint& addFingerHint(Node& parent, const Place& place, std::initializer_list<HintLine> lines, const char* font);
/// Fades the finger and its lines away in half a second.
void fadeFingerHint(GestureHint& hint);

} // namespace nivaro
