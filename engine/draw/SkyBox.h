#pragma once

#include "engine/core/Handle.h"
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

    /// Leaves out the sky below a line that an opaque model hides wherever the camera looks, such as the far edge of a
    /// floor that goes along with the camera: `left` and `right` are its ends in the model's own space, as the eye
    /// sees them. Only the sky above the plane through the eye and that line is drawn, and a little below it.
    void setHorizon(Node& ground, Vec3 left, Vec3 right);

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;

private:
    std::array<TexturePtr, 6> faces;
    Handle<Node> ground;
    Vec3 horizonLeft;
    Vec3 horizonRight;
};

} // namespace nivaro
