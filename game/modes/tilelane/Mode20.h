#pragma once

#include "game/modes/tilelane/ScrollingTileMode.h"

namespace nivaro {

struct SizedText;

/// Scrolling lanes whose speed rises and falls in waves, with a banner at each turning point.
class Mode20 : public ScrollingTileMode {
protected:
    void initBaseModeStruct() override;

private:
    void onStart() override;
    void speedUp() override;
    void UpAni();
    void DownAni();
    void showBanner(SizedText english, SizedText chinese, Color color, float rise);
};

/// The same with tiles that flicker through disco colours.
class Mode20b final : public Mode20 {
    void initBaseModeStruct() override;
    void DiscoColor();
};

} // namespace nivaro
