#pragma once

#include <vector>

namespace nivaro {

class Node;

/// Every node, in any scene or none, that has a listener for the accelerometer; so that a frame need not search the
/// whole scene for them.
const std::vector<Node*>& accelerationHearers();

} // namespace nivaro
