#pragma once

#include "engine/scene/Layer.h"
#include "game/data/LoadedPictures.h"

#include <deque>

namespace nivaro {

class ColorBar;
class ColorManage;
class Scene;

/// The choice of tile colour: a phone on which tiles scroll for ever, above a bar of palettes and a bar of colours.
class ColorSelect final : public Layer {
public:
    static std::unique_ptr<Scene> scene();

    ColorSelect();
    ~ColorSelect() override { pictures.unload(); }

private:
    void addPhone();
    void addCounter();
    void addHint();
    void addBars();

    void CreateTiles();
    void addTile(float y);
    void AutoMoved();

    void choose(int mode, int number);
    void updateColors();
    void buttonBack_callback();

    ColorManage& colorManage;
    Node* lanes = nullptr;
    Size tileSize;
    /// Lowest first.
    std::deque<Node*> tiles;
    std::vector<ColorBar*> bars;
    LoadedPictures pictures;
};

} // namespace nivaro
