#pragma once

#include "game/shell/BaseLayer.h"

#include <memory>
#include <vector>

namespace nivaro {

class Scene;
class Sprite;

/// Where the player picks a festival: four bobbing plinths under a sky of drifting clouds.
class FestivalChooseLayer final : public BaseLayer {
public:
    /// One plinth: the festival it opens and where it stands on the sky.
    struct MODEDATA {
        enum Kind { halloween = 0, christmas = 1, newYear = 2, comingSoon = 3 };
        Kind kind;
        float x;
        float y;
    };

    static std::unique_ptr<Scene> scene();

    FestivalChooseLayer();

    const std::vector<MODEDATA>& plinths() const { return plinthList; }
    const std::vector<Node*>& clouds() const { return cloudList; }

    void update(float seconds) override;

private:
    void Wbody();
    Node& createPlinth(MODEDATA::Kind kind);
    void event_choose(MODEDATA::Kind kind);
    void addCloud(int count);

    std::vector<MODEDATA> plinthList;
    std::vector<Node*> cloudList;
    Sprite* background = nullptr;
};

} // namespace nivaro
