#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace nivaro {

using SettingValue = std::variant<bool, int, float, std::string>;

/// The player's saved progress, as values under UTF-8 keys. Bools, ints and floats read as one another; a text read
/// as a number, or a number as a text, gives the fallback. Reads and writes touch only memory. Safe from any thread.
class Settings {
public:
    using ProblemHandler = std::function<void(const std::string& problem)>;

    /// A store that is never saved.
    Settings();
    /// The store in `file`. A damaged one is set aside; that, and a failed write, go to `onProblem`.
    Settings(const std::string& file, ProblemHandler onProblem);
    /// Commits.
    ~Settings();

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    /// As `getInt`, brought to the nearest of `lowest` to `highest`: for a kept level or count that a table, a loop
    /// or a sum relies on, which a damaged store must not carry where the game cannot follow.
    int getIntWithin(std::string_view key, int lowest, int highest, int fallback) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    /// The value as it was written.
    std::optional<SettingValue> find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key).has_value(); }
    /// In the order of their keys.
    std::vector<std::pair<std::string, SettingValue>> all() const;

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
    void set(std::string_view key, SettingValue value);
    void remove(std::string_view key);

    /// Saves every change since the last commit, all or none; the engine calls it at the end of each frame.
    /// After a failure the changes wait for the next call.
    bool commit();

private:
    struct State;
    std::unique_ptr<State> state;
};

Settings& settings();

} // namespace nivaro
