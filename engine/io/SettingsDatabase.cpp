#include "engine/io/SettingsDatabase.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <limits>

namespace nivaro {
namespace {

using Error = SettingsDatabase::Error;

/// As stored, and in the order of `SettingValue`'s alternatives.
enum class Kind { boolean, integer, real, text };

int check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return result;
    // A plain SQLITE_ERROR from these fixed statements means that the table is not the one expected.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw Error(sqlite3_errmsg(connection), damaged);
}

void execute(sqlite3* connection, const char* sql) {
    check(connection, sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : connection(connection) {
        check(connection, sqlite3_prepare_v2(connection, sql, -1, &handle, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }

    void bind(int place, int value) { sqlite3_bind_int(handle, place, value); }
    void bind(int place, float value) { sqlite3_bind_double(handle, place, value); }
    void bind(int place, const std::string& value) {
        sqlite3_bind_text64(handle, place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    bool nextRow() { return check(connection, sqlite3_step(handle)) == SQLITE_ROW; }
    void run() {
        nextRow();
        sqlite3_reset(handle);
    }

    int integer(int column) const { return sqlite3_column_int(handle, column); }
    /// A number beyond the range of an int, such as another program may write, reads as the nearest one in it.
    int clampedInteger(int column) const {
        using Limits = std::numeric_limits<int>;
        return static_cast<int>(
            std::clamp<sqlite3_int64>(sqlite3_column_int64(handle, column), Limits::min(), Limits::max()));
    }
    float real(int column) const {
        // SQLite keeps a NaN as NULL.
        if (sqlite3_column_type(handle, column) == SQLITE_NULL)
            return std::numeric_limits<float>::quiet_NaN();
        return static_cast<float>(sqlite3_column_double(handle, column));
    }
    std::string text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle, column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(handle, column))) : "";
    }

private:
    sqlite3* connection;
    sqlite3_stmt* handle = nullptr;
};

SettingValue valueOf(const Statement& row, Kind kind, int column) {
    switch (kind) {
    case Kind::boolean:
        return row.clampedInteger(column) != 0;
    case Kind::integer:
        return row.clampedInteger(column);
    case Kind::real:
        return row.real(column);
    case Kind::text:
        return row.text(column);
    }
    throw Error("a value of an unknown kind", true);
}

void verify(sqlite3* connection) {
    Statement verdict(connection, "PRAGMA quick_check(1)");
    if (verdict.nextRow() && verdict.text(0) != "ok")
        throw Error(verdict.text(0), true);
}

bool hasTable(sqlite3* connection) {
    Statement tables(connection, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'");
    return tables.nextRow();
}

SettingsDatabase::Values readValues(sqlite3* connection) {
    SettingsDatabase::Values values;
    Statement rows(connection, "SELECT key, kind, value FROM settings");
    while (rows.nextRow())
        values.emplace(rows.text(0), valueOf(rows, static_cast<Kind>(rows.integer(1)), 2));
    return values;
}

void prepare(sqlite3* connection, bool isNew) {
    // Closing would otherwise fold the log into a file that may yet prove damaged.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    verify(connection);
    // SQLite takes an empty file, or one from which the table is gone, for a store that holds nothing; both are
    // what is left of a store that held a game.
    if (!isNew && !hasTable(connection))
        throw Error("it holds no table of settings", true);
    // A new store holds nothing worth waiting for the disk for; from then on it waits only at checkpoints, so a
    // commit costs a frame next to nothing and still survives a kill.
    execute(connection, "PRAGMA synchronous = OFF;"
                        "PRAGMA journal_mode = WAL;"
                        "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, kind INTEGER, value) WITHOUT ROWID;"
                        "PRAGMA synchronous = NORMAL;");
}

std::string uriOf(const std::string& file) {
    std::string uri = "file:";
    for (const unsigned char byte : file)
        uri += fmt::format("%{:02X}", byte);
    return uri;
}

} // namespace

void SettingsDatabase::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

SettingsDatabase::SettingsDatabase(const std::string& file) {
    std::error_code unknown;
    const bool isNew = !std::filesystem::exists(file, unknown);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    connection.reset(opened);
    try {
        check(opened, result);
        prepare(opened, isNew);
    } catch (const Error&) {
        connection.reset();
        // Left behind, a store that was only begun would pass for a damaged one at the next start.
        if (isNew)
            for (const char* part : {"", "-wal", "-shm"})
                std::filesystem::remove(file + part, unknown);
        throw;
    }
}

SettingsDatabase::Values SettingsDatabase::peek(const std::string& file) {
    // SQLite would make a log if there is none, and a file for the log's index unless it has the store to itself.
    std::error_code ignored;
    const bool hasLog = std::filesystem::exists(file + "-wal", ignored);
    const std::string uri = uriOf(file) + (hasLog ? "?vfs=unix-none" : "?immutable=1");
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const std::unique_ptr<sqlite3, Close> reader(opened);
    check(opened, result);
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    execute(opened, "PRAGMA locking_mode = EXCLUSIVE");
    return readValues(opened);
}

SettingsDatabase::Values SettingsDatabase::load() {
    Values values = readValues(connection.get());
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return values;
}

void SettingsDatabase::save(const Changes& changes) {
    Statement put(connection.get(), "INSERT OR REPLACE INTO settings VALUES(?, ?, ?)");
    Statement drop(connection.get(), "DELETE FROM settings WHERE key = ?");
    execute(connection.get(), "BEGIN IMMEDIATE");
    try {
        for (const auto& [key, value] : changes) {
            Statement& statement = value ? put : drop;
            statement.bind(1, key);
            if (value) {
                put.bind(2, static_cast<int>(value->index()));
                std::visit([&](const auto& held) { put.bind(3, held); }, *value);
            }
            statement.run();
        }
        execute(connection.get(), "COMMIT");
    } catch (const Error&) {
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace nivaro
