#pragma once

#include "engine/draw/Blend.h"
#include "engine/draw/Texture.h"
#include "engine/io/JsonReader.h"

#include <unordered_map>

namespace nivaro {

struct KeyframeData;
struct ParticleData;

/// The pictures that a particle or keyframe file names.
struct PictureSet {
    std::string sheet;
    std::vector<std::string> names;
    /// One for each name, once the file has been loaded.
    std::vector<SpriteFrame> frames;

    /// The index of the name, which is added if it is new.
    int add(const std::string& name);
};

Blend readBlend(const JsonReader& value);

/// Parses each particle and keyframe file once. A missing or damaged file is reported and gives null.
class AnimationFiles {
public:
    std::shared_ptr<const ParticleData> particles(std::string_view file);
    std::shared_ptr<const KeyframeData> keyframes(std::string_view file);
    void forget(std::string_view file);

private:
    /// By full path.
    std::unordered_map<std::string, std::shared_ptr<const ParticleData>> particleFiles;
    std::unordered_map<std::string, std::shared_ptr<const KeyframeData>> keyframeFiles;
};

AnimationFiles& animationFiles();

} // namespace nivaro
