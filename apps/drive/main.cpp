/*
 * Reads commands from standard input, runs them through one `Driver` and prints its answers.
 * `main` fills the options from the command line, and `runScript` does the rest in order: require
 * the package, build the driver, execute line by line, commit the settings. A runtime error that
 * gets out of this is printed to standard error and ends the program with status 1.
 */
#include "apps/common/Options.h"
#include "apps/drive/Driver.h"
#include "engine/io/Settings.h"

#include <iostream>

namespace nivaro {
namespace {

int runScript(const HarnessOptions& options) {
    requirePackage(options.packageFolder);
    Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        const std::size_t first = line.find_first_not_of(" \t");
        // Blank lines and those that start with `#` get no answer. The others are flushed at once
        // by `endl`, so a program at the other end can wait for each reply.
        if (first != std::string::npos && line[first] != '#')
            std::cout << driver.execute(line) << std::endl;
    }
    // Committed before the result is worked out, so the settings are saved even after a failed
    // command.
    const bool saved = settings().commit();
    return driver.hasFailed() || !saved ? 1 : 0;
}

} // namespace
} // namespace nivaro

int main(int argc, char** argv) {
    nivaro::HarnessOptions options;
    CLI::App app("Plays Nivaro without a window: one command a line in, one line of JSON out.", "nivaro-drive");
    nivaro::addSizeOption(
        app, [&](nivaro::Size size) { options.frameSize = size; }, "The frame in pixels (640x1136)");
    app.add_option("--lang", options.language, "en, zh, zh-TW or any other code (en)")->type_name("CODE");
    app.add_option("--seed", options.seed, "Seeds both random generators (1)");
    app.add_option("--clock", options.clock, "Where the wall clock starts (1767268800)")->type_name("UNIX_SECONDS");
    app.add_option("--data", options.dataFolder, "The writable folder (a temporary one)")->type_name("DIR");
    app.add_option("--package", options.packageFolder, "The resources (package, beside this program)")
        ->type_name("DIR");
    app.add_flag("--draw", options.drawEveryFrame, "Draws every frame off screen");
    if (const auto status = nivaro::parseOptions(app, argc, argv))
        return *status;

    try {
        return nivaro::runScript(options);
    } catch (const std::runtime_error& error) {
        std::cerr << "nivaro-drive: " << error.what() << '\n';
        return 1;
    }
}
