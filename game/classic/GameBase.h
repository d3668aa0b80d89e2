#pragma once

#include "engine/scene/Layer.h"

#include <array>

namespace nivaro {

/// The song game's background: morning, which turns to sunset at the first star and to dusk at the second.
class GameBase : public Layer {
public:
    GameBase();

    void bgType(int level);

private:
    Node& addBubbles(const std::string& name);

    std::array<Node*, 3> levelPictures{};
    Node* bubblesOne = nullptr;
    Node* bubblesTwo = nullptr;
};

} // namespace nivaro
