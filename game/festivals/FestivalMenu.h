#pragma once

#include <string>

namespace nivaro {

class KeyframeNode;

/// One button of a festival's menu: the game it starts, its captions, and where it stands on the menu's picture.
struct FestivalMenuEntry {
    int gameID;
    int modeID;
    std::string englishCaption;
    std::string chineseCaption;
    float x;
    float y;
};

/// Back from a festival's menu to where the player came from: the browser's page of festivals, the festival chooser,
/// or else the main menu.
void leaveFestivalMenu();

/// Plays the box's shake, frames 0 to 80, after `delay` seconds, and again and again 1.5 to 6.5 s apart.
void keepShaking(KeyframeNode& box, float delay);

} // namespace nivaro
