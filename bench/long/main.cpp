#include "apps/drive/Harness.h"
#include "bench/tour/LongPlay.h"
#include "game/data/ModeBaseData.h"

#include <fmt/core.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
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
int playInARow(const std::function<std::vector<EndlessGame>()>& games, const LongPlayOptions& options) {
    Harness game;
    ModeBaseData::GetInstance().setGetFirstDayMoney(true);
    game.boot();
    int grown = 0;
    for (const EndlessGame which : games()) {
        const LongRun played = playLong(game, which, options);
        const std::string growth = describeGrowth(played);
        print(played, growth);
        grown += !growth.empty();
    }
    return grown;
}

/// The same in a process of its own, started as the bench was: a second harness in one process plays otherwise than
/// the first, for some state outlives the harness, and a run must play as it does from the command line.
int playApart(const std::function<std::vector<EndlessGame>()>& games, const LongPlayOptions& options) {
    constexpr int failed = 255;
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("no process could be started for a run");
    if (child == 0) {
        int grown = failed;
        try {
            grown = std::min(playInARow(games, options), failed - 1);
        } catch (const std::exception& error) {
            std::cerr << "nivaro-bench-long: " << error.what() << '\n';
        }
        std::fflush(stdout);
        std::_Exit(grown);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == failed)
        throw std::runtime_error("a run of the long stop failed");
    return WEXITSTATUS(status);
}

/// None: every endless game, and then each run of games in a row.
int run(const std::vector<EndlessGame>& games, const LongPlayOptions& options) {
    std::vector<std::function<std::vector<EndlessGame>()>> runs;
    if (games.empty()) {
        // The game list needs a running game, and so is made in the run.
        runs.emplace_back(endlessGames);
        for (const std::vector<EndlessGame>& inARow : gamesInARow())
            runs.emplace_back([inARow] { return inARow; });
    } else {
        runs.emplace_back([games] { return games; });
    }
    fmt::print("{:>9} | {:^33} | {:^33} | {:^9} |\n{:>9} | {:>33} | {:>33} | {:>9} |\n", "", "first minute",
               "the most of a later one", "", "game", "nodes bodies calls actions  logic",
               "nodes bodies calls actions  logic", "cont rest");
    int grown = 0;
    for (std::size_t index = 0; index < runs.size(); ++index) {
        if (index > 0)
            fmt::print("{:>9} |\n", "in a row");
        grown += playApart(runs[index], options);
    }
    if (grown)
        fmt::print("{} {} grew\n", grown, grown == 1 ? "game" : "games");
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
