#pragma once

#include <string>

namespace nivaro {

/// How often each sub-mode was played, for the statistics server.
class SubmitData {
public:
    static SubmitData& getInstance();

    /// Counts one play under a data id of `Date`.
    void saveSumitData(int dataID);
    void clear();
    /// A JSON object from data id to count; empty when nothing was played.
    std::string getSendData() const;
};

} // namespace nivaro
