/*
 * Keeps cells only for the part of the content in view. `reloadData` adds up the source's sizes in
 * `starts`; each scroll searches these sums for the visible range, drops the cells outside it and
 * builds the missing ones. A changed count or size therefore needs a reload.
 */
#include "engine/ui/TableView.h"

#include <algorithm>
#include <utility>

namespace nivaro {

TableView::TableView(TableViewSource& source, Size size, ScrollDirection direction)
    : ScrollView(size, direction), source(source) {
    setBounce(true);
}

void TableView::reloadData() {
    for (auto& [index, cell] : std::exchange(cells, {}))
        cell.discard();
    starts = {0};
    const int count = source.numberOfCellsInTableView();
    for (int index = 0; index < count; ++index)
        starts.push_back(starts.back() + along(source.tableCellSizeForIndex(index)));
    setContentSize(isVertical() ? Size{0, starts.back()} : Size{starts.back(), 0});
    showCellsInView();
}

TableViewCell* TableView::cellAtIndex(int index) const {
    const auto found = cells.find(index);
    return found == cells.end() ? nullptr : found->second.get();
}

void TableView::updateCellAtIndex(int index) {
    if (TableViewCell* stale = cellAtIndex(index)) {
        stale->remove();
        buildCell(index);
    }
}

void TableView::onScrolled() {
    showCellsInView();
    source.scrollViewDidScroll();
}

void TableView::showCellsInView() {
    // The distance from the content's start to the view's near edge. Content 300 high in a view of
    // 100 at y -200 gives 300 - 200 - 100 = 0, the top.
    const float from = isVertical() ? content().height() + contentOffset().y - height() : -contentOffset().x;
    const auto ends = starts.begin() + 1;
    // Cells that merely touch an edge are left out: with starts 0, 100, 200, 300 and a view from
    // 100 to 200, both searches give 1. An empty table gives 0 and -1, so nothing is built.
    const auto first = std::upper_bound(ends, starts.end(), from) - ends;
    const auto last = std::lower_bound(starts.begin(), starts.end() - 1, from + along(size())) - starts.begin() - 1;
    for (auto& [index, cell] : cells)
        if (index < first || index > last)
            cell.discard();
    std::erase_if(cells, [](const auto& entry) { return !entry.second; });
    for (int index = static_cast<int>(first); index <= last; ++index)
        if (!cells.contains(index))
            buildCell(index);
}

void TableView::buildCell(int index) {
    std::unique_ptr<TableViewCell> cell = source.tableCellAtIndex(index);
    if (!cell)
        cell = std::make_unique<TableViewCell>();
    cell->index_ = index;
    cell->setSize(source.tableCellSizeForIndex(index));
    // Starts run down from the top while y runs up, so the lower corner comes from the cell's end.
    const Vec2 corner = isVertical() ? Vec2{0, content().height() - starts[index + 1]} : Vec2{starts[index], 0};
    cells[index] = content().add({.at = corner, .anchor = anchor::bottomLeft}, std::move(cell));
}

void TableView::onOwnTouch(TouchPhase phase, const Touch& touch) {
    if (phase != TouchPhase::Ended)
        return;
    // The finger must land and lift in the same cell.
    const auto touched = std::find_if(cells.begin(), cells.end(), [&](const auto& entry) {
        return entry.second && entry.second->hitTest(touch.location) && entry.second->hitTest(touch.start);
    });
    if (touched != cells.end())
        source.tableCellTouched(*touched->second);
}

} // namespace nivaro
