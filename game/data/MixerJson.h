#pragma once

#include <map>
#include <vector>

namespace nivaro {

/// The two or three games that a mix mode combines.
struct MixerData {
    int id = 0;
    std::vector<int> gameIDs;
};

/// The mix modes.
class MixerJson {
public:
    static MixerJson& getInstance();

    bool loadJson();
    /// Null when no mix has the id.
    const MixerData* find(int id) const;
    const std::map<int, MixerData>& mixes() const { return mixes_; }

private:
    std::map<int, MixerData> mixes_;
};

} // namespace nivaro
