#pragma once

#include "engine/action/Action.h"

#include <string>

// How the screens that hand something out make a show of it.

namespace nivaro {

class Node;
class LightRays;

/// "   x 100", to stand beside a diamond.
std::string timesText(int amount);
/// Springs up from nothing, overshoots and settles, in 0.3 s.
void popUp(Node& node, Action then = {});
/// Rays that turn slowly in the middle of the window.
LightRays& addTurningLight(Node& parent);
/// Floats up and down and breathes, for ever.
void hover(Node& node);
/// The window turns white and clears again in half a second.
void addFlash(Node& parent);

} // namespace nivaro
