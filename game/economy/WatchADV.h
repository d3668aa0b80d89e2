#pragma once

#include "game/shell/BaseLayer.h"

namespace nivaro {

class Label;
class PopupCard;

/// The popup that offers diamonds for a video, and for another one after that. It is hidden until it is called out,
/// and leaves the paying to its creator.
class WatchADV final : public BaseLayer {
public:
    struct Callbacks {
        /// A video was watched to its end: time to add the reward to the balance.
        std::function<void()> videoDoneCallback;
        /// The popup has hidden itself.
        std::function<void()> closeCallback;
    };

    WatchADV(int reward, Callbacks callbacks);

    /// Drops in with the first offer.
    void TipOutFirst();
    /// Drops in to show a reward that has just been paid.
    void TipOut();
    /// The same without the drop.
    void TipOutWithNoAct();
    /// Waits for the end of a video, also after the popup has been closed.
    void beginToCheckVedio();

private:
    void addOffer(int reward);
    void updateLabelShow(bool first);
    void event_play();
    void onVideoWatched();
    void updateCoinNum();
    void resetCoinNUm();
    void event_close();
    void hideSelf();

    Callbacks callbacks;
    PopupCard* panel = nullptr;
    Label* coinLabel = nullptr;
    Label* offerLabel = nullptr;
};

} // namespace nivaro
