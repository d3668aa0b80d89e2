#pragma once

#include "engine/animation/AnimationFiles.h"

#include <optional>

namespace nivaro {

/// What an armature or layout file says; docs/formats.md explains the fields.
struct KeyframeData {
    enum class Property { At, X, Y, Scale, ScaleX, ScaleY, Rotation, Opacity, Color, Visible, Picture };
    enum class Easing { Linear, In, Out, InOut, BackIn, BackOut, Bounce, Elastic, Step };

    /// A number, a flag or the index of a picture is `numbers.x`.
    struct Value {
        Vec2 numbers;
        Color color;
    };
    struct Key {
        float frame = 0;
        Value value;
        Easing easing = Easing::Linear;
    };
    struct Track {
        std::size_t part = 0;
        Property property = Property::At;
        /// Never empty, and in rising order.
        std::vector<Key> keys;

        Value at(float frame) const;
    };
    struct Animation {
        std::string name;
        float frames = 0;
        bool loops = false;
        std::vector<Track> tracks;
    };
    struct Part {
        std::string name;
        /// For the game to find it among its parent's children; none is -1.
        int tag = -1;
        std::optional<std::size_t> parent;
        bool hasPicture = false;
        std::optional<std::string> text;
        std::string font;
        float fontSize = 0;
        std::optional<Size> size;
        Vec2 anchor;
        Blend blend = Blend::Normal;
        std::vector<std::pair<Property, Value>> restPose;
    };

    PictureSet pictures;
    Size size;
    float framesPerSecond = 60;
    std::vector<Part> parts;
    std::vector<Animation> animations;
};

Parsed<KeyframeData> parseKeyframes(std::string_view bytes);

} // namespace nivaro
