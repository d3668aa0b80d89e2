#pragma once

#include "engine/draw/gl/Programs.h"
#include "engine/draw/gl/TextureStore.h"

namespace nivaro {

/// Draws the models of a draw list, lit by its lights, into the depth buffer of the camera that shows them.
class SolidPainter {
public:
    explicit SolidPainter(Programs& programs);

    void draw(const DrawList::Solid& solid, const TexturePlacement& picture, const Shader* shader,
              const Camera& camera);

private:
    void drawLines(const DrawList::Solid& solid) const;
    void light(GLuint program, const DrawList::Solid& solid) const;

    Programs& programs;
    const Shader usual;
};

} // namespace nivaro
