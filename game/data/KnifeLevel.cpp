#include "game/data/KnifeLevel.h"

namespace nivaro {

KnifeLevel KnifeLevel::tuningStart() {
    return {.knifeCount = 10,
            .stoneCount = 0,
            .stoneScale = 1.0f,
            .stoneInset = 15,
            .coinCount = 4,
            .spinMode = 1,
            .spinEase1 = 0,
            .spinTime1 = 5.0f,
            .spinAngle1 = 0,
            .spinPause1 = 0,
            .spinEase2 = 0,
            .spinTime2 = 5.0f,
            .spinAngle2 = 0,
            .spinPause2 = 0};
}

KnifeLevel::RimSlots KnifeLevel::rimSlots() const {
    RimSlots slots;
    const int count = stoneCount + coinCount;
    // With fewer slots than stones this is 0, and only slot 0 is a stone.
    const int stoneEvery = stoneCount != 0 ? count / stoneCount : 0;
    for (int i = 0; i < count; ++i) {
        const float angle = static_cast<float>(i) * 360.0f / static_cast<float>(count);
        const bool stone = stoneCount != 0 && (stoneEvery == 0 ? i == 0 : i % stoneEvery == 0);
        (stone ? slots.stones : slots.coins).push_back(angle);
    }
    return slots;
}

} // namespace nivaro
