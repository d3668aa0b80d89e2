#pragma once

#include "engine/core/Geometry.h"

namespace nivaro {

class BarProgress;
class Node;

/// The thin bar at the top left that burns down as a game's time runs out, over its darker holder.
struct CandleBar {
    /// Its left end at `leftEnd` of `parent`, full.
    static CandleBar add(Node& parent, Vec2 leftEnd);
    /// How much of it shows, from 0 to 1; below 0 it is empty.
    void show(float share) const;

    Node* holder = nullptr;
    BarProgress* bar = nullptr;
};

} // namespace nivaro
