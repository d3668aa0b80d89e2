#include "apps/common/Options.h"
#include "apps/player/Player.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace nivaro {
namespace {

constexpr const char* controlsHelp = R"(Controls:
  mouse, touch   a finger
  D F J K        a finger on each quarter of the width, at the pointer's height
  wheel          pinch
  Esc            back
  arrow keys     tilt
  S              shake
  space          a loud voice)";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string localeName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (std::string name = environment(variable); !name.empty())
            return name;
    return "en";
}

std::string usualDataFolder() {
    if (const std::string base = environment("XDG_DATA_HOME"); base.starts_with('/'))
        return base + "/nivaro";
    if (const std::string home = environment("HOME"); !home.empty())
        return home + "/.local/share/nivaro";
    throw std::runtime_error("there is no home folder to save in; name a folder with --data");
}

/// Empty, and nothing is kept, when there is no home folder.
std::string usualCacheFolder() {
    if (const std::string base = environment("XDG_CACHE_HOME"); base.starts_with('/'))
        return base + "/nivaro";
    if (const std::string home = environment("HOME"); !home.empty())
        return home + "/.cache/nivaro";
    return "";
}

/// Opening the display reads the whole table of key sequences of the input method, some 10 ms, unless X's library may
/// keep it parsed in a folder that the user alone can write to, which it takes only where it is told.
void keepKeySequencesIn(const std::string& cacheFolder) {
    if (cacheFolder.empty() || std::getenv("XCOMPOSECACHE"))
        return;
    const std::string folder = cacheFolder + "/compose";
    std::error_code error;
    std::filesystem::create_directories(cacheFolder, error);
    if (mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST)
        setenv("XCOMPOSECACHE", folder.c_str(), 0);
}

void readGame(const std::string& text, ChangeSceneLoad::ChangeSceneData& request) {
    int length = 0;
    std::sscanf(text.c_str(), "%9d%n:%4d%n", &request.gameID, &length, &request.modeID, &length);
    if (length == 0 || length != std::ssize(text) || request.modeID < 1)
        throw CLI::ValidationError("--game", "'" + text + "' is not ID or ID:MODE");
}

std::optional<int> readOptions(int argc, char** argv, PlayerOptions& options) {
    ChangeSceneLoad::ChangeSceneData request{.type = Screen::game, .transition = Slide::none};
    CLI::App app("Nivaro: short games that play a song as you score.", "nivaro");
    app.footer(controlsHelp);
    addSizeOption(
        app, [&](Size size) { options.size = size; }, "The window's size (a portrait that fits the screen)");
    app.add_flag("--fullscreen", options.fullscreen, "Fills the screen");
    app.add_option("--lang", options.language, "en, zh or zh-TW (the locale's)")->type_name("CODE");
    app.add_option("--data", options.dataFolder, "Where to save ($XDG_DATA_HOME/nivaro)")->type_name("DIR");
    auto* game = app.add_option_function<std::string>(
        "--game", [&](const std::string& text) { readGame(text, request); },
        "Starts a game; docs/games.md has the ids");
    game->type_name("ID[:MODE]");
    auto* screen = app.add_option("--screen", request.type, "Opens a screen by its number; --game gives it a game");
    screen->type_name("TYPE");

    const std::optional<int> status = parseOptions(app, argc, argv);
    if (*game || *screen)
        options.target = request;
    return status;
}

} // namespace
} // namespace nivaro

int main(int argc, char** argv) {
    nivaro::PlayerOptions options{.language = nivaro::localeName()};
    if (const auto status = nivaro::readOptions(argc, argv, options))
        return *status;

    try {
        nivaro::requirePackage({});
        if (options.dataFolder.empty())
            options.dataFolder = nivaro::usualDataFolder();
        options.cacheFolder = nivaro::usualCacheFolder();
        nivaro::keepKeySequencesIn(options.cacheFolder);
        nivaro::Player(options).run();
        return 0;
    } catch (const std::runtime_error& error) {
        std::cerr << "nivaro: " << error.what() << '\n';
        // Started from a launcher, the player would otherwise see nothing happen. Without a display there is no one
        // to show it to, and the helper program that may stand in for the box would only add its own complaint.
        if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Nivaro cannot start", error.what(), nullptr);
        return 1;
    }
}
