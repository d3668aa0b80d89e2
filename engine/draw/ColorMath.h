/*
 * Converts 8-bit colours to and from premultiplied alpha and mixes two of them, rounding to the
 * nearest whole channel.
 */
#pragma once

#include "engine/core/Color.h"

#include <algorithm>

namespace nivaro {

constexpr Color premultiplied(Color color) {
    // Adding 127 rounds: 200 at alpha 128 is 25727 / 255, so 100.
    return {(color.r * color.a + 127) / 255, (color.g * color.a + 127) / 255, (color.b * color.a + 127) / 255, color.a};
}

constexpr Color unpremultiplied(Color color) {
    // Alpha 0 would divide by zero, and 255 changes nothing.
    if (color.a == 0 || color.a == 255)
        return color;
    const auto channel = [&](int value) { return std::min((value * 255 + color.a / 2) / color.a, 255); };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

/// The colour that lies `share` of the way, from 0 to 1, between two others.
constexpr Color mixed(Color from, Color to, float share) {
    const float held = std::clamp(share, 0.0f, 1.0f);
    const auto channel = [=](int start, int end) { return static_cast<int>(start + (end - start) * held + 0.5f); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace nivaro
