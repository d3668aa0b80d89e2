#pragma once

#include "engine/scene/Node.h"

namespace nivaro {

class Armature;

/// Three stars, or from four stars up three crowns, which light up one by one for the song just played.
class StarRating final : public Node {
public:
    StarRating(int stars, std::function<void()> onCounted);

private:
    void onGetStarDelay();
    void onGetStarCallback();

    const int toShow;
    int shown = 0;
    Armature& row;
    std::function<void()> onCounted;
};

} // namespace nivaro
