#pragma once

#include "game/data/Records.h"

#include <deque>
#include <map>
#include <string>

namespace nivaro {

/// The themes that the player made from photos: a list file and two pictures each, in "tm/" of the writable folder.
class ThemeDataManager {
public:
    static ThemeDataManager& getInstance();

    ThemeDataManager() { initData(); }

    /// In ascending id. A record stays valid after its theme is deleted.
    const std::map<int, const tagDataCollect*>& themes() const { return themes_; }
    const tagDataCollect* find(int id) const;

    /// The id that the next theme will get; save its pictures under this id before adding it.
    int getCustomThemegroupId() const;
    int getCustomThemeNumber() const { return getCustomThemegroupId(); }
    int getCustomThemeItemId() const { return getCustomThemegroupId(); }

    /// False when the list could not be read: the next id may then belong to a theme whose pictures must be kept.
    bool knowsAllThemes() const { return isListRead; }

    /// When the list cannot be written, these show a message, change nothing and answer false.
    bool addNewThemeData(const std::string& name);
    bool deleteCustomTheme(int id);
    /// Of a theme that is not in the list, or no longer.
    void removePictures(int id) const;

    /// Whether the list can hold the character in a name: "|" and line ends divide the list itself.
    static bool isNameCharacter(char character);

    /// The full path of the themes' folder, ending in "/".
    static std::string folder();
    static std::string getBigPicFileName(int id);
    static std::string getThumbPicFileName(int id);

private:
    using Lines = std::map<int, std::string>;

    void initData();
    void parseFile();
    void readConfigData(const std::string& contents);
    void parseDataByString(std::string line);
    bool writeConfigData(const Lines& list) const;

    std::string listPath;
    bool isListRead = false;
    std::deque<tagDataCollect> records;
    std::map<int, const tagDataCollect*> themes_;
    Lines lines;
};

} // namespace nivaro
