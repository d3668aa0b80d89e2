#pragma once

#include <cstdint>

namespace nivaro {

/// Eight bits a channel, not premultiplied. Where only a tint is wanted the alpha is ignored.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color() = default;
    constexpr Color(int r, int g, int b, int a = 255)
        : r(static_cast<std::uint8_t>(r)), g(static_cast<std::uint8_t>(g)), b(static_cast<std::uint8_t>(b)),
          a(static_cast<std::uint8_t>(a)) {}

    constexpr bool operator==(const Color&) const = default;
    constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }
    /// Channel by channel, as a tint darkens a picture.
    constexpr Color operator*(Color tint) const {
        return {r * tint.r / 255, g * tint.g / 255, b * tint.b / 255, a * tint.a / 255};
    }
};

namespace colors {
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Color red{255, 0, 0};
inline constexpr Color clear{0, 0, 0, 0};
} // namespace colors

} // namespace nivaro
