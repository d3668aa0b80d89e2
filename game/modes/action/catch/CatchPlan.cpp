/*
 * Finds a start delay for a ball so that its three landings keep clear of those already planned.
 * plan computes the landing times, lengthens the delay while any clash remains, then stores the
 * times in pending, where they bind later balls.
 */
#include "game/modes/action/catch/CatchPlan.h"

#include <algorithm>
#include <utility>

namespace nivaro {
namespace {

/// Seconds that a ball waits longer for each conflict.
constexpr float waitStep = 0.1f;

} // namespace

// Results are ordered by landing point, not by time. With clock 10, no delay, jump 1 and squash
// 0.1, a ball from the left gets 10.5, 11.7, 12.9; from the other side the order is reversed.
CatchPlan::Landings CatchPlan::landingsOf(float clock, float delay, float jump, int side) const {
    const float entry = clock + delay;
    const float near = entry + 0.5f * jump;
    const float middle = entry + 1.5f * jump + 2 * squash;
    const float far = entry + 2.5f * jump + 4 * squash;
    return side == fromLeft ? Landings{near, middle, far} : Landings{far, middle, near};
}

bool CatchPlan::conflicts(float pendingTime, float time) const {
    return time - tolerance < pendingTime && pendingTime < time + tolerance;
}

bool CatchPlan::conflictsWithAny(float pendingTime, const Landings& times) const {
    return std::ranges::any_of(times, [&](float time) { return conflicts(pendingTime, time); });
}

// Each clash adds a step, but times stay as passed in. After the first clash only times[0] is
// still compared.
bool CatchPlan::scanAndCount(const std::set<float>& table, const Landings& times, float& delay) const {
    bool grew = false;
    for (const float pendingTime : table) {
        if (grew ? conflicts(pendingTime, times[0]) : conflictsWithAny(pendingTime, times)) {
            delay += waitStep;
            grew = true;
        }
    }
    return grew;
}

CatchPlan::Landings CatchPlan::plan(float clock, float& delay, float jump, int side) {
    Landings times = landingsOf(clock, delay, jump, side);
    // At point 2 the first conflict is enough to look again at once.
    const auto firstConflict = [&] {
        if (std::ranges::none_of(pending[1], [&](float time) { return conflictsWithAny(time, times); }))
            return false;
        delay += waitStep;
        return true;
    };
    // The || stops at the first table that changed the delay, so the times are recomputed before
    // another check. The loop ends only after all three pass.
    while (scanAndCount(pending[0], times, delay) || firstConflict() || scanAndCount(pending[2], times, delay))
        times = landingsOf(clock, delay, jump, side);
    for (std::size_t point = 0; point < pending.size(); ++point)
        pending[point].insert(times[point]);
    return times;
}

float catchTolerance(int progress, float current) {
    // Highest bound first, as the first match wins: progress 17 gives 0.3, and exactly 30 gives
    // 0.25. At 5 or below current is kept.
    constexpr std::pair<int, float> steps[] = {{30, 0.2f}, {20, 0.25f}, {15, 0.3f}, {10, 0.35f}, {5, 0.4f}};
    for (const auto& [above, tolerance] : steps)
        if (progress > above)
            return tolerance;
    return current;
}

} // namespace nivaro
