#pragma once

#include "game/shell/BaseLayer.h"

namespace nivaro {

class Button;
class Label;
class PopupCard;

/// The popup with the day's sign-in gift, which a video doubles. It is hidden until `TipOut`, and collects once.
class SignTip final : public BaseLayer {
public:
    /// The main menu's share of the work. Each may be empty.
    struct Callbacks {
        /// The popup is shown, or the gift is about to be paid.
        std::function<void()> coinCallback;
        /// The popup has left: time to show the diamonds that it has paid.
        std::function<void(int diamonds)> paidCallback;
        /// The popup has hidden itself.
        std::function<void()> closeCallback;
        /// The diamonds have arrived, and the menu may be used again.
        std::function<void()> doneCallback;
    };

    explicit SignTip(Callbacks callbacks);

    void TipOut();

private:
    void addTodaysGift();
    void addTomorrowsGift();
    Button& addButton(const char* picture, float x);

    void showVideo();
    void doubleGifts();
    /// Pays the gift.
    void event_play();
    void coinAddCtion();
    void event_close();
    void hideSelf();

    Callbacks callbacks;
    /// What collecting pays.
    int giftCoin;
    bool isCollected = false;
    PopupCard* panel = nullptr;
    Label* giftLabel = nullptr;
    Button* getButton = nullptr;
    Button* doubleButton = nullptr;
};

} // namespace nivaro
