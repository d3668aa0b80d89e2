#pragma once

#include "engine/io/Settings.h"

#include <map>
#include <stdexcept>

struct sqlite3;

namespace nivaro {

/// The SQLite file behind `Settings`. Every failure is thrown as an `Error`.
class SettingsDatabase {
public:
    using Values = std::map<std::string, SettingValue, std::less<>>;
    /// A key without a value was removed.
    using Changes = std::map<std::string, std::optional<SettingValue>, std::less<>>;

    struct Error : std::runtime_error {
        Error(const std::string& reason, bool damaged) : std::runtime_error(reason), damaged(damaged) {}
        /// The fault lies in the file's contents, not in reaching it.
        bool damaged;
    };

    /// Makes the file if there is none. A damaged file is left as it was found.
    explicit SettingsDatabase(const std::string& file);

    /// What the file holds, read without writing a byte, so also from a full or read-only disk.
    static Values peek(const std::string& file);

    Values load();
    /// In one transaction.
    void save(const Changes& changes);

private:
    struct Close {
        void operator()(sqlite3* connection) const;
    };

    std::unique_ptr<sqlite3, Close> connection;
};

} // namespace nivaro
