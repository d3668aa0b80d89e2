#pragma once

#include <array>
#include <set>

namespace nivaro {

/// When the balls of a catch board land on its three points. Each new ball waits a tenth of a second longer, again
/// and again, until none of its landings comes within the tolerance of a landing still to come at any point.
class CatchPlan {
public:
    /// Seconds on the board's clock at points 1, 2 and 3.
    using Landings = std::array<float, 3>;
    /// The sides a ball enters from, numbered as the points beyond the board's edges.
    static constexpr int fromLeft = 0;
    static constexpr int fromRight = 4;

    /// The landings of a ball that drops in from `side` `delay` seconds after `clock`, and takes `jump` seconds for
    /// each hop across the board (half that for the drop in), squashing on each point.
    Landings landingsOf(float clock, float delay, float jump, int side) const;
    /// Lengthens `delay` until the landings clear every pending one, and records them as pending.
    Landings plan(float clock, float& delay, float jump, int side);
    /// A landing that has been caught is no longer pending.
    void erase(int point, float time) { pending[static_cast<std::size_t>(point - 1)].erase(time); }
    const std::set<float>& pendingAt(int point) const { return pending[static_cast<std::size_t>(point - 1)]; }

    /// Seconds that two landings must keep apart.
    float tolerance = 0.5f;
    /// Seconds of half a squash.
    float squash = 0.04f;

private:
    bool conflicts(float pendingTime, float time) const;
    bool conflictsWithAny(float pendingTime, const Landings& times) const;
    /// The first pending landing that conflicts with any new one adds a step, and so does each later one that
    /// conflicts with the landing at point 1. Answers whether the delay grew.
    bool scanAndCount(const std::set<float>& table, const Landings& times, float& delay) const;

    std::array<std::set<float>, 3> pending;
};

/// The tolerance for `progress` (a score, or whole seconds of play): it narrows in steps above 5, 10, 15, 20 and 30,
/// and stays as it is below them.
float catchTolerance(int progress, float current);

} // namespace nivaro
