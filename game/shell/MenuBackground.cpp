#include "game/shell/MenuBackground.h"

#include "engine/draw/DrawList.h"
#include "engine/draw/Sprite.h"
#include "game/shell/WindowShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace nivaro {
namespace {

constexpr Size pictureSize{640, 1136};
constexpr float laneWidth = 160;
constexpr float tileInset = 8;

constexpr Color sky{0, 191, 255}, violet{152, 25, 208};

struct Tile {
    int lane;
    /// Of the picture's height, from its top.
    float top;
    Color color;
};

/// As the whole picture places them.
constexpr Tile tiles[] = {
    {0, 0.08f, sky}, {2, -0.06f, sky}, {3, 0.3f, sky}, {1, 0.48f, violet}, {3, 0.7f, violet},
};
constexpr float tileHeight = 0.24f * pictureSize.height, tileRadius = 16;
/// At the tile's foot; it fades to nothing at its top.
constexpr int tileOpacity = 31;

/// The faint tiles, each a rounded rectangle of its colour that fades in from its top to its foot. Shaded from the
/// colours of its corners, as plain shapes are, it costs software GL a fraction of what sampling pictures of them did.
class Tiles final : public Node {
protected:
    void draw(DrawList& list, const Matrix& toWorld) override {
        constexpr int pieces = 8;
        // Half a point inside the edges, where the smoothed rim is half covered, as a picture's edge pixels were.
        constexpr float inset = 0.5f, radius = tileRadius - inset;
        std::vector<Vertex> corners;
        for (const Tile& tile : tiles) {
            const float top = pictureSize.height * (1 - tile.top);
            const Rect box = Rect{laneWidth * static_cast<float>(tile.lane) + tileInset, top - tileHeight,
                                  laneWidth - 2 * tileInset, tileHeight}
                                 .expanded(-inset);
            const auto shade = [&](Vec2 at) {
                const float share = std::clamp((top - at.y) / tileHeight, 0.f, 1.f);
                return tile.color.withAlpha(static_cast<std::uint8_t>(std::lround(tileOpacity * share)));
            };
            corners.clear();
            const Vec2 centres[] = {{box.right() - radius, box.y + radius},
                                    {box.right() - radius, box.top() - radius},
                                    {box.x + radius, box.top() - radius},
                                    {box.x + radius, box.y + radius}};
            for (int quarter = 0; quarter < 4; ++quarter)
                for (int i = 0; i <= pieces; ++i) {
                    const float angle = std::numbers::pi_v<float> / 2 *
                                        (static_cast<float>(quarter) - 1 + static_cast<float>(i) / pieces);
                    const Vec2 at = centres[quarter] + Vec2{std::cos(angle), std::sin(angle)} * radius;
                    corners.push_back({.at = at, .color = shade(at)});
                }
            list.polygon(toWorld, corners);
        }
    }
};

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
    sky.add<Tiles>();
    return sky;
}

} // namespace nivaro
