#pragma once

#include "game/modes/framework/ModeBase.h"

namespace nivaro {

/// Writes the game's title and its maker in the corners of a picture to share.
void signShareCard(Node& card);

/// Draws the player's score on a card and saves it where the host looks for the picture to share. The answer is the
/// camera flash with a look at the picture, which takes all touches and removes itself; null when saving failed.
std::unique_ptr<Node> takeSharePicture(const ModeBase::DataForShot& data);
/// The same for any card that is as large as the window and stands in no scene.
std::unique_ptr<Node> takeSharePicture(Node& card);

} // namespace nivaro
