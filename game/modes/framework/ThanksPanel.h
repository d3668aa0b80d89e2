#pragma once

#include "engine/draw/ColorLayer.h"

namespace nivaro {

/// How a game thanks the player who thought of it.
struct Thanks {
    /// The setting that remembers that the panel was shown. A game without one has no panel.
    std::string key;
    /// The player's picture. With one the text takes two lines.
    const char* picture = nullptr;
    /// As in "this cool idea!".
    const char* praise = "cool";
    /// In place of the usual Chinese thanks for the idea.
    const char* chineseIdea = nullptr;
    /// The Chinese text leaves out "for this mode".
    bool isBrief = false;
    float englishSize = 36;
    float chineseSize = 36;
    /// Null for the bold font of the language.
    const char* font = nullptr;
    /// Seconds before the panel comes.
    float delay = 0;
    /// Seconds from the start of its way out until it is gone and play may start.
    float leaveSeconds = 0.3f;
    /// For a game that is turned over: it comes from the game's lower edge.
    bool fromBelow = false;
};

/// The blue band that slides in on the very first start of a game to thank the player who suggested it.
class ThanksPanel final : public ColorLayer {
public:
    /// Calls `start` when the panel has left, or at once when there is none to show.
    static void showOnce(Node& mode, const Thanks& thanks, std::function<void()> start);

    /// It comes to rest with its top no higher than `ceiling`.
    ThanksPanel(const Thanks& thanks, float ceiling, std::function<void()> start);

private:
    void addText(const Thanks& thanks);
    void ThanksIN();
    void ThanksOUT();
    void RealStart();

    std::function<void()> start;
    float leaveSeconds;
    bool fromBelow;
    /// How far below its usual place it rests.
    float drop;
};

} // namespace nivaro
