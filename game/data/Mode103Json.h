#pragma once

#include "engine/core/Geometry.h"

#include <map>
#include <string>
#include <vector>

namespace nivaro {

/// One level of the connect-the-pairs puzzle.
struct structMode103Data {
    int id = 0;
    int type = 0;
    std::vector<Vec2> points;
    /// For each point, its pair: the player connects two balls of the same pair.
    std::vector<int> pairIndex;
    int score = 0;
    int limit = 0;
};

/// The levels of the connect-the-pairs puzzle.
class Mode103Json {
public:
    static Mode103Json& getInstance();

    /// Reads folder + "Mode103.json". False when it is missing or damaged; the levels before the damage are kept, and a
    /// damaged file is reported as a missing one is.
    bool loadJson(const std::string& folder = "");
    const std::map<int, structMode103Data>& levels() const { return levels_; }

private:
    bool readLevels(const std::string& text);

    std::map<int, structMode103Data> levels_;
};

} // namespace nivaro
