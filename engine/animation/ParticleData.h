#pragma once

#include "engine/animation/AnimationFiles.h"

#include <optional>

namespace nivaro {

/// What a particle file says; docs/formats.md explains the fields.
struct ParticleData {
    /// The two ends between which a value is drawn.
    using Range = Vec2;

    PictureSet pictures;
    int count = 20;
    float duration = 0;
    float warmUp = 0;
    Range life{1, 1};
    Vec2 area;
    Range radius;
    Range angle{0, 360};
    Range speed;
    Vec2 gravity;
    float drag = 0;
    Range radial;
    Range tangential;
    Range size{16, 16};
    std::optional<Range> endSize;
    Range rotation;
    Range spin;
    bool aligned = false;
    /// Never empty.
    std::vector<Color> colors;
    std::optional<Color> endColor;
    float fadeIn = 0;
    float fadeOut = 0.3f;
    Blend blend = Blend::Normal;

    bool isEndless() const { return duration < 0; }
};

Parsed<ParticleData> parseParticles(std::string_view bytes);

} // namespace nivaro
