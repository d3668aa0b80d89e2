#pragma once

#include <memory>

namespace nivaro {

class Node;

/// Counts a finished game. After every fifteenth it answers a dialog that asks for a rating, until the player gives
/// one.
std::unique_ptr<Node> ratingPromptIfDue();

/// Opens the store page, and takes it that the player rates the game there.
void rateNow();

} // namespace nivaro
