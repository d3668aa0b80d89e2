/*
 * Stacks nodes inside a scroll view's content. Each item is kept with the box it was last arranged
 * by, and every frame compares that box with the present one. Items may therefore be resized or
 * removed without telling the list, and all are placed anew only when something differs.
 */
#include "engine/ui/ListView.h"

#include "engine/scene/Layer.h"

#include <algorithm>

namespace nivaro {
namespace {

constexpr float defaultBarWidth = 8;

/// Leaves out scale and rotation, so that an item may pulse without pushing its neighbours about.
Rect restingBox(const Node& item) {
    const Vec2 pivot = item.size().at(item.anchor());
    // A layer is placed by its corner, anything else by its anchor.
    return {dynamic_cast<const Layer*>(&item) ? Vec2{} : -pivot, item.size()};
}

} // namespace

ListView::ListView(Size size, ScrollDirection direction) : ScrollView(size, direction) {
    setScrollBar(defaultBarWidth);
    skipUnseenChildren();
}

Node* ListView::item(int index) const {
    return index >= 0 && index < itemCount() ? items[index].node.get() : nullptr;
}

void ListView::append(Node& item) {
    items.push_back({item});
    arrange();
}

void ListView::removeItem(int index) {
    if (Node* removed = item(index)) {
        // The entry itself goes in `arrange`, which erases whatever no longer lies in the content.
        removed->remove();
        arrange();
    }
}

void ListView::removeAllItems() {
    for (Item& each : items)
        each.node.discard();
    arrange();
}

void ListView::setItemMargin(float gap) {
    margin = gap;
    arrange();
}

void ListView::onEnter() {
    ScrollView::onEnter();
    arrangeIfChanged();
}

void ListView::onFrame() {
    arrangeIfChanged();
}

bool ListView::hasLeft(const Item& item) const {
    return !item.node || item.node->parent() != &content();
}

void ListView::arrangeIfChanged() {
    // `hasLeft` has to come first, as `restingBox` needs a node that is still there.
    const auto changed = [this](const Item& each) { return hasLeft(each) || restingBox(*each.node) != each.box; };
    if (std::any_of(items.begin(), items.end(), changed))
        arrange();
}

void ListView::arrange() {
    std::erase_if(items, [this](const Item& each) { return hasLeft(each); });
    // Takes back the one gap too many: three items of 100 with a margin of 10 give -10 + 330 =
    // 320. For an empty list `setContentSize` raises the result to the size of the view.
    float length = -margin;
    for (Item& each : items) {
        each.box = restingBox(*each.node);
        length += along(each.box.size()) + margin;
    }
    setContentSize(isVertical() ? Size{0, length} : Size{length, 0});

    // Read after `setContentSize`, since items hang from the top of the content, which may be
    // taller than their sum.
    Vec2 topLeft{0, content().height()};
    for (const Item& each : items) {
        // Puts the box's top left corner at `topLeft`. A box from (-50, -20) to (50, 20) gets its
        // node 50 further right and 20 further down.
        each.node->setPosition(topLeft - Vec2{each.box.x, each.box.top()});
        topLeft += (isVertical() ? Vec2{0, -1} : Vec2{1, 0}) * (along(each.box.size()) + margin);
    }
}

} // namespace nivaro
