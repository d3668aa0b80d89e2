/*
 * Turns the JSON text of a particle effect into a ParticleData. parseParticles checks the field
 * names against one list, then three readers fill the same struct in turn, each for its own group
 * of fields. The limits and defaults they apply are what ParticleSystem relies on when it spreads
 * births over a period or picks a colour.
 */
#include "engine/animation/ParticleData.h"

namespace nivaro {
namespace {

constexpr int mostParticles = 2000;
// ParticleSystem::update runs the whole warm-up within one call, in steps of two frames, so this
// bounds the work of that call.
constexpr float longestWarmUp = 30;
constexpr float longestDuration = 3600;

void readBirth(const JsonReader& root, ParticleData& data) {
    data.count = static_cast<int>(root["count"].number(data.count, 1, mostParticles));
    data.duration = root["duration"].number(0, -1, longestDuration);
    data.warmUp = root["warmUp"].number(0, 0, longestWarmUp);
    data.life = root["life"].numberOrPair(data.life);
    // One end may be 0, but not both: an endless system spreads its births over the mean of the
    // two.
    root["life"].require(data.life.x >= 0 && data.life.y >= 0 && data.life.x + data.life.y > 0, "above 0");
    data.area = root["area"].pair();
    data.radius = root["radius"].numberOrPair();
}

void readMotion(const JsonReader& root, ParticleData& data) {
    data.angle = root["angle"].numberOrPair(data.angle);
    data.speed = root["speed"].numberOrPair();
    data.gravity = root["gravity"].pair();
    data.drag = root["drag"].number(0, 0, 1000);
    data.radial = root["radial"].numberOrPair();
    data.tangential = root["tangential"].numberOrPair();
    data.rotation = root["rotation"].numberOrPair();
    data.spin = root["spin"].numberOrPair();
    data.aligned = root["aligned"].flag();
}

void readLook(const JsonReader& root, ParticleData& data) {
    data.pictures.sheet = root["sheet"].text();
    for (const JsonReader& picture : root["picture"].oneOrMany())
        data.pictures.names.push_back(picture.text());
    data.size = root["size"].numberOrPair(data.size);
    // Left unset, a particle keeps its first size, whereas a given 0 shrinks it to nothing.
    if (root["endSize"])
        data.endSize = root["endSize"].numberOrPair();
    for (const JsonReader& color : root["colors"].items())
        data.colors.push_back(color.color());
    // makeParticle indexes this list, so it needs at least one colour.
    if (data.colors.empty())
        data.colors.push_back(colors::white);
    if (root["endColor"])
        data.endColor = root["endColor"].color();
    data.fadeIn = root["fadeIn"].number(data.fadeIn, 0, 1);
    data.fadeOut = root["fadeOut"].number(data.fadeOut, 0, 1);
    data.blend = readBlend(root["blend"]);
}

} // namespace

Parsed<ParticleData> parseParticles(std::string_view bytes) {
    Parsed<ParticleData> result;
    result.fault = JsonReader::parse(bytes, [&](const JsonReader& root) {
        root.allowOnly({"picture",  "sheet", "count",   "duration", "warmUp",   "life",       "area",    "radius",
                        "angle",    "speed", "gravity", "drag",     "radial",   "tangential", "size",    "endSize",
                        "rotation", "spin",  "aligned", "colors",   "endColor", "fadeIn",     "fadeOut", "blend"});
        readBirth(root, result.data);
        readMotion(root, result.data);
        readLook(root, result.data);
    });
    return result;
}

} // namespace nivaro
