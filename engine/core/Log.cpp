/*
 * Formats lines and sends them to standard error through one spdlog logger, built on first use and
 * shared by all calls here.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>

namespace nivaro {
namespace {

spdlog::logger& logger() {
    static spdlog::logger instance = [] {
        spdlog::logger made("nivaro", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%n: %^%l%$: %v");
        return made;
    }();
    return instance;
}

spdlog::level::level_enum translate(LogLevel level) {
    // Indexed by the enumerator's value, so the order must match LogLevel: warning is 2 and gives
    // warn.
    constexpr std::array levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return levels[static_cast<std::size_t>(level)];
}

} // namespace

void setLogLevel(LogLevel level) {
    logger().set_level(translate(level));
}

void writeLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
    // Checked first so that a dropped line costs no formatting.
    if (logger().should_log(translate(level)))
        logger().log(translate(level), fmt::vformat(format, args));
}

} // namespace nivaro
