/*
 * Connects a paged menu with its row of marks. A creator builds the row and keeps a handle to it,
 * and a page change then moves the marks, tells the subclass and stores the page, in that order.
 */
#include "game/menus/BaseModeLayer.h"

#include "engine/core/Log.h"
#include "game/data/ModeBaseData.h"
#include "game/shell/PageMarks.h"

namespace nivaro {

std::unique_ptr<Node> BaseModeLayer::createCirclePagesShow(int count, float radius, float gap, Color color) {
    return follow(std::make_unique<PageMarks>(count, radius, gap, color));
}

std::unique_ptr<Node> BaseModeLayer::createSegmentPagesShow(int count, Size segment, float gap, Color color) {
    return follow(std::make_unique<PageMarks>(count, segment, gap, color, colors::white));
}

// The caller gets ownership of the row, and this layer keeps a mere handle.
std::unique_ptr<Node> BaseModeLayer::follow(std::unique_ptr<PageMarks> row) {
    row->setAnchor(anchor::centre);
    marks = row.get();
    return row;
}

// Does nothing while there is no row of marks.
void BaseModeLayer::setPageViewPos(int page) {
    if (marks)
        marks->showPage(page);
}

void BaseModeLayer::onPageViewEvent(int page) {
    setPageViewPos(page);
    onPageViewEnd(page);
    ModeBaseData::GetInstance().setModeSelectPageIndex(page);
}

void BaseModeLayer::onPageViewChangeIndex(int page) {
    logDebug("index : {}", page);
    onPageViewEvent(page);
}

} // namespace nivaro
