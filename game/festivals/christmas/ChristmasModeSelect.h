#pragma once

#include "game/festivals/FestivalMenu.h"
#include "game/shell/BaseLayer.h"

#include <memory>
#include <string>
#include <vector>

namespace nivaro {

class KeyframeNode;
class Scene;

/// The Christmas menu: a tree hung with four shaking gift boxes, one for each Christmas game, under falling snow.
class ChristmasModeSelect final : public BaseLayer {
public:
    using MODEDATA = FestivalMenuEntry;

    static std::unique_ptr<Scene> scene();

    ChristmasModeSelect();

    const std::vector<MODEDATA>& boxes() const { return boxList; }

private:
    void Wbody();
    void addBox(std::size_t index, Node& tree);
    void startGame(const MODEDATA& box);

    std::vector<MODEDATA> boxList;
};

} // namespace nivaro
