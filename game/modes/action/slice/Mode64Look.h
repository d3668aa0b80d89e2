#pragma once

#include "engine/io/Language.h"

#include <array>
#include <string>

/// The files of the fruit-cutting game.
namespace nivaro::slice::look {

inline const std::string folder = "image/FruitsCutRes/";

/// A picture of the game's folder, by its name without the ending.
inline std::string picture(std::string_view name) {
    return folder + std::string(name) + ".png";
}
/// A lettered picture, given its path without the ending, in the player's language.
inline std::string lettered(std::string_view path) {
    return std::string(path) + (isChinese() ? "CN" : "") + ".png";
}
inline std::string word(std::string_view name) {
    return lettered(folder + std::string(name));
}

namespace sound {
inline constexpr const char* throwFruit = "music/musicOther/Throw-fruit.mp3";
inline constexpr const char* fuse = "music/musicOther/Bomb-Fuse.mp3";
inline constexpr const char* whooshIn = "music/musicOther/uiWhooshIn.mp3";
inline constexpr const char* whooshOut = "music/musicOther/uiWhooshOut.mp3";
inline constexpr const char* critical = "music/musicOther/Critical.mp3";
inline constexpr const char* splatter1 = "music/musicOther/Splatter-Medium-1.mp3";
inline constexpr const char* splatter2 = "music/musicOther/Splatter-Medium-2.mp3";
inline constexpr const char* combo = "music/musicOther/fruitCombo.mp3";
inline constexpr const char* explode = "music/musicOther/powerup-deflect-explode.mp3";
inline constexpr const char* timeUp = "music/musicOther/timeup.mp3";
inline constexpr std::array all{throwFruit, fuse,      whooshIn, whooshOut, critical,
                                splatter1,  splatter2, combo,    explode,   timeUp};
} // namespace sound

} // namespace nivaro::slice::look
