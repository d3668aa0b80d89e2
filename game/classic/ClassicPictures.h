#pragma once

#include <string>
#include <string_view>

/// The names of the song game's pictures.
namespace nivaro::classicPictures {

/// A picture that is the same in every window.
std::string common(std::string_view file);

// Those that follow the window's height. All but the head, the strip and the big tile are one tile in size.

std::string longBottom();
std::string longMiddle();
std::string longTop();
/// Four frames side by side: the tile at rest, then three of it being pressed.
std::string normalStrip();
std::string big();
std::string head();
std::string fill();
std::string wrong();

/// Whether the window is the tall kind, whose top and bottom edges are kept clear.
bool isTallWindow();

} // namespace nivaro::classicPictures
