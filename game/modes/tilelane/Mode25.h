#pragma once

#include "game/modes/tilelane/CannonTileMode.h"

namespace nivaro {

/// The cannon on six lanes. Some tiles in the outer lanes are bombs, which must not be hit.
class Mode25 final : public CannonTileMode {
public:
    Mode25();

private:
    void onTileMade(Tile& tile) override;
};

/// The cannon on six lanes, with a hundred balls.
class Mode25b final : public CannonTileMode {
public:
    Mode25b();

private:
    void Wbody() override;
    void Fire(const Shot& shot) override;
    void updateBulletNums();

    int ammunition;
    Label* ammunitionLabel = nullptr;
};

/// The cannon on eight lanes.
class Mode25c final : public CannonTileMode {
public:
    Mode25c();
};

/// Two cannons on a bridge, which fire side by side at ten lanes.
class Mode25d final : public CannonTileMode {
public:
    Mode25d();

private:
    void addCannon(const Place& place) override;
    void Fire(const Shot& shot) override;

    Node* bridge = nullptr;
    std::vector<Cannon*> cannons;
};

/// The cannon on eight lanes. Every second the tiles in the upper half jump to any lane.
class Mode25e final : public CannonTileMode {
public:
    Mode25e();

private:
    void Wbody() override;
    void Teleport();
};

} // namespace nivaro
