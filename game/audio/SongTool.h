#pragma once

#include <string>
#include <vector>

namespace nivaro {

/// Which songs the player owns, the stars won with each, and the draws of a random song.
class SongTool {
public:
    static SongTool& GetInstance();
    SongTool();

    /// True for a free song and for one that was bought or won.
    bool IsMusicGet(int songId) const;
    bool getMusicGet(int songId) const;
    void setMusicGet(int songId, bool owned);
    /// Moves a song from the locked list to the owned one. The caller stores it with `setMusicGet`.
    void addLockedMusic(int songId);

    /// An owned song.
    int getRandomMusicID() const;
    /// The lottery's song prize: the fewer songs are owned, the likelier a new one.
    int getLottoryMusicID() const;

    bool isRandomMusic() const;
    void setRandomMusic(bool on);

    // Stars are kept under the song's English name.
    int getMusicBestStarNum(const std::string& name) const;
    void setMusicBestStarNum(const std::string& name, int stars);
    /// Stores `stars` only when they beat the best.
    void checkMusicBestStartNum(const std::string& name, int stars);

    /// Raised around the song reset at a game's set-up, so that only then a random song is drawn.
    bool randomPick = false;

private:
    std::vector<int> ownedSongs;
    std::vector<int> lockedSongs;
};

} // namespace nivaro
