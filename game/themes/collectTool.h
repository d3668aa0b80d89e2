#pragma once

#include "game/data/LoadedPictures.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nivaro {

class Node;

/// The theme collection: what the player owns, the pictures that themes have loaded, and the lottery's draws.
class collectTool {
public:
    enum class PrizeKind { theme = 0, vipMode = 1, song = 2 };

    struct Prize {
        PrizeKind kind = PrizeKind::theme;
        /// A theme, game or song id.
        int id = 0;
        /// It was not owned before the draw.
        bool isNew = false;
    };

    static collectTool& GetInstance();

    collectTool() { init(); }

    /// The theme on which the gallery opens after the lottery; 0 for none.
    int curThemeID = 0;
    /// That of the last `randLottory`.
    Prize prize;

    bool IsGetPicByCollectID(int id) const;
    void setPicGetBycollectID(int id);
    /// The table's themes that the player does not own, in ascending id.
    std::vector<int> getPicNotGet() const { return tableThemes(false); }
    bool getCollectIsNew(int id) const;
    void setCollectIsNew(int id, bool isNew);
    /// Whether the chosen theme shows behind the games.
    bool getCanUseTheme() const;
    void setCanUseTheme(bool on);
    int getPerFectPartPieceAllNum() const;
    void setPerfectPartPieceAllNum(int count);
    void setGetOldShopPic(int id);

    /// Notes a loaded picture or sheet, named without its ending, for `removeCollectPics`.
    void addCollectPics(const std::string& name, bool sheet) { themePictures.add(name, sheet); }
    void addCollectPicByAllName(const std::string& file) { themePictures.addFile(file); }
    void addThemeFiles(const std::string& file) { addCollectPicByAllName(file); }
    /// Drops the noted pictures from the caches.
    void removeCollectPics() { themePictures.unload(); }
    void removeAllCollectPNG();

    /// A poster of the theme, as large as the window.
    std::unique_ptr<Node> createThemeShare(int themeId) const;

    /// The fewer themes the player owns, the likelier a new one.
    int randCollect() const;
    /// Draws a capsule's `prize` and unlocks it.
    const Prize& randLottory();
    /// One of the values, drawn by their weights; 0 when there are none.
    static int randNum(const std::vector<int>& values, const std::map<int, int>& weights);

private:
    void init();
    void initOldShopPic();
    std::vector<int> tableThemes(bool owned) const;

    LoadedPictures themePictures;
};

} // namespace nivaro
