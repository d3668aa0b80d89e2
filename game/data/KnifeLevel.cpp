/*
 * Works out how far a knife disc has turned at a given time, and where stones and coins sit on its
 * rim. Both results depend only on the level's fields and the argument, so no state has to be
 * advanced from frame to frame.
 */
#include "game/data/KnifeLevel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

namespace {

/// Far more than a rim has room for; it bounds what a damaged level can ask to be built.
constexpr long long mostRimSlots = 360;

/// The share of a turn made after `share` of its time.
float turned(float share, bool eases) {
    // Easing starts and ends slowly: a quarter of the time gives about 0.15 of the turn, half of
    // it exactly half.
    return eases ? (1 - std::cos(std::numbers::pi_v<float> * share)) / 2 : share;
}

struct Turn {
    float seconds;
    float degrees;
    bool eases;
    float pause;
};

} // namespace

float KnifeLevel::turnAt(float seconds) const {
    // In mode 1 the first turn's pause is ignored, so the disc never rests between rounds.
    const Turn first{spinTime1, static_cast<float>(spinAngle1), spinEase1 != 0, spinMode == 1 ? 0 : spinPause1};
    const Turn second{spinTime2, static_cast<float>(spinAngle2), spinEase2 != 0, spinPause2};
    const std::vector<Turn> turns = spinMode == 1 ? std::vector{first} : std::vector{first, second};
    float round = 0;
    float degrees = 0;
    for (const Turn& turn : turns) {
        round += turn.seconds + turn.pause;
        degrees += turn.degrees;
    }
    // A program that takes no time would otherwise divide by zero below.
    if (round <= 0)
        return 0;
    // Whole rounds are counted first, then the rest is walked through. With mode 1, 5 seconds and
    // 90 degrees without easing, 12 seconds make 2 rounds and 2 seconds left: 180 + 90 * 0.4 = 216
    // degrees.
    const float rounds = std::floor(seconds / round);
    float left = seconds - rounds * round;
    float angle = rounds * degrees;
    for (const Turn& turn : turns) {
        // A turn of 0 seconds fails this test, which avoids dividing by zero; its degrees are
        // added at once.
        if (left < turn.seconds)
            return angle + turn.degrees * turned(left / turn.seconds, turn.eases);
        angle += turn.degrees;
        left -= turn.seconds + turn.pause;
        // The time fell within the pause, so the disc rests where the turn ended.
        if (left < 0)
            return angle;
    }
    return angle;
}

KnifeLevel::RimSlots KnifeLevel::rimSlots() const {
    RimSlots slots;
    // The sum is taken in a wider type, since two large counts could overflow an int before the
    // clamp.
    const auto count = static_cast<int>(std::clamp(static_cast<long long>(stoneCount) + coinCount, 0LL, mostRimSlots));
    // With fewer slots than stones this is 0, and only slot 0 is a stone.
    const int stoneEvery = stoneCount != 0 ? count / stoneCount : 0;
    for (int i = 0; i < count; ++i) {
        const float angle = static_cast<float>(i) * 360.0f / static_cast<float>(count);
        // With 3 stones and 5 coins there are 8 slots, and 8 / 3 gives every second one: slots 0,
        // 2, 4 and 6 become four stones, leaving four coins.
        const bool stone = stoneCount != 0 && (stoneEvery == 0 ? i == 0 : i % stoneEvery == 0);
        (stone ? slots.stones : slots.coins).push_back(angle);
    }
    return slots;
}

} // namespace nivaro
