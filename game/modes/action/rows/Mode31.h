#pragma once

#include "game/modes/action/rows/GirderMode.h"

namespace nivaro {

/// A winged ball that swings from side to side, each tap turning its swing the other way, through the gaps of the
/// girders that come down; in the second sub-mode hammers swing from the ends of every gap.
class Mode31 final : public GirderMode {
public:
    /// Points a frame, positive to the right.
    float velocity() const { return velocity_; }
    /// Points a frame per frame; its sign is where the swing pulls.
    float acceleration() const { return acceleration_; }

private:
    void initBaseModeStruct() override;
    void buildBoard() override;
    bool onTouchBegan(const Touch&) override;
    void onBack() override;
    void HoresDie() override;
    void clearForContinue() override;
    Move moveOnBoard() const override;

    void StartSwing();
    void turn();
    void step();
    bool HoresDownGround() const;

    Sprite* wing = nullptr;
    float velocity_ = 0;
    float acceleration_ = 0.4f;
    float fallSpeed = 1.5f;
    bool eyeOnRight = true;
};

} // namespace nivaro
