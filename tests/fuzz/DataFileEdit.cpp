/*
 * Turns a few fuzzer bytes into a complete data file in which one row is replaced. The package's
 * file is unscrambled and cut into rows once, and each edit then joins those rows again around its
 * replacement and scrambles the result. The seeds put rows back in their own places, so they yield
 * the package's file unchanged.
 */
#include "tests/fuzz/DataFileEdit.h"

#include "engine/core/Services.h"
#include "game/BuildSettings.h"
#include "game/data/DataConfig.h"
#include "game/data/GameIds.h"
#include "game/data/RecordReader.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/ScratchPackage.h"

#include <algorithm>

namespace nivaro {
namespace {

constexpr std::size_t headerSize = 3;
constexpr char cutsOffFlag = 1;
constexpr char chineseFlag = 2;

/// The unscrambled bytes of every row, table by table.
using Rows = std::vector<std::vector<std::string>>;

/// Of the table that the game steps over.
struct UnnamedRow {
    int id = 0;

    // Nothing is kept. The fields are stepped over only so that the reader stands at the start of
    // the next row.
    static void load(RecordReader& in) {
        in.skipIntegers(5);
        in.skipTexts(2);
        in.skipIntegers();
    }
};

Rows splitDataFile() {
    std::string bytes = packageFile("qm.dat");
    DataConfig::XOR(bytes, buildSettings::tableKey);
    RecordReader in(bytes);
    Rows tables;
    const auto split = [&]<class Record>(const Table<Record>& table) {
        tables.emplace_back();
        // The row is a copy, loaded just to move the reader on. If 100 bytes were unread before
        // and 88 after, the row is the first 12 of them.
        for (Record row : table.rows()) {
            const std::string_view before = in.unread();
            row.load(in);
            tables.back().emplace_back(before.substr(0, before.size() - in.unread().size()));
        }
    };
    const auto splitEach = [&](const auto&... each) { (split(each), ...); };
    const ServiceScope scope;
    const DataConfig read;
    // The order must be that of the file and of DataFileEdit::Table, since the position of a table
    // here becomes its index.
    splitEach(read.characters, read.themes, read.dailyChallenges, read.modeData, read.items, read.keyTones,
              read.loadingTexts, read.mixers, read.modes, read.hexagonCells, read.knifeLevels, read.songs,
              read.presents, read.popularSlots, read.prompts, read.rankLists, Table(std::vector<UnnamedRow>(6)),
              read.setUp, read.signGifts);
    // No byte may be left over, or joining the rows would not give back the whole file.
    insist(!in.damaged() && in.unread().empty() &&
               tables.size() == static_cast<std::size_t>(DataFileEdit::Table::count),
           "every table of the data file is known");
    return tables;
}

const Rows& packageRows() {
    // Kept for the whole run, so the rows stay at fixed addresses, which file() compares.
    static const Rows rows = splitDataFile();
    return rows;
}

std::size_t byteAt(std::string_view bytes, std::size_t index) {
    // Missing bytes count as 0, so even an empty input is an edit, of the first row of the first
    // table. The cast keeps bytes above 127 from becoming negative.
    return index < bytes.size() ? static_cast<unsigned char>(bytes[index]) : 0;
}

} // namespace

// Any byte picks a valid table and row by remainder: with 19 tables, 20 picks table 1. The table
// must be initialized before the row, which depends on it. The replacement is a view, so the input
// must outlive the edit.
DataFileEdit::DataFileEdit(std::string_view bytes)
    : table(static_cast<Table>(byteAt(bytes, 0) % packageRows().size())),
      row(byteAt(bytes, 1) % packageRows()[static_cast<std::size_t>(table)].size()),
      cutsOff(byteAt(bytes, 2) & cutsOffFlag), inChinese(byteAt(bytes, 2) & chineseFlag),
      replacement(bytes.substr(std::min(headerSize, bytes.size()))) {}

std::string DataFileEdit::file() const {
    const std::string& replaced = packageRows()[static_cast<std::size_t>(table)][row];
    std::string bytes;
    std::size_t end = 0;
    for (const auto& rows : packageRows())
        for (const std::string& each : rows) {
            // Compared by address, because another row may hold equal bytes and must stay.
            bytes += &each == &replaced ? replacement : std::string_view(each);
            if (&each == &replaced)
                end = bytes.size();
        }
    if (cutsOff)
        bytes.resize(end);
    // The same call with the same key both scrambles and unscrambles.
    DataConfig::XOR(bytes, buildSettings::tableKey);
    return bytes;
}

std::vector<std::string> DataFileEdit::harmlessEdits() {
    constexpr std::size_t rowsOfEach = 6;
    std::vector<std::string> edits;
    const auto keep = [&](Table table, std::size_t row) {
        const auto index = static_cast<std::size_t>(table);
        // Odd rows are marked Chinese and even ones not, so the seeds cover both. None cuts the
        // file off.
        edits.push_back(std::string{static_cast<char>(index), static_cast<char>(row), row % 2 ? chineseFlag : '\0'} +
                        packageRows()[index][row]);
    };
    for (std::size_t table = 0; table < packageRows().size(); ++table)
        for (std::size_t row = 0; row < std::min(packageRows()[table].size(), rowsOfEach); ++row)
            keep(static_cast<Table>(table), row);
    // The festivals' games come last in the tables.
    const ServiceScope scope;
    const DataConfig read;
    const auto& rewards = read.modeData.rows();
    // Starts after the rows already kept, so none is added twice.
    for (std::size_t row = rowsOfEach; row < rewards.size(); ++row)
        if (rewards[row].gameID >= games::firstChristmas)
            keep(Table::modeData, row);
    const auto& modes = read.modes.rows();
    for (std::size_t row = rowsOfEach; row < modes.size(); ++row)
        if (modes[row].id >= games::firstChristmas)
            keep(Table::modes, row);
    return edits;
}

} // namespace nivaro
