#pragma once

#include "engine/draw/Texture.h"

#include <unordered_map>

namespace nivaro {

/// The textures of picture files. A file may be named as it was given or by its full path. Dropping a texture never
/// harms a node that shows it, and dropping an absent one does nothing.
class TextureCache {
public:
    /// Null, and reported, when the file is missing or is no picture.
    TexturePtr load(std::string_view file);
    /// The same, with the pixels of a picture of the package decoded at once, on the calling thread, for its first
    /// upload: the game's first picture is decoded while its window opens. Given a folder, its pixels are kept there
    /// for the next launch (`loadKept`).
    TexturePtr decodeAhead(std::string_view file, const std::string& keptIn = {});
    /// Null unless it is loaded.
    TexturePtr find(std::string_view file) const;
    void remove(std::string_view file);
    /// Drops those that no node or sheet uses.
    void removeUnused();
    void clear() { textures.clear(); }
    int count() const { return static_cast<int>(textures.size()); }

private:
    std::unordered_map<std::string, TexturePtr> textures;
};

TextureCache& textureCache();

} // namespace nivaro
