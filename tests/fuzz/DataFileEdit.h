#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nivaro {

/// A change to the package's data file. Unlike a whole file it is small, and keeps its sense when the tables change.
/// Its bytes are those of `table`, `row` and `flags`, and then whatever is to stand in place of that row.
struct DataFileEdit {
    /// In the file's order.
    enum class Table {
        characters,
        themes,
        dailyChallenges,
        modeData,
        items,
        keyTones,
        loadingTexts,
        mixers,
        modes,
        hexagonCells,
        knifeLevels,
        songs,
        presents,
        popularSlots,
        prompts,
        rankLists,
        unnamed,
        setUp,
        signGifts,
        count
    };

    explicit DataFileEdit(std::string_view bytes);

    /// The edited file, scrambled.
    std::string file() const;
    /// Edits that put a few rows of each table in their own places.
    static std::vector<std::string> harmlessEdits();

    Table table;
    std::size_t row;
    /// The file ends with the replacement.
    bool cutsOff;
    bool inChinese;
    std::string_view replacement;
};

} // namespace nivaro
