#pragma once

namespace nivaro {

class KeyframeNode;

/// Back from a festival's menu to where the player came from: the browser's page of festivals, the festival chooser,
/// or else the main menu.
void leaveFestivalMenu();

/// Plays the box's shake, frames 0 to 80, after `delay` seconds, and again and again 1.5 to 6.5 s apart.
void keepShaking(KeyframeNode& box, float delay);

} // namespace nivaro
