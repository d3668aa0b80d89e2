#pragma once

#include <map>
#include <string>

namespace nivaro {

/// One place of the popular list.
struct PopularJsonData {
    /// The place, from 0.
    int index = 0;
    /// A data id of `Date`, which names a game and a sub-mode.
    int gameID = 0;
    int isNew = 0;
};

/// The popular list: what the server last named, or the table's own choice.
class PopularJson {
public:
    static PopularJson& getInstance();

    bool loadJson();
    /// Whether the data id is new to the list, which also marks the list as changed.
    bool comparePopularID(int gameID, int index);
    void savePopularID(int gameID, int index);
    void setVersiojn(const std::string& version);

    /// By the id of the table's row.
    std::map<int, PopularJsonData> slots;
    bool isChanged = false;
    int newCount = 0;
};

} // namespace nivaro
