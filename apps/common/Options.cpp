/*
 * Reads command lines with CLI11 and checks that a resource folder exists and is filled. The size
 * is parsed while CLI11 works through the arguments, so a bad one surfaces as a parse error and
 * ends in the same one-line complaint as other misuse.
 */
#include "apps/common/Options.h"

#include "engine/io/Files.h"

#include <fmt/core.h>

#include <cstdio>
#include <filesystem>

namespace nivaro {
namespace {

constexpr int smallestSide = 16;
constexpr int largestSide = 8192;
constexpr int badUsage = 2;

// The field widths keep the numbers from overflowing, and %c catches anything left over: 640x1136
// converts two items and passes, 640x1136px converts three and fails.
Size parseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char surplus = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &surplus) != 2 ||
        std::min(width, height) < smallestSide || std::max(width, height) > largestSide)
        throw CLI::ValidationError("--size", fmt::format("'{}' is not WIDTHxHEIGHT with sides from {} to {}", text,
                                                         smallestSide, largestSide));
    return {width, height};
}

} // namespace

void addSizeOption(CLI::App& app, std::function<void(Size)> store, const std::string& description) {
    const auto read = [store = std::move(store)](const std::string& text) { store(parseSize(text)); };
    app.add_option_function<std::string>("--size", read, description)->type_name("WIDTHxHEIGHT");
}

std::optional<int> parseOptions(CLI::App& app, int argc, const char* const* argv) {
    app.set_version_flag("--version", app.get_name() + " " NIVARO_VERSION);
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // Success derives from ParseError, so it has to be caught first, or a request for help
        // would be reported as a mistake.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", app.get_name(), error.what());
        return badUsage;
    }
}

void requirePackage(const std::string& folder) {
    const std::filesystem::path package = folder.empty() ? defaultPackageFolder() : folder;
    if (std::error_code error;
        !std::filesystem::is_directory(package, error) || std::filesystem::is_empty(package, error))
        throw std::runtime_error(
            fmt::format("there is no resource package in {}; scripts/build makes it", package.native()));
}

} // namespace nivaro
