/*
 * Decodes one binary file into typed tables. The bytes are unscrambled in place, then a single
 * reader runs through them table by table, each read starting where the one before it ended. The
 * order and row counts in `init` must therefore match the file exactly.
 */
#include "game/data/DataConfig.h"

#include "engine/core/Services.h"
#include "engine/io/Files.h"
#include "game/BuildSettings.h"
#include "game/data/RecordReader.h"

namespace nivaro {
namespace {

/// The file stores no counts: they are part of its format.
template <class Record>
void readTable(RecordReader& in, Table<Record>& table, int count) {
    std::vector<Record> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        Record row;
        row.load(in);
        // The row that met the damage is dropped, while the complete rows before it still reach
        // the table.
        if (in.damaged())
            break;
        rows.push_back(std::move(row));
    }
    // The table's index points at the rows; moving a vector keeps its elements where they are, so
    // those pointers survive this assignment.
    table = Table<Record>(std::move(rows));
}

// Nothing is kept of these rows, but they must be read past so that the tables behind them start
// at the right byte.
void skipUnnamedTable(RecordReader& in, int count) {
    for (int i = 0; i < count; ++i) {
        in.skipIntegers(5);
        in.skipTexts(2);
        in.skipIntegers();
    }
}

} // namespace

const DataConfig& DataConfig::getInstance() {
    return service<DataConfig>();
}

// Applying the same key twice gives the first text back. The key must not be empty, as its length
// is the divisor: with a key of 3 bytes, byte 4 meets key byte 1.
void DataConfig::XOR(std::string& buffer, std::string_view key) {
    for (std::size_t i = 0; i < buffer.size(); ++i)
        buffer[i] ^= key[i % key.size()];
}

void DataConfig::init(const std::string& fileName) {
    auto bytes = files().readResource(fileName);
    if (!bytes)
        return;
    XOR(*bytes, buildSettings::tableKey);

    RecordReader in(*bytes);
    readTable(in, characters, 330);
    readTable(in, themes, 41);
    readTable(in, dailyChallenges, 10);
    readTable(in, modeData, 189);
    readTable(in, items, 62);
    readTable(in, keyTones, 35);
    readTable(in, loadingTexts, 12);
    readTable(in, mixers, 10);
    readTable(in, modes, 123);
    readTable(in, hexagonCells, 61);
    readTable(in, knifeLevels, 63);
    readTable(in, songs, 55);
    readTable(in, presents, 6);
    readTable(in, popularSlots, 6);
    readTable(in, prompts, 8);
    readTable(in, rankLists, 7);
    skipUnnamedTable(in, 6);
    readTable(in, setUp, 14);
    readTable(in, signGifts, 6);
    if (in.damaged())
        files().reportMissing(fileName);
}

} // namespace nivaro
