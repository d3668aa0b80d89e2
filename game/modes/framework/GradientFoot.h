#pragma once

#include "engine/scene/Node.h"

namespace nivaro {

/// The foot of a coloured background: its own colour at its bottom edge, fading evenly to nothing at its top edge,
/// over the node it stands on. Standing on an opaque node, it is drawn as that node's colour blended with its own at
/// its corners, so that it hides the colour behind it without blending, as a picture of such a fade would look.
class GradientFoot final : public Node {
public:
    /// `under` is the node that it stands on, drawn right before it; it must outlive this one.
    GradientFoot(Size size, const Node& under);

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;

private:
    const Node* under;
};

} // namespace nivaro
