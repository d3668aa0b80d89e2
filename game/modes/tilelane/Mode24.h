#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

struct TurningRules;

/// Scrolling lanes that turn over every five seconds, so that the tiles run down the window and up it by turns.
class Mode24 : public ScrollingTileMode {
public:
    Mode24();

protected:
    explicit Mode24(const TurningRules& rules) : rules(rules) {}

private:
    void initBaseModeStruct() override;
    void onStart() override;
    void Turn();
    Tile* prepareResume() override;

    const TurningRules& rules;
};

/// The same, faster and turning twice as often.
class Mode24b final : public Mode24 {
public:
    Mode24b();
};

/// The same on six lanes.
class Mode24c final : public Mode24 {
public:
    Mode24c();
};

} // namespace nivaro
