#pragma once

#include "game/result/OfferBars.h"

namespace nivaro {

class BaseLayer;
class WatchADV;

/// The offers below a result: diamonds for a video and, under it, a present, the lottery, a rating or sharing.
class ResultTips final : public Node {
public:
    /// Popups open over `screen`, whose counter shows the rewards. A fresh result draws new offers and animates them.
    ResultTips(BaseLayer& screen, bool isFresh, std::function<void()> onShare);

    /// Where the bars of `GameOverTips` begin.
    void placeBelow(float y) { top = y; }
    void GameOverTips();
    void offerVideoOnly(float y);

private:
    void TipWatch();
    void TipPresent();
    void TipGashapon();
    void TipPingfen();
    void TipShare();
    template <class Bar, class... Arguments>
    Bar& createTipelayer(Arguments... arguments);

    void button_WatchVideo();
    void watchTipOut();
    void watchOverFunc();
    void setCloseWatchFunc();
    void pay(int diamonds);
    void onGetGiftEvt();

    BaseLayer& screen;
    const bool isFresh;
    std::function<void()> onShare;
    float top = 0;
    VideoBar* videoBar = nullptr;
    PresentBar* presentBar = nullptr;
    CapsuleBar* capsuleBar = nullptr;
    WatchADV* videoOffer = nullptr;
};

} // namespace nivaro
