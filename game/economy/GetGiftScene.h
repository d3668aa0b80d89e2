#pragma once

#include "game/shell/BaseLayer.h"

namespace nivaro {

class Widget;

/// A timed present: a box drops onto a blue screen, hops until it is opened, and bursts into diamonds.
class GetGiftScene final : public BaseLayer {
public:
    /// `onOpened` runs once, as the box bursts: time to record the present as taken and to pay it.
    GetGiftScene(int presentID, std::function<void(int diamonds)> onOpened);

private:
    void Wbody();
    void playStartAnimation();
    void onMoveEnd();
    /// The shaking is over: the OPEN button rises.
    void onTempEvt();
    void updateGiftAnimation();

    void onGetGift();
    void playGetGiftAnimation();
    void onEndCall();
    void addDiamonds(Node& panel);
    void addWaysOn(Node& panel);
    void onGetEvt();
    void onBackEvt();

    const int diamonds;
    std::function<void(int)> onOpened;
    Layout* giftBackground = nullptr;
    Handle<Widget> giftBox;
    Widget* openButton = nullptr;
};

} // namespace nivaro
