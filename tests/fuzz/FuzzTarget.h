#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nivaro {

/// One kind of file or reply, and what the game does with it. The fuzzers and the tests run the same ones.
struct FuzzTarget {
    /// Also that of its folder in tests/fuzz/cases.
    std::string_view name;
    /// Gives the bytes to an engine of its own and uses what was made of them. Answers whether there was anything to
    /// use, and throws when a promise about the result is broken.
    bool (*run)(std::string_view bytes);
    /// Sound inputs to start from.
    std::vector<std::string> (*seeds)();
};

/// Sprite sheets, particles, keyframes, the font list, bitmap fonts, pictures, models and materials.
std::span<const FuzzTarget> engineFuzzTargets();
/// The data file, the JSON tables, song sheets, server replies and the theme list.
std::span<const FuzzTarget> gameFuzzTargets();
std::vector<FuzzTarget> fuzzTargets();

/// For the targets: throws unless the promise is kept.
void insist(bool kept, const char* promise);
/// For the targets: makes the draw list of the present frame, and the pixels of the pictures in it if asked to.
void drawWithoutGl(bool withPixels = false);

} // namespace nivaro
