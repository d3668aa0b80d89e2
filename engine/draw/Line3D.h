#pragma once

#include "engine/scene/Node.h"

namespace nivaro {

/// Straight lines a pixel wide in the 3D world, such as a grid on the floor.
class Line3D : public Node {
public:
    /// In its own space.
    void drawLine(Vec3 from, Vec3 to, Color color);
    void clear() { lines.clear(); }

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;

private:
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    std::vector<Line> lines;
};

} // namespace nivaro
