#pragma once

#include <vector>

namespace nivaro {

struct tagDataCollect;

/// The theme without a picture: plain colours.
inline constexpr int plainThemeID = 100;
/// Themes from this id up have no tile skin.
inline constexpr int firstSkinlessThemeID = 2001;
/// Themes from this id up were made by the player.
inline constexpr int firstCustomThemeID = 10000;

/// The themes, in the order in which the gallery shows them.
class CollectJson {
public:
    static const CollectJson& getInstance();

    CollectJson() { init(); }

    /// A theme of the table, else one that the player made, else null.
    const tagDataCollect* getdataByID(int id) const;
    /// The table's themes by ascending sort value.
    const std::vector<const tagDataCollect*>& ordered() const { return ordered_; }

private:
    void init();

    std::vector<const tagDataCollect*> ordered_;
};

} // namespace nivaro
