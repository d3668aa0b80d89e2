/*
 * Animates the removal and the replacement of a row by chaining timed actions. A removal slides
 * the row out, lifts the rows after it and then deletes it; a replacement slides it out and brings
 * it back from the right. `removingIndex` and `savedX` hold one change at a time, so the owner
 * must wait for `idle` before it starts another.
 */
#include "game/shell/CListView.h"

#include "engine/action/Actions.h"

namespace nivaro {
namespace {

// Seconds.
constexpr float slideOutTime = 0.6f;
constexpr float slideInTime = 0.6f * slideOutTime;
constexpr float closeUpTime = 0.1f;
// Outlasts `closeUpTime`, so the rows have come to rest when the list drops the removed one.
constexpr float removalDelay = 0.3f;

} // namespace

void CListView::actRemoveItemByIndex(int index) {
    Node* row = item(index);
    if (!row)
        return;
    idle = false;
    row->run(act::sequence(act::moveBy(slideOutTime, {-width(), 0}), [this, index] { actOtherItemMove(index); }));
}

void CListView::actOtherItemMove(int index) {
    for (int below = index + 1; Node* row = item(below); ++below)
        row->run(act::moveBy(closeUpTime, {0, row->height() + itemMargin()}));
    removingIndex = index;
    scheduleOnce(&CListView::deleteItem, removalDelay);
}

void CListView::deleteItem() {
    removeItem(removingIndex);
    idle = true;
}

void CListView::actChangeItemByIndex(int index, std::unique_ptr<Node> newContent) {
    Node* row = item(index);
    if (!row)
        return;
    savedX = row->x();
    const Handle<Node> added =
        row->add({.at = row->size().centre(), .anchor = anchor::centre, .visible = false}, std::move(newContent));
    idle = false;
    row->run(act::sequence(act::moveBy(slideOutTime, {-width(), 0}), [=, this] { newItemOut(index, added); }));
}

void CListView::newItemOut(int index, Handle<Node> newContent) {
    Node* row = item(index);
    if (!row || !newContent)
        return;
    newContent->setVisible(true);
    // With a width of 600 and a `savedX` of 10, the row starts at 610 and the slide ends at 10.
    row->setX(width() + savedX);
    row->run(act::sequence(act::moveBy(slideInTime, {-width(), 0}), [this] { setIsCanTouch(true); }));
}

} // namespace nivaro
