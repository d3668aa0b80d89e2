// The libFuzzer program. scripts/fuzz drives it:
//
//     nivaro-fuzz --list
//     nivaro-fuzz --target=NAME --write-seeds=FOLDER
//     nivaro-fuzz --target=NAME [libFuzzer's options] FOLDER_OR_FILE...

#include "engine/core/Log.h"
#include "tests/fuzz/FuzzTarget.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>

namespace {

// No input meets this null: LLVMFuzzerInitialize returns only after setting it, and ends the
// process on its other paths.
bool (*runTarget)(std::string_view bytes);

/// libFuzzer leaves options with two dashes alone.
const char* option(std::span<char*> arguments, std::string_view prefix) {
    for (const char* argument : arguments)
        if (std::string_view(argument).starts_with(prefix))
            return argument + prefix.size();
    return nullptr;
}

// The folder has to exist already, since an ofstream creates a file but not its directory. Numbers
// start at 1, so the first file is seed-1.
void writeSeeds(const nivaro::FuzzTarget& target, const char* folder) {
    int number = 0;
    for (const std::string& seed : target.seeds())
        std::ofstream(fmt::format("{}/seed-{}", folder, ++number), std::ios::binary) << seed;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** values) {
    const std::span arguments(*values, *count);
    const char* wanted = option(arguments, "--target=");
    nivaro::setLogLevel(nivaro::LogLevel::error);
    // One loop serves both listing and choosing. Without --target it prints the names, runs off
    // the end and exits with success; with an unknown name it also runs off the end, but exits
    // with failure.
    for (const nivaro::FuzzTarget& target : nivaro::fuzzTargets()) {
        if (!wanted)
            fmt::print("{}\n", target.name);
        if (!wanted || target.name != wanted)
            continue;
        // Leaves before libFuzzer starts its own loop, so the seeds are written and no input is
        // run.
        if (const char* folder = option(arguments, "--write-seeds=")) {
            writeSeeds(target, folder);
            std::exit(EXIT_SUCCESS);
        }
        runTarget = target.run;
        return 0;
    }
    if (wanted)
        fmt::print(stderr, "there is no target \"{}\"\n", wanted);
    std::exit(wanted ? EXIT_FAILURE : EXIT_SUCCESS);
}

// The target gets a view of libFuzzer's buffer, not a copy, so it must not keep it after
// returning. Its bool result is dropped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    runTarget({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
