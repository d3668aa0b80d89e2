#pragma once

#include "engine/core/Color.h"

#include <map>
#include <string>

namespace nivaro {

/// A brick breaker colour pair: a block is tinted `color2` at number 0 and `color1` at its full number.
struct DataKORVA {
    int id = 0;
    Color color2 = colors::black;
    Color color1 = colors::black;
};

/// The pictures of one block shape, by name without folder or ending; `special` shows a doubled number.
struct DataKORVARes {
    int id = 0;
    std::string normal;
    std::string special;
};

/// A ball skin: its picture, its price in coins (0 is free) and its trail's particle file (empty for none).
struct DataKORVABallRes {
    int id = 0;
    std::string name;
    int point = 0;
    std::string tailing;
};

/// What fills a new row up to level `max`: cumulative thresholds in 0..1, in the order empty, coin, triangle, block.
struct DataKORVARate {
    int id = 0;
    int min = 0;
    int max = 0;
    float block = 0;
    float triangle = 0;
    float coin = 0;
    float empty = 0;
};

/// The brick breaker's four tables, read once while the game loads; every map is in ascending id.
class Mode113JsonManager {
public:
    static Mode113JsonManager& getInstance();

    static constexpr const char* tableFolder = "image/Mode113Korva/json/";

    /// Reads the four tables from `folder`. A table that is missing or damaged is reported by name and keeps the
    /// rows it could read; the others are read all the same.
    bool init(const std::string& folder = tableFolder);
    void readKORVA(const std::string& folder = tableFolder);
    void readKORVARes(const std::string& folder = tableFolder);
    void readKORVABallRes(const std::string& folder = tableFolder);
    void readKORVARate(const std::string& folder = tableFolder);

    std::map<int, DataKORVA> colorMap;
    std::map<int, DataKORVARes> artMap;
    std::map<int, DataKORVABallRes> ballMap;
    std::map<int, DataKORVARate> rateMap;
};

} // namespace nivaro
