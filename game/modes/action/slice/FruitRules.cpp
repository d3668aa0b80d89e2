/*
 * Works out the rules of a fruit-cutting game from plain values: settings by sub-mode, the fruit
 * under the finger, score and lives, and hits on the boss. Tally and BossSwipes carry state from
 * call to call; the other functions keep none that changes.
 */
#include "game/modes/action/slice/FruitRules.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace nivaro::slice {

const SubMode& subModeOf(int modeID) {
    static const std::array<SubMode, 3> modes{{
        {.pointsPerDiamond = 4, .bomb = "Fruits_zhadan", .hasLives = true},
        {.timeLimit = 60, .pointsPerDiamond = 8, .bomb = "Fruits_zizhadan", .hasSpecials = true},
        {.timeLimit = 90, .pointsPerDiamond = 5, .bomb = "Fruits_zizhadan"},
    }};
    return modes[std::clamp(modeID, 1, 3) - 1];
}

std::optional<std::size_t> firstWithin(std::span<const Vec2> centres, Vec2 finger, float reach) {
    // Takes the first match in the order given, not the nearest.
    const auto found = std::ranges::find_if(centres, [&](Vec2 centre) { return centre.distanceTo(finger) < reach; });
    if (found == centres.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - centres.begin());
}

std::string comboPicture(int cuts) {
    return fmt::format("image/FruitsCutRes/Fruits_combo{}", std::clamp(cuts, Combo::least, 6));
}

bool Tally::add(int points) {
    score = std::max(score + points, 0);
    // A life needs more than the full step: from milestone 0, a score of 100 gives none and 101
    // does. With lives full the milestone still moves, so that step is used up.
    if (!hasLives || score == 0 || score <= milestone + pointsForALife)
        return false;
    milestone += pointsForALife;
    if (lives >= fullLives)
        return false;
    ++lives;
    return true;
}

int diamondsFor(int modeID, int score) {
    constexpr int most = 100;
    return std::min(score / subModeOf(modeID).pointsPerDiamond, most);
}

std::string clockText(int secondsLeft) {
    return fmt::format("{:02}:{:02}", secondsLeft / 60, secondsLeft % 60);
}

bool BossSwipes::swipe(Vec2 finger, float distanceToBoss, float windowWidth) {
    if (distanceToBoss >= reach || fightTime - lastTry <= quickest)
        return false;
    // Set before the distance test, so a try that is too short also restarts the wait.
    lastTry = fightTime;
    if (lastPoint.distanceTo(finger) <= windowWidth / 4)
        return false;
    lastPoint = finger;
    ++hits;
    return true;
}

} // namespace nivaro::slice
