#pragma once

#include "game/classic/DataManager.h"

#include <vector>

namespace nivaro {

/// What the brick breaker remembers between games (best score, coins, sound, ball skin, first-play guide) and
/// what its pieces share during one: the colour pair of the running game and the board's place in the window.
class Mode113DataManager {
public:
    /// Made after the tables have loaded, since the skins to pick from at random come from the ball table.
    static Mode113DataManager& getInstance();
    Mode113DataManager();

    int getRandColor() const { return randColor; }
    void setRandColor(int id) { randColor = id; }

    int getBestScore() const;
    /// Stores only a score above the best, and answers whether it did.
    bool setBestScore(int score);
    int getMoney() const;
    void setMoney(int coins);
    /// Never leaves a negative amount.
    void addMoney(int delta);
    bool getMusicSwitch() const;
    void setMusicSwitch(bool on);
    /// The free default skin is always owned.
    bool isUnLockBallWithID(int id) const;
    void unLockBallWithID(int id);
    bool isRandBall() const;
    void setRandBall(bool on);
    /// The skin for the next game: a random owned one when the random switch is on and one is owned, else the
    /// chosen one.
    int getBallID() const;
    void setBallID(int id);
    void pushBackRandBallID(int id);
    bool isNewbieGuide() const;
    void setNewbieGuide(bool show);

    /// Id of the colour pair that tints the running game's blocks; 0 until a game sets it.
    int randColor = 0;
    std::vector<tagAwardVedio> awardVideos;
    /// Window points of the board's left and bottom edges.
    float boardLeft = 0;
    float boardBottom = 0;
    /// The skins that the random choice picks from: free or unlocked, in ascending id.
    std::vector<int> randBallIDs;
};

} // namespace nivaro
