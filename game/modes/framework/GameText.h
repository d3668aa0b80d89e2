#pragma once

#include "engine/text/Label.h"

namespace nivaro {

inline constexpr const char* scoreFont = "texgyreadventor-regular.ttf";

/// A line in one language, with the size at which it fits.
struct SizedText {
    const char* text = "";
    float size = 0;
};

/// A figure in the style of the score: thin, dark, with a faint shadow.
Label& addScoreText(Node& parent, const Place& place, std::string text, float size);
/// A bold line in the device's language.
Label& addTitleText(Node& parent, const Place& place, SizedText english, SizedText chinese);
/// A word that breathes to invite the first tap.
Label& addInvitation(Node& parent, const Place& place, SizedText english, SizedText chinese);

} // namespace nivaro
