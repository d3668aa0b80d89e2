#pragma once

#include "engine/draw/DrawList.h"

namespace nivaro {

/// A list that draws a shape in each combination of program and state that the painter uses, over `shown`, each too
/// large to share a batch with another. Software GL compiles a program for each combination the first time that it
/// draws with it, which can take longer than a frame; painted during a loading screen, it leaves no later frame to
/// wait for that. Models are drawn with each of `modelPrograms` as well as with the usual one.
DrawList warmUpList(const Rect& shown, float pixelsPerPoint,
                    const std::vector<std::shared_ptr<const Shader>>& modelPrograms = {});

} // namespace nivaro
