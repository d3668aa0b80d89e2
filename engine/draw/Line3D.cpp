/*
 * Collects coloured lines and hands them to the draw list in batches; they stay from one draw to
 * the next until cleared.
 */
#include "engine/draw/Line3D.h"

#include "engine/draw/DrawList.h"

namespace nivaro {

void Line3D::drawLine(Vec3 from, Vec3 to, Color color) {
    lines.push_back({from, to, color});
}

void Line3D::draw(DrawList& list, const Matrix& toWorld) {
    const Color tint = shownColor();
    // One batch for each run of lines of one colour.
    std::vector<Vec3> ends;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ends.insert(ends.end(), {lines[i].from, lines[i].to});
        // Only neighbours are joined: red, red, blue, red makes three batches. Testing for the
        // last line first keeps `i + 1` within the list.
        if (i + 1 == lines.size() || lines[i + 1].color != lines[i].color) {
            list.lines(toWorld, std::move(ends), lines[i].color * tint);
            ends.clear();
        }
    }
}

} // namespace nivaro
