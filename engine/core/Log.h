#pragma once

#include <fmt/core.h>

namespace nivaro {

enum class LogLevel { debug, info, warning, error };

/// Lines below this level are dropped; `info` at first.
void setLogLevel(LogLevel level);

/// Writes one line to standard error. Safe from any thread.
void writeLog(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::info, format, fmt::make_format_args(args...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::error, format, fmt::make_format_args(args...));
}

} // namespace nivaro
