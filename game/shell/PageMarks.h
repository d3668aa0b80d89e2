#pragma once

#include "engine/draw/DrawNode.h"

namespace nivaro {

/// A row of marks, one for each page, with a highlight on the page that shows.
class PageMarks final : public DrawNode {
public:
    /// The colour of the dots under the pages of the menus.
    static constexpr Color lavender{217, 196, 236};

    /// Dots with a white highlight.
    PageMarks(int count, float radius, float gap, Color color);
    /// Bars.
    PageMarks(int count, Size bar, float gap, Color color, Color highlightColor);

    /// A page that has no mark changes nothing.
    void showPage(int page);

private:
    PageMarks(int count, Size mark, float gap, Vec2 first);

    Vec2 placeOf(int page) const { return first + Vec2{pitch * page, 0}; }

    int count;
    float pitch;
    Vec2 first;
    DrawNode& pageHighlight;
};

} // namespace nivaro
