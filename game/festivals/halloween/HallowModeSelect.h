#pragma once

#include "game/festivals/FestivalMenu.h"
#include "game/shell/BaseLayer.h"

#include <memory>
#include <string>
#include <vector>

namespace nivaro {

class Scene;

/// The Halloween menu of the festival: six shaking pumpkins on a night sky, one for each Halloween game.
class HallowModeSelect final : public BaseLayer {
public:
    using MODEDATA = FestivalMenuEntry;

    static std::unique_ptr<Scene> scene();

    HallowModeSelect();

    const std::vector<MODEDATA>& buttons() const { return buttonList; }

private:
    void Wbody();
    void addButton(std::size_t index, Node& night);
    void startGame(std::size_t index);

    std::vector<MODEDATA> buttonList;
};

} // namespace nivaro
