#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "game/data/KnifeLevel.h"

#include <array>
#include <string>

// The rows of the data file. Fields that the file carries and nothing reads are stepped over by `load`.

namespace nivaro {

class RecordReader;

/// A text in both of the game's languages.
struct BilingualText {
    std::string chinese;
    std::string english;

    const std::string& in(bool isChinese) const { return isChinese ? chinese : english; }
    /// In the device's language.
    const std::string& local() const;
};

/// A background theme of the gallery.
struct tagDataCollect {
    int id = 0;
    int sortValue = 0;
    int backgroundItemId = 0;
    BilingualText name;
    /// Diamonds; 0 is owned from the start.
    int price = 0;
    int tileSkinItemId = 0;
    bool hasBadge = false;

    void load(RecordReader& in);
};

/// The reward and the help of one sub-mode of one game. The id selects the reward formula.
struct tagDataDate {
    int id = 0;
    /// P1 to P5 of the reward formula.
    std::array<float, 5> reward{};
    int gameID = 0;
    int modeID = 0;
    std::array<BilingualText, 3> help;
    /// The help panel shows while the sub-mode's play count is below this.
    int helpPlayLimit = 0;

    void load(RecordReader& in);
};

enum class ItemType { none = 0, background = 1, tileSkin = 2, customBackground = 3 };

/// The picture files of a theme's background or of its tile skin.
struct tagDataitem {
    int id = 0;
    BilingualText name;
    ItemType type = ItemType::none;
    std::string smallPicture;
    /// A background's file, or the base name of a tile skin.
    std::string picture;

    void load(RecordReader& in);
};

/// One note that a button may sound: its file name, without the ending, for each instrument.
struct tagDataKeyTone {
    int id = 0;
    std::string piano;
    std::string drum;
    std::string classic;
    std::string guitar;
    std::string zither;
    std::string harp;

    void load(RecordReader& in);
};

/// A reminder (ids 101 to 105) or a loading text.
struct tagDataLoading {
    int id = 0;
    BilingualText text;

    void load(RecordReader& in);
};

/// The games that a mix mode combines; 0 is none.
struct tagDataMixer {
    int id = 0;
    std::array<int, 3> gameIDs{};

    void load(RecordReader& in);
};

enum class TitleStyle { plain = 0, black = 1, white = 2 };
/// The new-modes count of the mode table follows `videoOffer`; the browser's "new" picture follows `isNew`.
enum class TileBadge { none = 0, hot = 1, videoOffer = 2, hotAndVideoOffer = 3, isNew = 4 };

/// One game: what the menus show of it and what it costs.
struct tagDataMod {
    struct SubMode {
        BilingualText name;
        Color color;
    };

    int id = 0;
    BilingualText name;
    int interstitialKind = 0;
    bool acceptsThemes = false;
    /// The song passes over tiles that hold only silent notes.
    bool skipsSilentTiles = false;
    TitleStyle titleStyle = TitleStyle::plain;
    Color color = colors::black;
    TileBadge badge = TileBadge::none;
    /// Below 2 means one.
    int subModeCount = 0;
    /// Where the browser's fan of sub-modes opens, 1 to 8.
    int fanDirection = 0;
    /// The router's transition code for a start from a menu.
    int startTransition = 0;
    /// Numbers separated by "|", one for each sub-mode; empty or "null" for none.
    std::string continueThresholds;
    /// Block n - 1 belongs to sub-mode n; an unused block has no name.
    std::array<SubMode, 9> subModes;
    int vipPrice = 0;
    int continuePrice = 0;

    void load(RecordReader& in);
};

/// A cell of the hexagon puzzle's board.
struct tagDataModeData111 {
    int id = 0;
    /// Cell ids clockwise from the right; -1 where the board ends.
    std::array<int, 6> neighbours{};
    Vec2 centre;

    void load(RecordReader& in);
};

/// A level of the knife game; `id` is its level number.
struct tagDataModeData160 {
    int id = 0;
    KnifeLevel level;

    void load(RecordReader& in);
};

/// A song.
struct tagDataMusic {
    int id = 0;
    BilingualText name;
    /// The song sheet's file name, without folder and ending.
    std::string sheet;
    BilingualText subtitle;
    /// A preview plays one tile every tempo / 40 seconds.
    int tempo = 0;
    /// Diamonds; 0 is owned from the start.
    int price = 0;
    /// The classic game's starting speed, in tens of points a second on a window 1136 high.
    int speed = 0;
    /// How many notes may sound at once.
    int noteCap = 0;
    /// Tiles to hit for each star and crown.
    std::array<int, 6> starThresholds{};
    /// Percent of the starting speed that each star adds.
    int speedRisePercent = 0;
    bool isNew = false;

    void load(RecordReader& in);
};

/// One of the timed presents.
struct tagDataPackage {
    int id = 0;
    /// Counted from the taking of the present before.
    int waitSeconds = 0;
    int diamonds = 0;

    void load(RecordReader& in);
};

/// A place of the popular list.
struct tagDataPopular {
    int id = 0;
    /// The `tagDataDate` that fills the place until the server names another.
    int defaultDataID = 0;

    void load(RecordReader& in);
};

/// A short message to the player.
struct tagDataPrompt {
    int id = 0;
    BilingualText text;

    void load(RecordReader& in);
};

/// A line of the settings screen.
struct tagDataSetUp {
    int id = 0;
    BilingualText caption;
    /// The line's choices, separated by "|".
    BilingualText choices;

    void load(RecordReader& in);
};

/// The gift of one day of the sign-in cycle.
struct tagDataSign {
    /// The day, 1 to 6.
    int id = 0;
    int diamonds = 0;

    void load(RecordReader& in);
};

// Tables that the format has room for and nothing reads.

struct tagDataCharacterData {
    int id = 0;

    void load(RecordReader& in);
};

struct tagDataDailyChallenge {
    int id = 0;

    void load(RecordReader& in);
};

struct tagDataRankList {
    int id = 0;

    void load(RecordReader& in);
};

} // namespace nivaro
