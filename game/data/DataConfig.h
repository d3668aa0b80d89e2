#pragma once

#include "game/data/Records.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace nivaro {

/// The rows of one table, in file order and by id. Pointers to them stay valid for as long as the table lives.
template <class Record>
class Table {
public:
    Table() = default;
    explicit Table(std::vector<Record> rows) : rows_(std::move(rows)) {
        for (const Record& row : rows_)
            byId_[row.id] = &row;
    }
    Table(Table&&) = default;
    Table& operator=(Table&&) = default;

    const std::vector<Record>& rows() const { return rows_; }
    /// In ascending id; of two rows with one id, the later.
    const std::map<int, const Record*>& byId() const { return byId_; }
    int size() const { return static_cast<int>(rows_.size()); }
    /// Null when no row has the id.
    const Record* find(int id) const {
        const auto found = byId_.find(id);
        return found == byId_.end() ? nullptr : found->second;
    }

private:
    std::vector<Record> rows_;
    std::map<int, const Record*> byId_;
};

/// The game's fixed tables, read once from "qm.dat".
class DataConfig {
public:
    static const DataConfig& getInstance();

    explicit DataConfig(const std::string& fileName = "qm.dat") { init(fileName); }

    /// Scrambles or unscrambles in place with a repeating key.
    static void XOR(std::string& buffer, std::string_view key);

    Table<tagDataCharacterData> characters;
    Table<tagDataCollect> themes;
    Table<tagDataDailyChallenge> dailyChallenges;
    Table<tagDataDate> modeData;
    Table<tagDataitem> items;
    Table<tagDataKeyTone> keyTones;
    Table<tagDataLoading> loadingTexts;
    Table<tagDataMixer> mixers;
    Table<tagDataMod> modes;
    Table<tagDataModeData111> hexagonCells;
    Table<tagDataModeData160> knifeLevels;
    Table<tagDataMusic> songs;
    Table<tagDataPackage> presents;
    Table<tagDataPopular> popularSlots;
    Table<tagDataPrompt> prompts;
    Table<tagDataRankList> rankLists;
    Table<tagDataSetUp> setUp;
    Table<tagDataSign> signGifts;

private:
    /// Of a damaged file, keeps the rows before the damage.
    void init(const std::string& fileName);
};

} // namespace nivaro
