#pragma once

#include "engine/scene/Node.h"

namespace nivaro {

class Button;

/// The ways on from a result: replay, and below it the themes, home and the songs. Its origin is the replay button.
class ResultButtons final : public Node {
public:
    /// While this setting is true, the song chooser's back button returns to the result.
    static constexpr const char* cameFromResultKey = "over_click_music";

    explicit ResultButtons(bool isMix);

    void pulseReplay();
    void raiseReplay(float points);

private:
    void onAgainGame();
    void onBackEvt();
    static void onBackToMixUI();
    static void onRandomEvt();
    static void onChangeTheme();

    Button& replay;
    Button& home;
};

} // namespace nivaro
