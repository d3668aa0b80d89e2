#pragma once

#include <memory>
#include <vector>

namespace nivaro {

class Scene;

/// The scene of a mix. A number that has none gets the first mix, and keeps its bests under that number.
std::unique_ptr<Scene> Mixcreate(int mixID, int modeID);

/// The numbers that have a mix.
std::vector<int> listMixes();

} // namespace nivaro
