/*
 * Draws the crop frame and four dark panels around it, and tells which part of the window lies
 * inside. Both the panels and the cut are derived from borderSize, so initWithSize sets it first.
 */
#include "game/themes/photo/EditorNode.h"

#include "engine/draw/NineSlice.h"
#include "engine/ui/Layout.h"

namespace nivaro {
namespace {

// Points inside the outer edge of the border's picture.
constexpr float shadowInset = 5;
constexpr float cutInset = 6;

} // namespace

void EditorNode::initWithSize(Size frameSize) {
    borderSize = {frameSize.width + 32, frameSize.height + 30};
    add<NineSlice>({.z = 3}, "ui/theme/zdy_biankuang.png", borderSize);
    createShadow();
}

void EditorNode::createShadow() {
    constexpr Color shadow{31, 31, 31, 125};
    const Vec2 corner = borderSize.centre() - Vec2{shadowInset, shadowInset};
    // The sides end where the bands begin, since overlapping panels would darken the corners
    // twice. A frame of 500 by 740 has a border of 532 by 770, so corner is (261, 380) and the
    // sides are 760 high.
    const Size side{windowSize().width / 2, 2 * corner.y};
    const Size band{windowSize().width, borderSize.height / 2};
    add<Layout>({.at = {-corner.x, 0}, .anchor = anchor::right}, side, shadow);
    add<Layout>({.at = {corner.x, 0}, .anchor = anchor::left}, side, shadow);
    add<Layout>({.at = {0, corner.y}, .anchor = anchor::bottom}, band, shadow);
    add<Layout>({.at = {0, -corner.y}, .anchor = anchor::top}, band, shadow);
}

Rect EditorNode::getCutScreen() const {
    // The node's origin is the middle of the border. For a border of 532 by 770 the cut is 520 by
    // 758.
    return Rect{toWorld({}) - borderSize.centre(), borderSize}.expanded(-cutInset);
}

} // namespace nivaro
