#pragma once

#include "engine/animation/ParticleSystem.h"

namespace nivaro {

/// A particle effect standing in the 3D world: its particles fly in the node's own plane, so turning the node lays
/// them down or stands them up. It waits for `start`, and stays when its particles have died. The particle file is
/// any particle file; the material file names the picture that its particles show.
///
///     auto& trail = layer.add<ParticleSystem3D>({.scale = 0.15f}, "trail_1.pu", "trail.material");
///     trail.setRotation3D({90, 0, 0});
///     trail.start();
class ParticleSystem3D : public ParticleSystem {
public:
    ParticleSystem3D(std::string_view particleFile, std::string_view materialFile);

    /// Begins again with none.
    void start() { restart(); }
};

/// The picture that a material file names, found beside the file if it is there; empty for a missing or damaged file,
/// which is reported.
SpriteFrame materialPicture(std::string_view materialFile);

} // namespace nivaro
