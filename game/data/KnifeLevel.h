#pragma once

#include <vector>

namespace nivaro {

/// The fourteen values that build a knife disc level, whether they come from the level table or the tuning panel.
struct KnifeLevel {
    int knifeCount = 0;
    /// How many rim slots become stones; the other `coinCount` slots hold coins.
    int stoneCount = 0;
    float stoneScale = 0;
    /// Points from the disc's rim inwards to the stones' centres.
    int stoneInset = 0;
    int coinCount = 0;
    /// 1 repeats the first turn for ever; anything else alternates both turns with their pauses.
    int spinMode = 0;
    /// Non-zero eases the turn in and out. Times are seconds, angles degrees clockwise.
    int spinEase1 = 0;
    float spinTime1 = 0;
    int spinAngle1 = 0;
    float spinPause1 = 0;
    int spinEase2 = 0;
    float spinTime2 = 0;
    int spinAngle2 = 0;
    float spinPause2 = 0;

    /// Rim angles in degrees, clockwise from straight up, in slot order.
    struct RimSlots {
        std::vector<float> stones;
        std::vector<float> coins;
    };

    /// The values that the tuning panel opens with.
    static KnifeLevel tuningStart();

    /// Degrees clockwise that the disc has turned after that many seconds of its program: the first turn for ever
    /// when `spinMode` is 1, else the first turn, its pause, the second turn and its pause, again and again. A turn
    /// that eases follows half a cosine.
    float turnAt(float seconds) const;

    /// Spreads the stones evenly among the slots: their number is `stoneCount` only when it divides the slots. There
    /// are `stoneCount + coinCount` slots, but never more than 360.
    RimSlots rimSlots() const;
};

} // namespace nivaro
