#pragma once

#include "engine/text/Label.h"

namespace nivaro {

/// "PERFECT!!" in red, unseen until a perfect move pops it.
Label& addPerfectLabel(Node& parent, const Place& place, float size = 45);
/// At that point it bounces up as the score does, holds a second, and shrinks away.
void popPerfect(Label& label, Vec2 at);

} // namespace nivaro
