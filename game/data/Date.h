#pragma once

#include <map>
#include <string>
#include <vector>

namespace nivaro {

struct tagDataDate;

/// The reward row of one sub-mode, with its help in the device's language.
struct DATA_DATA_STRUCT {
    int dataID = 0;
    const tagDataDate* record = nullptr;
    /// The lines that are not empty, three at most.
    std::vector<std::string> helpLines;
};

/// Finds the reward and help row of a game's sub-mode.
class Date {
public:
    static const Date& GetInstance();

    Date() { init(); }

    /// 0 when the sub-mode has no row.
    int dataID(int gameID, int modeID) const;
    /// Null when no row has the id.
    const DATA_DATA_STRUCT* find(int dataID) const;
    const std::map<int, DATA_DATA_STRUCT>& entries() const { return entries_; }

private:
    void init();

    std::map<int, DATA_DATA_STRUCT> entries_;
    std::map<std::string, int> idsByKey;
};

} // namespace nivaro
