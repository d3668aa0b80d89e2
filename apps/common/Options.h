#pragma once

#include "engine/core/Geometry.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <functional>
#include <optional>

namespace nivaro {

/// Adds `--size WIDTHxHEIGHT`.
void addSizeOption(CLI::App& app, std::function<void(Size)> store, const std::string& description);

/// Answers the exit status when the program is to end at once: after the help, the version or one line of complaint.
std::optional<int> parseOptions(CLI::App& app, int argc, const char* const* argv);

/// Throws, with a line fit for the player, unless the folder holds the game's resources. Empty is the usual folder.
void requirePackage(const std::string& folder);

} // namespace nivaro
