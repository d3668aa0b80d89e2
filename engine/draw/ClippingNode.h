#pragma once

#include "engine/scene/Node.h"

namespace nivaro {

/// Shows its children only where its stencil lies, or when inverted only where it does not. Touches are not clipped.
///
///     auto& hole = add<ClippingNode>();
///     hole.stencil().add<DrawNode>().drawDot({320, 500}, 80, colors::white);
///     hole.setInverted(true);
class ClippingNode : public Node {
public:
    /// Whatever is added to it makes up the stencil. It is a hidden child, so its actions and timers run.
    Node& stencil();
    void setInverted(bool value) { inverted = value; }
    /// A stencil's pixel counts when its alpha, from 0 to 1, is above this. At 1, as at first, whole rectangles count.
    void setAlphaThreshold(float value) { alphaThreshold = value; }

protected:
    void drawContents(DrawList& list, const Matrix& toWorld) override;
    bool drawsItsChildren() const override { return true; }
    void onChildRemoved(Node& child) override;

private:
    Node* stencil_ = nullptr;
    float alphaThreshold = 1;
    bool inverted = false;
};

} // namespace nivaro
