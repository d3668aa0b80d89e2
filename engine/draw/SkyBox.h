#pragma once

#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

#include <array>

namespace nivaro {

/// Six pictures around the camera, as far as it can see: wherever the camera goes, the sky stays behind everything
/// drawn after it. Turning the node turns the sky.
class SkyBox : public Node {
public:
    /// Seen from the inside, upright: left, right, top, bottom, front (along -z) and back.
    explicit SkyBox(const std::array<std::string_view, 6>& pictures);

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;

private:
    std::array<TexturePtr, 6> faces;
};

} // namespace nivaro
