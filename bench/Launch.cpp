/*
 * Times how long the game takes to show its first frame, beside a floor program launched the same
 * way. Each launch is a child process with a preloaded library that reports the first frame
 * through a pipe and then ends the process. Samples of both programs are gathered in turn and
 * reduced to medians. The floor's memory is measured before the preload is set, from a run that
 * ends by itself.
 */
#include "bench/Launch.h"

#include "bench/tour/Samples.h"
#include "engine/io/TemporaryFolder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace nivaro {
namespace {

constexpr int launches = 21;

using Command = std::vector<std::string>;

// Follows the link to the running executable, so the sibling programs are found whatever the
// working directory.
std::string builtFile(const char* name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

double megabytesOf(const rusage& usage) {
    // Linux gives ru_maxrss in kilobytes: 204800 becomes 200.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double millisecondsOf(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

/// The descriptor on which a launched program says that its first frame is shown.
constexpr int shownDescriptor = 100;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Runs the command to its end; where `shown` is given, also the moment from the start at which it said that its first
/// frame is on the screen.
rusage runToItsEnd(Command command, double* shown = nullptr) {
    std::vector<char*> arguments;
    // The pointers borrow from command, this function's own copy, which outlives the spawn.
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    int ends[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both pipe ends close on exec; only the duplicate at shownDescriptor stays open in the child.
    if (shown &&
        (pipe2(ends, O_CLOEXEC) != 0 || posix_spawn_file_actions_adddup2(&actions, ends[1], shownDescriptor) != 0))
        throw std::runtime_error("no pipe for " + command[0]);
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (shown) {
        // With the parent's copy closed, a child that dies without writing makes the read return 0
        // instead of blocking forever.
        close(ends[1]);
        char told = 0;
        const bool said = spawned && read(ends[0], &told, 1) == 1;
        *shown = millisecondsSince(start);
        close(ends[0]);
        if (!said)
            throw std::runtime_error(command[0] + " did not show a frame");
    }
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this child alone, and a nonzero status covers both a failing exit
    // code and a signal.
    if (!spawned || wait4(child, &status, 0, &usage) != child || status != 0)
        throw std::runtime_error(command[0] + " failed");
    return usage;
}

struct Launches {
    Command command;
    Samples wall;
    Samples cpu;
    Samples toEnd;

    void addOne() {
        const Clock::time_point start = Clock::now();
        double shown = 0;
        const rusage usage = runToItsEnd(command, &shown);
        // Taken after the child is reaped, so it includes the process's teardown, which wall
        // leaves out.
        toEnd.add(millisecondsSince(start));
        wall.add(shown);
        cpu.add(millisecondsOf(usage.ru_utime) + millisecondsOf(usage.ru_stime));
    }
    LaunchTime medians() const { return {wall.median(), cpu.median(), toEnd.median()}; }
};

} // namespace

LaunchFigures measureLaunches() {
    const TemporaryFolder data;
    Launches floor{{builtFile("nivaro-floor")}};
    Launches game{{builtFile("nivaro"), "--size", "640x1136", "--data", data.path()}};
    // The first run may have to compile its shader, which takes memory that later ones do without.
    runToItsEnd(floor.command);
    const double floorMegabytes = megabytesOf(runToItsEnd(floor.command));

    // The children inherit these through environ, so they must be set before the loop and removed
    // after it.
    setenv("LD_PRELOAD", builtFile("libnivaro-first-frame.so").c_str(), 1);
    setenv("NIVARO_FIRST_FRAME_FD", std::to_string(shownDescriptor).c_str(), 1);
    // Taking turns spreads any drift in the machine's speed over both programs.
    for (int launch = 0; launch < launches; ++launch) {
        floor.addOne();
        game.addOne();
    }
    unsetenv("LD_PRELOAD");
    unsetenv("NIVARO_FIRST_FRAME_FD");
    return {game.medians(), floor.medians(), floorMegabytes};
}

// The high-water mark of this process, without its children; it does not fall when memory is
// freed.
double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return megabytesOf(usage);
}

} // namespace nivaro
