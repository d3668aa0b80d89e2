#pragma once

#include "game/modes/framework/GameText.h"

#include <functional>

namespace nivaro {

class Layout;

/// The red words that end a game for want of moves, in both languages, in their font at one size.
struct EndWords {
    const char* english;
    const char* chinese;
    const char* font;
};

namespace endWords {
/// The block puzzles': "NO MOVES LEFT!", in Chinese "GAME OVER!".
extern const EndWords noMovesLeft;
/// The connect game's: "OUT OF MOVES!".
extern const EndWords outOfMoves;
} // namespace endWords

/// The words blink across the middle of the window for a moment; then the banner goes and the game ends.
namespace endBanner {

inline constexpr int blinks = 8;
/// How long the words blink before the banner goes and `then` runs.
inline constexpr float seconds = 1.5f;
inline constexpr float textSize = 70;
inline constexpr float stripHeight = 250;
inline constexpr int stripOpacity = 180;
/// Over the board and its pieces.
inline constexpr int z = 20;
/// The tag of the banner's text, which the words replace.
inline constexpr int textTag = 10;

/// The strip's size and place, how long the words blink and how large they are.
struct Look {
    float stripHeight = endBanner::stripHeight;
    /// The strip's middle, as a share of the window's height.
    float height = 0.5f;
    float seconds = endBanner::seconds;
    float textSize = endBanner::textSize;
    int z = endBanner::z;
};

/// A dark strip across the window with the words on it.
Layout& show(Node& mode, const EndWords& words, std::function<void()> then, const Look& look = {});
/// The words in place of the text of `banner`, a banner the game already has; `banner` goes when they have blinked.
Label& writeOn(Node& banner, const EndWords& words, std::function<void()> then, const Look& look = {});

} // namespace endBanner
} // namespace nivaro
