#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace nivaro {

/// `root` and every node below it that is not hidden, in drawing order.
std::vector<Node*> visibleNodes(Node* root);
/// Those of the running scene.
std::vector<Node*> visibleNodes();
/// Hidden ones too.
std::vector<Node*> allNodes(Node* root);

/// Without its namespace.
std::string className(const Node& node);
/// The class of the running scene's main layer; empty when there is none.
std::string mainLayerName();

/// Whether the middle of the node is in the window and not clipped away.
bool isWithinReach(const Node& node);

} // namespace nivaro
