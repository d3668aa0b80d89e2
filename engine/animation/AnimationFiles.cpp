/*
 * Loads keyframe and particle files and keeps the parsed result, so that later requests for the
 * same full path share one read-only object. load() does the work for both kinds: it looks in the
 * cache, reads the bytes, has them parsed and then finds a picture for each name the parser
 * collected. PictureSet ties the last two steps together, as its frames stand at the same indices
 * as its names.
 */
#include "engine/animation/AnimationFiles.h"

#include "engine/animation/KeyframeData.h"
#include "engine/animation/ParticleData.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/draw/FrameCache.h"
#include "engine/io/Files.h"

#include <algorithm>

namespace nivaro {
namespace {

void findFrames(PictureSet& pictures, const std::string& folder) {
    const auto located = [&](const std::string& name) { return files().exists(folder + name) ? folder + name : name; };
    const std::vector<SpriteFrame> sheet =
        pictures.sheet.empty() ? std::vector<SpriteFrame>() : loadSheet(located(pictures.sheet));
    for (const std::string& name : pictures.names) {
        const auto found =
            std::find_if(sheet.begin(), sheet.end(), [&](const auto& each) { return each.name == name; });
        // A name that the sheet lacks is taken as a picture of its own. The frame then gets the
        // name as written, without the folder.
        SpriteFrame frame = found != sheet.end() ? *found : SpriteFrame::named(located(name));
        frame.name = name;
        pictures.frames.push_back(std::move(frame));
    }
}

template <class Cache, class Data>
std::shared_ptr<const Data> load(Cache& cache, std::string_view file, Parsed<Data> (*parse)(std::string_view)) {
    const std::string path = files().fullPath(file);
    if (const auto found = cache.find(path); found != cache.end())
        return found->second;
    const auto bytes = files().readResource(file);
    if (!bytes)
        return nullptr;
    Parsed<Data> parsed = parse(*bytes);
    // The null is kept, so a damaged file is parsed and reported once until forget(), whereas a
    // file that could not be read is tried again on the next request.
    if (!parsed) {
        logWarning("{}: {}", file, parsed.fault);
        files().reportMissing(file);
        return cache[path] = nullptr;
    }
    // "ui/a/b.json" gives the folder "ui/a/"; without a slash npos + 1 wraps to 0 and the folder
    // is empty.
    findFrames(parsed.data.pictures, path.substr(0, path.rfind('/') + 1));
    return cache[path] = std::make_shared<const Data>(std::move(parsed.data));
}

} // namespace

int PictureSet::add(const std::string& name) {
    auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end())
        found = names.insert(found, name);
    return static_cast<int>(found - names.begin());
}

Blend readBlend(const JsonReader& value) {
    return static_cast<Blend>(value.choice({"normal", "add", "multiply", "screen"}));
}

AnimationFiles& animationFiles() {
    return service<AnimationFiles>();
}

std::shared_ptr<const ParticleData> AnimationFiles::particles(std::string_view file) {
    return load(particleFiles, file, parseParticles);
}

std::shared_ptr<const KeyframeData> AnimationFiles::keyframes(std::string_view file) {
    return load(keyframeFiles, file, parseKeyframes);
}

void AnimationFiles::forget(std::string_view file) {
    const std::string path = files().fullPath(file);
    particleFiles.erase(path);
    keyframeFiles.erase(path);
}

} // namespace nivaro
