#pragma once

#include "game/shell/BaseLayer.h"

#include <memory>
#include <string>
#include <vector>

namespace nivaro {

class Scene;

/// The Halloween menu of the festival: six shaking pumpkins on a night sky, one for each Halloween game.
class HallowModeSelect final : public BaseLayer {
public:
    /// One pumpkin: the game it starts, its caption and where it stands on the night.
    struct MODEDATA {
        int gameID;
        int modeID;
        std::string englishCaption;
        std::string chineseCaption;
        float x;
        float y;
    };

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
