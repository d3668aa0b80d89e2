#pragma once

#include "game/shell/BaseLayer.h"

namespace nivaro {

/// "EXIT THE GAME?", which the back key opens over any screen, with the host's advert if it has one.
class DialogueTipForAndroid final : public BaseLayer {
public:
    /// Its tag and its z on the running scene.
    static constexpr int dialogTag = 999991;
    static constexpr int advertFrameTag = 1001;

    /// Opens it, or hides or shows the one that is there. The answer is null unless a new one was made.
    static DialogueTipForAndroid* addTip(const std::string& file, const std::string& link);

    /// `file` is the advert's picture in the writable folder; empty for none.
    DialogueTipForAndroid(const std::string& file, const std::string& link);

private:
    /// Answers the box of its frame.
    Rect addAdvert(const std::string& file, Color frameColor);
    /// `column` counts from the middle button.
    void addButton(const char* caption, int column, float top, void (DialogueTipForAndroid::*handler)());
    void playNote();
    void picOutAct();

    void event_OK();
    void event_Cancel();
    void event_More();
    void event_touchPic();
    void removedialogue() { remove(); }

    std::string link;
};

} // namespace nivaro
