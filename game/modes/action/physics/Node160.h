#pragma once

#include "engine/action/Action.h"
#include "engine/core/Color.h"
#include "engine/scene/Node.h"

#include <vector>

namespace nivaro {

/// The knife disc's turning disc: its picture and circle, the stones just inside its rim and the coins just outside
/// it, all turning together by the level's program. Knives that stick are added to it and turn with it.
class Node160 final : public Node {
public:
    /// Angles are degrees clockwise from straight up; stones sit `stoneInset` inside the rim, coins `coinOffset`
    /// outside it.
    Node160(std::vector<float> stoneAngles, float stoneScale, float stoneInset, std::vector<float> coinAngles,
            float coinOffset, Action spin, Color colour);

    static constexpr const char* shadowName = "SHADOW";

    /// Half the disc picture's width.
    float radius() const { return radius_; }
    Node& disc() const { return *disc_; }

private:
    Node* disc_ = nullptr;
    float radius_ = 0;
};

/// Where a point at that angle and distance from the centre lies, in the disc's own points.
Vec2 onDisc(float degrees, float distance);

} // namespace nivaro
