#include "apps/drive/Harness.h"
#include "bench/tour/LongPlay.h"
#include "game/data/ModeBaseData.h"

#include <fmt/core.h>

#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <string_view>

namespace nivaro {
namespace {

constexpr const char* usage = R"(usage: nivaro-bench-long [--minutes N] [ID[:SUB-MODE]...]
Plays each endless game, or each one given, for ten minutes (or N) with its bot, and fails unless its logic, nodes,
bodies, draw calls and actions stay within a small factor of the first minute's. Without ids it then plays a few runs
of games in a row from a fresh start, for the games that play otherwise late in a long run. docs/performance.md
explains it.
)";

EndlessGame parse(const std::string& text) {
    const auto colon = text.find(':');
    return {.id = std::stoi(text.substr(0, colon)),
            .subMode = colon == std::string::npos ? 1 : std::stoi(text.substr(colon + 1))};
}

/// The first minute, and the most that any later one reached of each figure.
void print(const LongRun& run, const std::string& growth) {
    Minute most;
    for (std::size_t index = 1; index < run.minutes.size(); ++index) {
        const Minute& minute = run.minutes[index];
        most = {.logic = std::max(most.logic, minute.logic),
                .nodes = std::max(most.nodes, minute.nodes),
                .bodies = std::max(most.bodies, minute.bodies),
                .drawCalls = std::max(most.drawCalls, minute.drawCalls),
                .actions = std::max(most.actions, minute.actions)};
    }
    const auto figures = [](const Minute& minute) {
        return fmt::format("{:>5} {:>6} {:>5} {:>7} {:>6.3f}", minute.nodes, minute.bodies, minute.drawCalls,
                           minute.actions, minute.logic);
    };
    fmt::print("{:>9} | {} | {} | {:>4} {:>4} | {}\n", fmt::format("{}:{}", run.game.id, run.game.subMode),
               figures(run.minutes.front()), figures(most), run.continues, run.restarts,
               growth.empty() ? "flat" : "! " + growth);
    std::fflush(stdout);
}

/// Plays the games one after the other from a fresh start, and answers how many grew.
int playInARow(const std::vector<EndlessGame>& games, const LongPlayOptions& options) {
    Harness game;
    ModeBaseData::GetInstance().setGetFirstDayMoney(true);
    game.boot();
    int grown = 0;
    for (const EndlessGame which : games) {
        const LongRun played = playLong(game, which, options);
        const std::string growth = describeGrowth(played);
        print(played, growth);
        grown += !growth.empty();
    }
    return grown;
}

/// None: every endless game, and then each run of games in a row.
int run(const std::vector<EndlessGame>& games, const LongPlayOptions& options) {
    std::vector<std::vector<EndlessGame>> runs{games};
    if (games.empty()) {
        runs = gamesInARow();
        runs.insert(runs.begin(), endlessGames());
    }
    fmt::print("{:>9} | {:^33} | {:^33} | {:^9} |\n{:>9} | {:>33} | {:>33} | {:>9} |\n", "", "first minute",
               "the most of a later one", "", "game", "nodes bodies calls actions  logic",
               "nodes bodies calls actions  logic", "cont rest");
    int grown = 0;
    std::size_t played = 0;
    for (std::size_t index = 0; index < runs.size(); ++index) {
        if (index > 0)
            fmt::print("{:>9} |\n", "in a row");
        grown += playInARow(runs[index], options);
        played += runs[index].size();
    }
    if (grown)
        fmt::print("{} of {} games grew\n", grown, played);
    return grown ? 1 : 0;
}

} // namespace
} // namespace nivaro

int main(int argc, char** argv) {
    std::vector<nivaro::EndlessGame> games;
    nivaro::LongPlayOptions options;
    try {
        for (int index = 1; index < argc; ++index) {
            if (std::string_view(argv[index]) == "--minutes" && index + 1 < argc) {
                options.minutes = std::max(std::stoi(argv[++index]), 1);
                continue;
            }
            if (argv[index][0] == '-') {
                std::cout << nivaro::usage;
                return 0;
            }
            games.push_back(nivaro::parse(argv[index]));
        }
        return nivaro::run(games, options);
    } catch (const std::exception& error) {
        std::cerr << "nivaro-bench-long: " << error.what() << '\n';
        return 2;
    }
}
