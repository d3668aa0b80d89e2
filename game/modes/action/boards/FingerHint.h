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

/// A faint track with a hand on it that slides 240 points to and fro, to show that a finger steers by sliding.
struct SlidingHand {
    /// The track's middle top stands at `at`, above everything else of `parent`.
    static SlidingHand add(Node& parent, Vec2 at, std::string_view trackPicture, std::string_view handPicture);
    /// In half a second.
    void fade() const;
    /// Shows it again after a fade, from the start of the slide.
    void showAgain() const;

    Node* track = nullptr;
    Node* hand = nullptr;
};

} // namespace nivaro
