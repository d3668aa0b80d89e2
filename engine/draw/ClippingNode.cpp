/*
 * Draws its children between a mask and its removal; the mask is the hidden stencil node's
 * children, drawn here by hand.
 */
#include "engine/draw/ClippingNode.h"

#include "engine/draw/DrawList.h"

namespace nivaro {

Node& ClippingNode::stencil() {
    if (!stencil_)
        stencil_ = &add<Node>({.name = "stencil", .visible = false});
    return *stencil_;
}

void ClippingNode::drawContents(DrawList& list, const Matrix& toWorld) {
    const auto drawStencil = [&] {
        if (stencil_)
            for (Node* shape : stencil_->children())
                shape->drawTree(list, toWorld * stencil_->localTransform());
    };
    // With no stencil the mask is empty: nothing shows, or everything when inverted.
    list.pushMask(drawStencil, inverted, alphaThreshold);
    Node::drawContents(list, toWorld);
    list.popClip();
}

void ClippingNode::onChildRemoved(Node& child) {
    if (&child == stencil_)
        stencil_ = nullptr;
}

} // namespace nivaro
