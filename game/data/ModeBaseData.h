#pragma once

#include "game/data/GameOverParam.h"
#include "game/data/LoadedPictures.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace nivaro {

class Node;
struct tagDataitem;

/// The game and sub-mode of one play.
struct gameOverData {
    int gameID = 0;
    int modeID = 0;
};

/// A row of the most-played list, or of a list of game buttons.
struct maxGameTimes {
    int gameID = 0;
    int modeID = 0;
    int playTimes = 0;
    bool isUpdate = false;
};

/// What lies behind a game.
enum class BackgroundKind { theme = 0, scenePicture = 1, plain = 2 };

/// The player's progress. Nearly all of it lives in the settings and is read and written there at every call.
class ModeBaseData {
public:
    enum class eTipType { present = 0, video = 1, lottery = 2, rating = 3, share = 5 };

    /// The offers of the result screen: the video, and one of the other four.
    struct Tips {
        bool tipPresent = false;
        bool tipVideo = false;
        bool tipLottery = false;
        bool tipRating = false;
        bool tipShare = false;
    };

    /// Most played first.
    using MostPlayed = std::array<maxGameTimes, 6>;

    static constexpr int version1 = 5;
    static constexpr int version2 = 5;
    static constexpr int videoRewardDiamonds = 100;
    static constexpr int capsulePrice = 300;
    static constexpr int lotteryTipWeight = 80;
    static constexpr int presentTipWeight = 10;
    static constexpr int ratingTipWeight = 0;

    static ModeBaseData& GetInstance();

    ModeBaseData();

    // Kept for this run only.
    bool isNewRecord = false;
    /// From a game's set-up until its end.
    bool isInGame = false;
    gameOverParam lastGameOver;
    /// The last answer of `getTipsAferGameOver`.
    Tips tips;

    int getCurGameID() const { return curGameID; }
    void setCurGameID(int gameID) { curGameID = gameID; }
    int getWatchVideoReward() const { return videoRewardDiamonds; }
    /// A video was watched to its end and nobody has given the reward yet.
    bool getIsWatchVideoOver() const { return isVideoFinished; }
    void reSetWatchVideoOver(bool finished) { isVideoFinished = finished; }

    // Plays.
    /// Counts a play. Despite its name it runs when the game is set up.
    void gameOver(const gameOverData& play);
    void addPlayTimesWithGameID(int gameID, int modeID);
    int getTimesByGameIDAndModeID(int gameID, int modeID) const;
    int getPlayTimesTotal() const;
    MostPlayed getMaxPlayTimesData() const;
    void saveMaxPlayTimesData(const MostPlayed& rows);
    int getCurModeID(int gameID) const;
    void setCurModeID(int gameID, int modeID);

    // Favourites. Adding and deleting also keep the mode table's list.
    bool getGameOnMyFavorites(int gameID, int modeID) const;
    void setGameOnMyFavorites(bool on, int gameID, int modeID);
    void addGameToMyFavorites(int gameID, int modeID);
    void deleteGameToMyFavorites(int gameID, int modeID);
    /// How many favourites the player has seen in the browser.
    int getFavoriteNumber() const;
    void setFavoriteNumber(int count);

    // Diamonds.
    int getCurCoinNum() const;
    void setCurCoinNum(int diamonds);
    /// The amount may be negative; the balance stops at 0.
    void addCoin(int amount);
    bool IsGetFirstDayMoney() const;
    void setGetFirstDayMoney(bool given);

    // Locks.
    bool normalModeISLocked(int gameID) const;
    void setNoamalModeIsLocked(int gameID, bool locked);
    bool getVipLock(int gameID, int modeID) const;
    void SetVipLock(bool locked, int gameID, int modeID);

    // What the screens remember.
    /// The game was started from the VIP screen.
    bool GetIsVIPMode() const;
    void SetIsVIPMode(bool isVip);
    int getModeSelectPageIndex() const;
    void setModeSelectPageIndex(int page);
    /// Visits to the mode browser.
    int getTouchBackBtTimes() const;
    void TouchBackBtTimesSdd();
    /// Visits to the result screen.
    int getTouchBackBtTimes2() const;
    void TouchBackBtTimesSdd2();
    /// Uses of the result screen's theme switch.
    int getCloseThemTime() const;
    void setCloseThemeTime(int count);
    /// Uses of the result screen's favourite switch.
    int getAddGameToMyFavorite() const;
    void setAddGameToMyFavorite(int count);
    /// The player has rated this version.
    bool hasRated() const;
    void setRated(bool rated);
    int getPlayeGameNumForTipAll() const;
    void setPalyeGameNumForTipAll(int count);
    int getPlayeGameRetryNum() const;
    void setPalyeGameRetryNum(int count);
    int getModeBaseTimeData() const;
    void setModeBaseTimeData(std::int64_t seconds);

    // Backgrounds and tile skins. Choosing a scene or a numbered skin drops the theme.
    int getBackgroundID() const;
    void setBackgroundID(int scene);
    static std::string getBackgroundName(int scene);
    int getXueJianID() const;
    void setXueJianID(int skin);
    static std::string getXueJianIDName(int skin);
    /// The chosen theme; `plainThemeID` for none.
    int getBgIDInCollect() const;
    void setBgIDInCollect(int themeID);
    BackgroundKind BgUsingType() const;
    /// The current game's background, named "is_picture" or "is_not_picture".
    std::unique_ptr<Node> getCurGameBgNode() const;
    std::string getCurGameBg() const;
    /// The skin for the centre of a dark tile; an empty, transparent node when there is none.
    std::unique_ptr<Node> getCurTileBg() const;
    /// The tile skin or, on a theme without one, a bare edge: a tile may have the colour of the picture behind it.
    std::unique_ptr<Node> tileSkinOrEdge() const;

    // The pictures of the running game, named without their ending.
    void addPicInModesToVector(const std::string& name, bool isPlist) { picInModes.add(name, isPlist); }
    /// Forgets them.
    void resetPicInModes() { picInModes.forget(); }
    /// Drops them from the caches and forgets them.
    void clearPicInModes() { picInModes.unload(); }
    /// Drops the help pictures that games share from the caches.
    void removeRes();

    // Timed presents.
    /// The next present; 0 when all are taken, -1 while the network clock does not run.
    int getPresentID() const;
    /// Seconds until the next present can be taken.
    int getPresentCountDownTime();
    /// Starts a new chain of presents.
    void checkAndInitPresentData();
    bool getPresentGet(int id) const;
    void setPresentGet(int id, bool taken);
    /// The network time at which the last present was taken; the first call starts the wait.
    int getLastPresentGetTime();
    void setLastPresentGetTime();
    /// When the last chain ended, by `TimeTool::getTotolSec`.
    int getLastPresentTime() const;
    void setLastPresentTime(int seconds);
    /// Seconds until the next present, for the reminder.
    int getGiftCountTime() const;
    void setGiftCountTime(int seconds);
    bool IsPressHomeForGiftCount() const;
    void setPressHomeForGiftCount(bool pressed);

    // Random choices.
    const Tips& getTipsAferGameOver();
    /// A game of the browser and one of its sub-modes. Without any game both stay as they are.
    void randomGameIDAndModeID(int& gameID, int& modeID) const;
    /// The more VIP games are locked, the likelier a locked one; 0 without any.
    int getRandomVipMode() const;

private:
    /// Null for the plain theme, and for one that no longer exists or has lost its photo.
    const tagDataitem* chosenBackground() const;
    bool showsTheme() const;
    eTipType chooseTip();

    bool isVideoFinished = false;
    int curGameID = 0;
    LoadedPictures picInModes;
};

} // namespace nivaro
