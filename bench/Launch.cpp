#include "bench/Launch.h"

#include "bench/tour/Samples.h"
#include "engine/io/TemporaryFolder.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

namespace nivaro {
namespace {

constexpr int launches = 21;

using Command = std::vector<std::string>;

std::string builtFile(const char* name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

double megabytesOf(const rusage& usage) {
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double millisecondsOf(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

rusage runToItsEnd(Command command) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
        wait4(child, &status, 0, &usage) != child || status != 0)
        throw std::runtime_error(command[0] + " failed");
    return usage;
}

struct Launches {
    Command command;
    Samples wall;
    Samples cpu;

    void addOne() {
        const auto start = std::chrono::steady_clock::now();
        const rusage usage = runToItsEnd(command);
        wall.add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        cpu.add(millisecondsOf(usage.ru_utime) + millisecondsOf(usage.ru_stime));
    }
    LaunchTime medians() const { return {wall.median(), cpu.median()}; }
};

} // namespace

LaunchFigures measureLaunches() {
    const TemporaryFolder data;
    Launches floor{{builtFile("nivaro-floor")}};
    Launches game{{builtFile("nivaro"), "--size", "640x1136", "--data", data.path()}};
    // The first run may have to compile its shader, which takes memory that later ones do without.
    runToItsEnd(floor.command);
    const double floorMegabytes = megabytesOf(runToItsEnd(floor.command));

    setenv("LD_PRELOAD", builtFile("libnivaro-first-frame.so").c_str(), 1);
    for (int launch = 0; launch < launches; ++launch) {
        floor.addOne();
        game.addOne();
    }
    unsetenv("LD_PRELOAD");
    return {game.medians(), floor.medians(), floorMegabytes};
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return megabytesOf(usage);
}

} // namespace nivaro
