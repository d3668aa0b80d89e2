#pragma once

#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <vector>

namespace nivaro {

struct ParticleData;

/// What living particles do when their system moves.
enum class ParticlePositions {
    /// They stay where they are in the window.
    Free,
    /// They stay where they are in the system's parent.
    Relative,
    /// They move with the system.
    Grouped
};

struct ParticleOptions {
    ParticlePositions positions = ParticlePositions::Grouped;
    bool removeWhenFinished = true;
    /// Replaces the file's start and end colours.
    std::optional<Color> color;
};

/// A burst or stream of small pictures, as a particle file describes it (docs/formats.md). It starts at once; unless
/// told otherwise its particles are grouped and it removes itself when the last has died.
///
///     add<ParticleSystem>({.at = centre, .z = 11, .scale = 2}, "bombParticleIce.plist");
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(std::string_view file, const ParticleOptions& options = {});
    ~ParticleSystem() override;

    void setPositions(ParticlePositions value) { positions = value; }
    void setRemoveWhenFinished(bool value) { removeWhenFinished = value; }
    /// Both are for the particles born from now on.
    void setStartColor(Color color) { startColor = color; }
    void setEndColor(Color color) { endColor = color; }
    void setFrame(SpriteFrame frame) { pictures = {std::move(frame)}; }

    /// No more are born; the living ones run their course.
    void stop() { emitting = false; }
    /// Begins again with none.
    void restart();
    bool isEmitting() const { return emitting; }
    int particleCount() const;

    std::string shownPicture() const override { return file; }

protected:
    void update(float seconds) override;
    void draw(DrawList& list, const Matrix& toWorld) override;

private:
    struct Particle;

    void advance(float seconds);
    void emit(float seconds);
    Particle makeParticle();
    /// From 0 up to 1.
    float chance();
    /// Where the system is, in the space that its particles stay in.
    Vec2 origin() const;

    std::string file;
    std::shared_ptr<const ParticleData> data;
    std::vector<SpriteFrame> pictures;
    std::vector<Particle> particles;
    std::optional<Color> startColor;
    std::optional<Color> endColor;
    ParticlePositions positions;
    bool removeWhenFinished;
    bool emitting = true;
    float elapsed = 0;
    /// Particles that are due but not yet born.
    float owed = 0;
    /// Particles draw from a generator of their own, so that an effect never changes how a game plays.
    std::uint32_t randomState;
};

} // namespace nivaro
