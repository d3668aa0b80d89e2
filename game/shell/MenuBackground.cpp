#include "game/shell/MenuBackground.h"

#include "engine/draw/Sprite.h"
#include "game/shell/WindowShape.h"

#include <cmath>
#include <iterator>
#include <string>

namespace nivaro {
namespace {

constexpr Size pictureSize{640, 1136};
constexpr float laneWidth = 160;
constexpr float tileInset = 8;

struct Tile {
    int lane;
    /// Of the picture's height, from its top.
    float top;
};

/// As the whole picture places them; each tile's picture begins on the whole picture's row where the tile does.
constexpr Tile tiles[] = {{0, 0.08f}, {2, -0.06f}, {3, 0.3f}, {1, 0.48f}, {3, 0.7f}};

} // namespace

Node& addMenuBackground(Node& screen) {
    auto& sky = screen.add<Node>({.at = windowSize().centre(), .anchor = {0.5f, 0.5f}, .scale = widthScale()});
    sky.setSize(pictureSize);
    const Vec2 middle = pictureSize.centre();
    // A strip whose rows are each one colour, which the painter shades from its corners.
    auto& gradient = sky.add<Sprite>({.at = middle}, menuBackgroundPicture);
    gradient.setScaleX(pictureSize.width / gradient.width());
    for (int lane = 1; lane < 4; ++lane) {
        auto& line = sky.add<Sprite>({.at = {laneWidth * static_cast<float>(lane), middle.y}}, "ui/menu/menuLane.png");
        line.setScaleY(pictureSize.height / line.height());
    }
    for (int index = 0; index < static_cast<int>(std::size(tiles)); ++index) {
        const Tile& tile = tiles[index];
        const float firstRow = std::floor(tile.top * pictureSize.height);
        sky.add<Sprite>({.at = {laneWidth * static_cast<float>(tile.lane) + tileInset, pictureSize.height - firstRow},
                         .anchor = {0, 1}},
                        "ui/menu/menuTile" + std::to_string(index) + ".png");
    }
    return sky;
}

} // namespace nivaro
