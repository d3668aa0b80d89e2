#pragma once

#include "engine/core/Geometry.h"

#include <cmath>

/// The shapes of easing, for actions and keyframes alike. Each takes progress from 0 to 1.
namespace nivaro::curves {

inline float sineIn(float t) {
    return 1 - std::cos(t * pi / 2);
}

inline float exponentialIn(float t) {
    return std::exp2(10 * (t - 1));
}

/// Draws back by a tenth before it sets off.
inline float backIn(float t) {
    constexpr float overshoot = 1.70158f;
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A fall and three bounces, each a quarter as high as the one before.
inline float bounceOut(float t) {
    const float time = t * 2.75f;
    float landsAt = 1;
    float halfFlight = 1;
    while (time > landsAt && halfFlight > 0.125f) {
        halfFlight /= 2;
        landsAt += 2 * halfFlight;
    }
    const float fromTop = time - (landsAt - halfFlight);
    return 1 - halfFlight * halfFlight + fromTop * fromTop;
}

inline float sineInOut(float t) {
    return (1 - std::cos(t * pi)) / 2;
}

inline float elasticOut(float t, float period) {
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * pi / period);
}

} // namespace nivaro::curves
