#pragma once

#include "engine/core/Handle.h"
#include "engine/draw/Shader.h"
#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

#include <array>
#include <optional>
#include <vector>

namespace nivaro {

/// Six pictures around the camera, as far as it can see: wherever the camera goes, the sky stays behind everything
/// drawn after it. Turning the node turns the sky.
class SkyBox : public Node {
public:
    /// Seen from the inside, upright: left, right, top, bottom, front (along -z) and back.
    explicit SkyBox(const std::array<std::string_view, 6>& pictures);

    /// Leaves out the sky below a line that an opaque model hides wherever the camera looks, such as the far edge of a
    /// floor that goes along with the camera: `left` and `right` are its ends in the model's own space, as the eye
    /// sees them. Only the sky above the plane through the eye and that line is drawn, and a little below it, and it is
    /// drawn before the models rather than after the opaque ones, without a depth test.
    void setHorizon(Node& ground, Vec3 left, Vec3 right);

    /// Draws each face whose rows are each of one colour, the colours running evenly down it from stop to stop, but for
    /// small parts, as bands shaded from their ends, and reads its picture only around those parts: software GL pays
    /// for every pixel that it reads. A face with too much besides its rows is drawn as before. The faces look the
    /// same within a step or two. Each face is looked at in a frame of its own.
    void shadeRows();

    /// How a face is shaded: down it, the colour at each stop (fractions of its height, from the top), and the parts
    /// of its picture (in fractions of it, from its top left) that hold more than that.
    struct Rows {
        std::vector<float> stops;
        std::vector<Color> colors;
        std::vector<Rect> parts;
    };
    /// Nothing for a picture with too much besides its rows.
    static std::optional<Rows> rowsOf(const Image& picture);

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;

private:
    std::array<TexturePtr, 6> faces;
    bool shadesRows = false;
    /// The faces whose rows have been looked for, from the first.
    std::size_t rowsLooked = 0;
    std::array<std::optional<Rows>, 6> rows;
    Handle<Node> ground;
    Vec3 horizonLeft;
    Vec3 horizonRight;
};

} // namespace nivaro
