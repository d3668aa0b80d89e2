/*
 * Keeps a list of loaded pictures by PNG file name and removes them from the texture cache
 * together, sheets from the frame cache too. It loads nothing itself, so whoever loads a picture
 * must note it here.
 */
#include "game/data/LoadedPictures.h"

#include "engine/draw/FrameCache.h"
#include "engine/draw/TextureCache.h"

namespace nivaro {

void LoadedPictures::add(const std::string& name, bool isSheet) {
    const std::string file = name + ".png";
    pictures[file] = {.isPlist = isSheet, .pngName = file, .plistName = isSheet ? name + ".plist" : ""};
}

void LoadedPictures::addFile(const std::string& file) {
    pictures[file] = {.pngName = file};
}

void LoadedPictures::unload() {
    for (const auto& [file, picture] : pictures) {
        if (picture.isPlist)
            frameCache().removeSheet(picture.plistName);
        textureCache().remove(picture.pngName);
    }
    forget();
}

} // namespace nivaro
