#pragma once

#include "game/shell/BaseLayer.h"

namespace nivaro {

class PopupCard;

/// A popup that unlocks a game for watching a video.
class FreeModeByADV final : public BaseLayer {
public:
    /// Whether the game has to be unlocked this way first. None has.
    static constexpr bool checkShowFreeModeUI(int /*gameID*/) { return false; }
    static std::unique_ptr<FreeModeByADV> createFreeModeUI(int gameID);

    explicit FreeModeByADV(int gameID);

private:
    void addQuestion();
    void event_play();
    void event_close();
    void unlock();

    const int gameID;
    PopupCard* panel = nullptr;
};

} // namespace nivaro
