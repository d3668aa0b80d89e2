#pragma once

#include "engine/draw/DrawList.h"
#include "engine/scene/Node.h"

#include <vector>

namespace nivaro {

/// One of the faint clouds behind the action games, 240 by 124 points: a long bar with round ends and three or four
/// round puffs on it, all of one light blue, drawn as plain triangles with an edge a pixel wide that fades out. A
/// picture of it would be sampled at every pixel, which costs software GL several times more than shading it.
class Cloud final : public Node {
public:
    static constexpr int kinds = 4;
    static constexpr Size shape{240, 124};
    static constexpr Color color{115, 220, 255};

    /// Of 0 to `kinds` - 1.
    explicit Cloud(int kind);

    /// The triangles of a kind, in its own points, three corners each, at full opacity.
    static const std::vector<Vertex>& triangles(int kind);

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;

private:
    const std::vector<Vertex>* mesh;
    std::vector<Vertex> shown;
};

} // namespace nivaro
