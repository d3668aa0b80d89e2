#pragma once

#include "engine/draw/DrawList.h"

namespace nivaro {

/// A list that draws a shape in each combination of program and state that the painter uses, over `shown`, each too
/// large to share a batch with another. Software GL compiles a program for each combination the first time that it
/// draws with it, which can take longer than a frame; painted during a loading screen, it leaves no later frame to
/// wait for that.
DrawList warmUpList(const Rect& shown, float pixelsPerPoint);

} // namespace nivaro
