/*
 * Keeps settings in a map in memory and writes changes to a database in batches. The typed getters
 * convert what find returns; set and remove alter the map and note the change, and commit saves
 * what was noted. Opening falls back in steps: a damaged file is moved aside and replaced, and one
 * that cannot be opened for writing is only read, after which nothing is saved.
 */
#include "engine/io/Settings.h"

#include "engine/core/Services.h"
#include "engine/io/SettingsDatabase.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>

namespace nivaro {
namespace {

namespace fs = std::filesystem;

// A bool becomes 0 or 1, and every int and float fits a double exactly; a text gives nothing, so
// the caller's fallback applies.
std::optional<double> asNumber(const std::optional<SettingValue>& value) {
    if (!value)
        return std::nullopt;
    return std::visit(
        []<class T>(const T& held) -> std::optional<double> {
            if constexpr (std::is_arithmetic_v<T>)
                return static_cast<double>(held);
            return std::nullopt;
        },
        *value);
}

SettingsDatabase::Values whateverCanBeRead(const std::string& file) {
    try {
        return SettingsDatabase::peek(file);
    } catch (const SettingsDatabase::Error&) {
        return {};
    }
}

/// Moves a store and its log to the first free name, and answers that name.
std::string setAside(const std::string& file) {
    std::string refuge;
    for (int number = 1; refuge.empty() || fs::exists(refuge); ++number)
        refuge = fmt::format("{}.damaged-{}", file, number);
    fs::rename(file, refuge);
    // SQLite finds a log by the store's name, so the log has to move along, or it would lie beside
    // the new store.
    for (const char* companion : {"-wal", "-shm"})
        if (fs::exists(file + companion))
            fs::rename(file + companion, refuge + companion);
    return refuge;
}

} // namespace

// After opening, mutex guards values and changes, and commitMutex guards database and failing.
// Code that needs both takes commitMutex first.
struct Settings::State {
    std::mutex mutex;
    SettingsDatabase::Values values;
    SettingsDatabase::Changes changes;

    /// Held while the disk is busy, so that readers and writers never wait for it.
    std::mutex commitMutex;
    std::unique_ptr<SettingsDatabase> database;
    ProblemHandler onProblem;
    bool failing = false;

    void open(const std::string& file) {
        // The member database is set last, so it stays null if load throws, and the file is closed
        // again before setAside moves it.
        auto opened = std::make_unique<SettingsDatabase>(file);
        values = opened->load();
        database = std::move(opened);
    }

    void openOrReplace(const std::string& file) {
        try {
            open(file);
        } catch (const SettingsDatabase::Error& error) {
            if (!error.damaged)
                throw;
            const std::string refuge = setAside(file);
            onProblem(fmt::format("The saved game is damaged ({}). It was kept as {}, and a new one begins.",
                                  error.what(), refuge));
            open(file);
        }
    }
};

Settings::Settings() : state(std::make_unique<State>()) {}

Settings::Settings(const std::string& file, ProblemHandler onProblem) : Settings() {
    state->onProblem = std::move(onProblem);
    try {
        state->openOrReplace(file);
    } catch (const std::runtime_error& error) {
        state->failing = true;
        state->values = whateverCanBeRead(file);
        state->onProblem(
            fmt::format("{} cannot be opened for writing ({}). Progress will not be saved.", file, error.what()));
    }
}

Settings::~Settings() {
    commit();
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    return asNumber(find(key)).value_or(fallback) != 0;
}

int Settings::getInt(std::string_view key, int fallback) const {
    using Limits = std::numeric_limits<int>;
    const double number = asNumber(find(key)).value_or(fallback);
    // NaN has to be caught first, as clamp lets it through and casting it to int is undefined.
    // Otherwise 2.7 gives 2, and 3e9 gives 2147483647.
    return std::isnan(number) ? fallback : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

int Settings::getIntWithin(std::string_view key, int lowest, int highest, int fallback) const {
    // The fallback is clamped too, and lowest must not exceed highest.
    return std::clamp(getInt(key, fallback), lowest, highest);
}

float Settings::getFloat(std::string_view key, float fallback) const {
    return static_cast<float>(asNumber(find(key)).value_or(fallback));
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    const auto value = find(key);
    const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? *text : std::string(fallback);
}

std::optional<SettingValue> Settings::find(std::string_view key) const {
    const std::lock_guard lock(state->mutex);
    const auto entry = state->values.find(key);
    if (entry == state->values.end())
        return std::nullopt;
    return entry->second;
}

std::vector<std::pair<std::string, SettingValue>> Settings::all() const {
    const std::lock_guard lock(state->mutex);
    return {state->values.begin(), state->values.end()};
}

void Settings::set(std::string_view key, SettingValue value) {
    const std::lock_guard lock(state->mutex);
    const auto [entry, isNew] = state->values.try_emplace(std::string(key), value);
    // An equal value of the same type queues nothing, so setting it every frame causes no write;
    // an int 1 over a stored true does count as a change.
    if (!isNew && entry->second == value)
        return;
    entry->second = value;
    state->changes.insert_or_assign(entry->first, std::move(value));
}

void Settings::remove(std::string_view key) {
    const std::lock_guard lock(state->mutex);
    if (state->values.erase(std::string(key)) > 0)
        state->changes.insert_or_assign(std::string(key), std::nullopt);
}

bool Settings::commit() {
    const std::lock_guard committing(state->commitMutex);
    std::unique_lock lock(state->mutex);
    // Taking the whole batch lets the lock go before the disk is touched; changes made during the
    // save gather in a fresh map.
    SettingsDatabase::Changes batch = std::exchange(state->changes, {});
    lock.unlock();
    // Without a database the batch is dropped: a memory-only store answers true, one that failed
    // to open answers false.
    if (batch.empty() || !state->database)
        return !state->failing;

    try {
        state->database->save(batch);
        state->failing = false;
    } catch (const SettingsDatabase::Error& error) {
        lock.lock();
        // Whatever was written meanwhile is newer, and stays.
        state->changes.merge(batch);
        lock.unlock();
        // Of several failures in a row only the first is reported, until a save succeeds. The
        // handler runs with commitMutex held, so it must not call commit, but it may read and
        // write settings.
        if (!std::exchange(state->failing, true))
            state->onProblem(fmt::format("Progress cannot be saved ({}).", error.what()));
    }
    return !state->failing;
}

Settings& settings() {
    return service<Settings>();
}

} // namespace nivaro
