/*
 * Turns the measured stops into a table and then into a list of goals, met or missed. printReport
 * sorts its own copy by ratio to the floor, worst first, and the goals lean on that order: front()
 * is the worst, the middle entry is the median, and filtered copies keep the order. printGoals
 * needs at least one stop, since it reads front() and dereferences a maximum without a check.
 * Table marks and goal lines compare with the same goals constants but in separate places, so a
 * changed rule has to change in both.
 */
#include "bench/Report.h"

#include <fmt/core.h>

#include <algorithm>

namespace nivaro {
namespace {

// The "slow x" column shows this quantile of a stop's ratios to the floor. A stop with a good
// median can still stand out here.
constexpr double slowShare = 0.9;

using Stops = std::vector<Figures>;

double ratioOf(const Figures& figures) {
    return figures.againstFloor.median();
}

// Every stop has to keep to goals::drawCalls, and a board's count in play to goals::boardDrawCalls
// as well. The table prints drawCalls alone, so a mark beside a low number can come from the count
// in play.
bool makesTooManyCalls(const Figures& figures) {
    return figures.drawCalls > goals::drawCalls ||
           (figures.stop->kind == Stop::Kind::board && figures.drawCallsInPlay > goals::boardDrawCalls);
}

char flag(bool missed) {
    return missed ? '!' : ' ';
}

void printTable(const Stops& stops) {
    fmt::print("{:<40} {:>8} {:>8} {:>8} {:>8} {:>6} {:>9} {:>10} {:>6}\n", "", "frame ms", "x floor", "slow x",
               "logic x", "calls", "build ms", "notes/taps", "reads");
    for (const Figures& each : stops) {
        const bool isGame = each.stop->isGame();
        // Each flag fills one character after its number, so a mark doesn't shift the columns.
        // Physics and 3D stops have a frame limit of their own, and logic speed is marked for
        // games alone. A build that takes exactly the limit is marked, which agrees with "under"
        // in printGoals.
        fmt::print(
            "{:<40} {:>8.2f} {:>8.2f}{}{:>8.2f} {:>8.0f}{}{:>6}{}{:>9.1f}{}", each.stop->name, each.frames.median(),
            ratioOf(each), flag(ratioOf(each) > (each.hasPhysicsOr3D ? goals::physicsGameFrame : goals::worstFrame)),
            each.againstFloor.quantile(slowShare), each.logicSpeed, flag(isGame && each.logicSpeed < goals::logicSpeed),
            each.drawCalls, flag(makesTooManyCalls(each)), each.build, flag(each.build >= goals::buildMilliseconds));
        if (isGame)
            fmt::print("{:>10} {:>6}{}", fmt::format("{}/{}", each.notes, each.touches), each.notesAfterFileRead,
                       flag(each.notesAfterFileRead > 0));
        fmt::print("\n");
    }
}

void printGoal(std::string_view figure, std::string_view measured, std::string_view goal, bool isMet,
               std::string_view remark = {}) {
    fmt::print("{:<34} {:>12}   {:<16} {:<7} {}\n", figure, measured, goal, isMet ? "met" : "MISSED", remark);
}

// The unrounded ratio is compared: with a goal of 2, a ratio of 2.004 prints as "2.00 x" and is
// still missed, while exactly 2 is met.
void printRatioGoal(std::string_view figure, double ratio, double goal, std::string_view remark = {}) {
    printGoal(figure, fmt::format("{:.2f} x", ratio), fmt::format("at most {} x", goal), ratio <= goal, remark);
}

// The member pointer both finds the highest stop and reads its count, so one function serves
// drawCalls and drawCallsInPlay. Without stops the line is left out. On a tie max_element takes
// the first, which is the one with the worse frame ratio.
void printCallGoal(std::string_view figure, const Stops& stops, int Figures::*calls, int goal) {
    if (stops.empty())
        return;
    const Figures& most = *std::ranges::max_element(stops, {}, calls);
    printGoal(figure, std::to_string(most.*calls), fmt::format("at most {}", goal), most.*calls <= goal,
              most.stop->name);
}

// Filters its own copy, so the caller's list stays whole, and erase_if keeps the order of what
// remains. A plain function pointer accepts only lambdas without captures.
Stops only(Stops stops, bool (*isWanted)(const Stop&)) {
    std::erase_if(stops, [&](const Figures& each) { return !isWanted(*each.stop); });
    return stops;
}

/// The games come worst first.
void printGameGoals(const Stops& games) {
    if (games.empty())
        return;
    // An even count takes the later, faster of the two middle games: ratios 2.0, 1.8, 1.5 and 1.2
    // give index 2, so 1.5.
    printRatioGoal("frame of the median game", ratioOf(games[games.size() / 2]), goals::medianGameFrame);

    Stops physical = games;
    std::erase_if(physical, [](const Figures& each) { return !each.hasPhysicsOr3D; });
    if (!physical.empty())
        printRatioGoal("frame of a physics or 3D game", ratioOf(physical.front()), goals::physicsGameFrame,
                       fmt::format("{}, the worst of {}", physical.front().stop->name, physical.size()));

    const Figures& slowest = *std::ranges::min_element(games, {}, &Figures::logicSpeed);
    printGoal("logic of the slowest game", fmt::format("{:.0f} x", slowest.logicSpeed),
              fmt::format("at least {} x", goals::logicSpeed), slowest.logicSpeed >= goals::logicSpeed,
              slowest.stop->name);

    int notes = 0, afterRead = 0;
    for (const Figures& game : games) {
        notes += game.notes;
        afterRead += game.notesAfterFileRead;
    }
    printGoal("notes that waited for a file", std::to_string(afterRead), "none", afterRead == 0,
              fmt::format("of {} played in their touch's own frame", notes));
    printCallGoal("draw calls of a tile board in play",
                  only(games, [](const Stop& stop) { return stop.kind == Stop::Kind::board; }),
                  &Figures::drawCallsInPlay, goals::boardDrawCalls);
}

void printGoals(const Results& results) {
    const Stops& stops = results.stops;
    printGameGoals(only(stops, [](const Stop& stop) { return stop.isGame(); }));
    printCallGoal("draw calls anywhere", stops, &Figures::drawCalls, goals::drawCalls);
    printRatioGoal("frame of the worst screen", ratioOf(stops.front()), goals::worstFrame, stops.front().stop->name);

    const Figures& longest = *std::ranges::max_element(stops, {}, &Figures::build);
    printGoal("longest build", fmt::format("{:.1f} ms", longest.build),
              fmt::format("under {} ms", goals::buildMilliseconds), longest.build < goals::buildMilliseconds,
              longest.stop->name);

    // These names bind to the members of LaunchFigures by position. Game and floor share a type,
    // so swapping them in the struct would invert the ratios without a compile error.
    const auto [game, floor, floorMegabytes] = results.launch;
    // Wall time alone decides this goal; the other two ratios are only shown in the remark.
    printRatioGoal("launch to first frame", game.wall / floor.wall, goals::launch,
                   fmt::format("{:.0f} ms; {:.2f} x to the process's end, {:.2f} x in processor time", game.wall,
                               game.toEnd / floor.toEnd, game.cpu / floor.cpu));
    const double excess = results.peakMegabytes - floorMegabytes;
    printGoal("peak memory over the floor", fmt::format("{:.0f} MB", excess),
              fmt::format("at most {} MB", goals::megabytesOverFloor), excess <= goals::megabytesOverFloor,
              fmt::format("{:.0f} MB in all", results.peakMegabytes));
}

} // namespace

void printReport(Results results) {
    std::ranges::sort(results.stops, std::greater(), ratioOf);
    printTable(results.stops);
    fmt::print("\n{} games and screens. The floor: {:.2f} ms a frame, {:.0f} ms to its first frame, {:.0f} MB.\n\n",
               results.stops.size(), results.floorFrame, results.launch.floor.wall, results.launch.floorMegabytes);
    printGoals(results);
}

} // namespace nivaro
