#pragma once

#include "engine/scene/Node.h"

namespace nivaro {

/// The root of one screen.
class Scene : public Node {
public:
    Scene();

    /// A scene around its main layer; no scene if there is no layer.
    static std::unique_ptr<Scene> with(std::unique_ptr<Node> layer);

    /// The layer that it was made with, or else its first child; null when it is empty.
    Node* mainLayer() const;

private:
    Handle<Node> mainLayer_;
};

} // namespace nivaro
