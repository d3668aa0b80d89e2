#pragma once

#include "game/shell/BaseLayer.h"

namespace nivaro {

class ListView;
class Scene;
struct SubModeRow;

/// The statistics: a table of the best score and the number of tries of every game and sub-mode.
class ModeInformation final : public BaseLayer {
public:
    static std::unique_ptr<Scene> scene();

    ModeInformation();

private:
    void createUpLayer();
    void createModeInformationList();
    void createListLayer(ListView& list, const SubModeRow& subMode);
    void addBackBar();
    void event_back();
};

} // namespace nivaro
