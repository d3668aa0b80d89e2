#pragma once

#include "engine/scene/Node.h"

#include <cmath>
#include <memory>

namespace nivaro {

/// Where the moves under way on a node have taken it. Their offsets lie on a binary grid on which doubles add without
/// rounding, so however they overlap they end exactly on their sum. It lasts only as long as a move holds it.
struct Travel {
    double x;
    double y;
    double z = 0;

    static std::shared_ptr<Travel> of(Node& node) {
        auto travel = node.travel.lock();
        if (!travel)
            node.travel = travel = std::make_shared<Travel>(Travel{node.x(), node.y(), node.positionZ()});
        travel->follow(node);
        return travel;
    }

    static double onGrid(double value) {
        constexpr double stepsPerPoint = 1 << 30;
        return std::round(value * stepsPerPoint) / stepsPerPoint;
    }

    /// Takes over a coordinate that code has set since the last step.
    void follow(const Node& node) {
        if (static_cast<float>(x) != node.x())
            x = node.x();
        if (static_cast<float>(y) != node.y())
            y = node.y();
        if (static_cast<float>(z) != node.positionZ())
            z = node.positionZ();
    }
};

} // namespace nivaro
