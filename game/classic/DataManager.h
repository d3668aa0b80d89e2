#pragma once

#include <string>
#include <vector>

namespace nivaro {

/// A network that serves rewarded videos.
struct tagAwardVedio {
    std::string id;
    std::string network;
    std::string firstValue;
    std::string secondValue;
};

/// What the classic song game fixes when it first runs, above all its language.
class DataManager {
public:
    static const DataManager& getInstance();
    DataManager();

    bool isChinese = false;
    int firstInitialValue = 0; ///< 0 when the table lacks it, like the second.
    int secondInitialValue = 0;
    std::vector<tagAwardVedio> awardVideos;
};

} // namespace nivaro
