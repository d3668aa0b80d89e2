#pragma once

#include <map>
#include <string>

namespace nivaro {

/// A picture or a sprite sheet in the caches.
struct PicInModeData {
    bool isPlist = false;
    std::string pngName;
    std::string plistName;
};

/// Notes what a game or a theme has loaded, so that one call can drop it all.
class LoadedPictures {
public:
    /// A PNG or a sheet, named without its ending. A second note of one picture replaces the first.
    void add(const std::string& name, bool isSheet);
    void addFile(const std::string& file);
    void forget() { pictures.clear(); }
    /// Drops them from the caches and forgets them.
    void unload();

private:
    std::map<std::string, PicInModeData> pictures;
};

} // namespace nivaro
