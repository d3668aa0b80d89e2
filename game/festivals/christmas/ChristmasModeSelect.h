#pragma once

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
    /// One gift box: the game it starts and where it hangs on the tree.
    struct MODEDATA {
        int gameID;
        int modeID;
        std::string englishCaption;
        std::string chineseCaption;
        float x;
        float y;
    };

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
