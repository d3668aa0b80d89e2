#pragma once

#include "engine/ui/ImageView.h"

namespace nivaro {

class Label;
struct tagDataMod;

/// A VIP game's tile: its name on gold, or under a padlock on bronze.
class VipTile final : public ImageView {
public:
    VipTile(const tagDataMod& game, bool isLocked, float nameSize = 36);

    void unlock();

    const tagDataMod& game;

private:
    void addLock();

    Label& title;
    Handle<Node> lock;
};

} // namespace nivaro
