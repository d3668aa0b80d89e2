#pragma once

#include "game/shell/BaseLayer.h"

namespace nivaro {

class ListView;
class Scene;

/// The list of the mixes, each row showing the tiles of the games that it combines.
class MixModule final : public BaseLayer {
public:
    static std::unique_ptr<Scene> scene();

    MixModule() { addScrollView(); }

private:
    void addScrollView();
    void addRow(ListView& list, int mixID);
    void onSelectMode(Layout& row, int mixID);

    Layout* selectedRow = nullptr;
};

} // namespace nivaro
