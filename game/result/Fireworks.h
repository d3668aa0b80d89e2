#pragma once

namespace nivaro {

class Node;

/// Lets off five to ten fireworks behind the screen's contents within the next second.
void fireworkAct(Node& screen);

} // namespace nivaro
