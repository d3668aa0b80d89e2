#pragma once

namespace nivaro {

class Node;

/// Lets off five to ten fireworks behind the screen's contents within the next second.
/// They go at `z`. Returns the delay of the last one.
float fireworkAct(Node& screen, int z = -1);

} // namespace nivaro
