/*
 * Simulates and draws one particle effect from shared, read-only ParticleData. With data loaded,
 * update runs advance, which first gives birth through emit and makeParticle, then moves and ages
 * the particles and drops the dead; draw shows what is left. Without data nothing is emitted, so
 * advance, emit and makeParticle take data as present. restart clears the particles and the clock
 * but keeps the pictures, colours and random sequence.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/animation/ParticleData.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Services.h"
#include "engine/draw/ColorMath.h"
#include "engine/draw/DrawList.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace nivaro {
namespace {

/// Gives each system a different seed, the same ones in every run.
struct ParticleSeeds {
    std::mt19937 next;
};

} // namespace

struct ParticleSystem::Particle {
    /// Where the system was at its birth, and its own place from there.
    Vec2 origin;
    Vec2 at;
    Vec2 velocity;
    float radial;
    float tangential;
    float age;
    float life;
    float startSize;
    float endSize;
    float rotation;
    float spin;
    Color startColor;
    Color endColor;
    std::size_t picture;

    void advance(float seconds, Vec2 gravity, float speedKept) {
        const Vec2 outward = at.normalized();
        velocity += (gravity + outward * radial + Vec2{-outward.y, outward.x} * tangential) * seconds;
        velocity = velocity * speedKept;
        at += velocity * seconds;
        rotation += spin * seconds;
        age += seconds;
    }

    // fadeIn and fadeOut are shares of the life. At fadeOut 0.3, a particle that has lived 0.85 of
    // its life has 0.15 left, so its alpha is halved. A share of 0 fails the comparison, so
    // nothing is divided by it.
    Color color(const ParticleData& data) const {
        const float lived = age / life;
        const float appeared = lived < data.fadeIn ? lived / data.fadeIn : 1;
        const float left = 1 - lived < data.fadeOut ? (1 - lived) / data.fadeOut : 1;
        const Color now = mixed(startColor, endColor, lived);
        return now.withAlpha(static_cast<int>(now.a * appeared * left));
    }
};

ParticleSystem::ParticleSystem(std::string_view file, const ParticleOptions& options)
    : file(file), data(animationFiles().particles(file)), startColor(options.color), endColor(options.color),
      positions(options.positions), removeWhenFinished(options.removeWhenFinished),
      randomState(service<ParticleSeeds>().next()) {
    if (data)
        pictures = data->pictures.frames;
    restart();
}

ParticleSystem::~ParticleSystem() = default;

int ParticleSystem::particleCount() const {
    return static_cast<int>(particles.size());
}

void ParticleSystem::restart() {
    particles.clear();
    emitting = data != nullptr;
    elapsed = 0;
    owed = 0;
    scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    if (data) {
        // Warming up waits for the first frame, by when the system is in its place and has its colours.
        while (elapsed < data->warmUp)
            advance(2 * frameTime);
        advance(seconds);
    }
    if (!emitting && particles.empty() && removeWhenFinished)
        remove();
}

void ParticleSystem::advance(float seconds) {
    if (emitting)
        emit(seconds);
    elapsed += seconds;
    emitting = emitting && (data->isEndless() || !hasElapsed(elapsed, data->duration));
    // The exponential makes drag independent of the step length: two steps of 0.1 s keep as much
    // speed as one of 0.2 s.
    const float speedKept = std::exp(-data->drag * seconds);
    for (Particle& particle : particles)
        particle.advance(seconds, data->gravity, speedKept);
    // Leaves only particles with age below life, so draw and color can divide by life even where
    // its range starts at 0.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

// Must run before elapsed grows, as period - elapsed is the emission time left. An endless system
// keeps about count alive by spreading count over the mean life: 20 with lives of 1 to 3 s gives
// 10 a second. A duration of 0 makes all due at once.
void ParticleSystem::emit(float seconds) {
    const float count = static_cast<float>(data->count);
    const float period = data->isEndless() ? (data->life.x + data->life.y) / 2 : data->duration;
    const float span = data->isEndless() ? seconds : std::min(seconds, period - elapsed);
    owed = std::min(owed + (period > 0 ? count * span / period : count), count);
    // Rounds to the nearest: 0.4 owed gives none, 0.8 gives one and carries -0.2 over. A sum that
    // float error leaves just short of count still gives the last particle.
    for (; owed >= 0.5f; --owed)
        particles.push_back(makeParticle());
}

float ParticleSystem::chance() {
    // This generator's last output is its whole state, so one number carries the sequence on.
    // Dropping 7 of its 31 bits leaves 24, which a float holds exactly, so the result stays below
    // 1.
    std::minstd_rand generator(randomState);
    randomState = generator();
    return static_cast<float>(randomState >> 7) / (1 << 24);
}

ParticleSystem::Particle ParticleSystem::makeParticle() {
    const auto within = [this](ParticleData::Range range) { return range.x + (range.y - range.x) * chance(); };
    const auto indexBelow = [this](std::size_t count) { return static_cast<std::size_t>(chance() * count); };
    const Vec2 direction = Vec2{1, 0}.rotated(toRadians(within(data->angle)));
    const Vec2 inArea{(chance() - 0.5f) * data->area.x, (chance() - 0.5f) * data->area.y};
    const float size = within(data->size);
    const Color color = startColor.value_or(data->colors[indexBelow(data->colors.size())]);
    return {.origin = origin(),
            .at = inArea + direction * within(data->radius),
            .velocity = direction * within(data->speed),
            .radial = within(data->radial),
            .tangential = within(data->tangential),
            .age = 0,
            .life = within(data->life),
            .startSize = size,
            .endSize = data->endSize ? within(*data->endSize) : size,
            .rotation = within(data->rotation),
            .spin = within(data->spin),
            .startColor = color,
            .endColor = endColor.value_or(data->endColor.value_or(color)),
            .picture = indexBelow(pictures.size())};
}

Vec2 ParticleSystem::origin() const {
    return positions == ParticlePositions::Free ? toWorld({}) : position();
}

void ParticleSystem::draw(DrawList& list, const Matrix& toWorld) {
    if (particles.empty())
        return;
    // Takes stored origins into the system's present space. A Relative particle born at x 100,
    // whose unscaled, unturned system has moved to 130, gets -30 and so stays at 100.
    const Matrix fromOrigins = (positions == ParticlePositions::Free ? worldTransform() : localTransform()).inverse();
    const Color tint = shownColor();
    for (const Particle& particle : particles) {
        const Vec2 leftBehind = positions == ParticlePositions::Grouped ? Vec2{} : fromOrigins.apply(particle.origin);
        const float heading = data->aligned ? 90 - toDegrees(particle.velocity.angle()) : 0;
        const Matrix placed =
            toWorld * Matrix::translation(leftBehind + particle.at) * Matrix::rotation(particle.rotation + heading);
        const float width = std::lerp(particle.startSize, particle.endSize, particle.age / particle.life);
        const Color color = particle.color(*data) * tint;
        if (pictures.empty()) {
            list.fill(placed, {-width / 2, -width / 2, width, width}, color, {data->blend});
            continue;
        }
        // setFrame may have shortened the list since the birth, so the index is wrapped.
        const SpriteFrame& frame = pictures[particle.picture % pictures.size()];
        const Size size = frame.size() * (width / frame.area.width);
        list.picture(placed, {-size.centre(), size}, frame, color, {.blend = data->blend, .smoothEdges = false});
    }
}

} // namespace nivaro
