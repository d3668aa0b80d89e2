#pragma once

#include "engine/ui/PageView.h"

namespace nivaro {

/// Equal cells in the middle of every page of a page view, filled row by row from the top.
struct PageGrid {
    struct Cell {
        Layout& page;
        Vec2 centre;
    };

    int columns = 1;
    int rows = 1;
    Size size;

    Size cellSize() const { return {size.width / columns, size.height / rows}; }

    /// The cell of item `index`, counted through all pages. Its page is added if it is the first there.
    Cell cellOf(int index, PageView& view) const {
        const int page = index / (columns * rows);
        while (view.pageCount() <= page)
            view.addPage();
        const Vec2 fromMiddle{index % columns - (columns - 1) / 2.f, (rows - 1) / 2.f - index / columns % rows};
        return {*view.page(page), view.size().centre() + cellSize().at(fromMiddle)};
    }
};

} // namespace nivaro
