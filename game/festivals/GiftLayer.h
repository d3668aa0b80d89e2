#pragma once

#include "game/shell/BaseLayer.h"

#include <string>

namespace nivaro {

class AnimatedLayout;
class Button;
class Label;
class Sprite;

/// What a festival's gift looks like. Its layout has the animations "1" (arrival), "2" (waiting) and "3" (bursting).
struct GiftSkin {
    std::string layout;
    std::string englishCaption;
    std::string chineseCaption;
    Color captionColor;
    std::string openPicture;
};

/// A surprise gift over the result screen, which is its parent: the box arrives, the player opens it and wins 20 to
/// 200 diamonds, and the layer fades away. Until then it takes every touch.
class GiftLayer : public BaseLayer {
public:
    explicit GiftLayer(const GiftSkin& skin);

    /// The diamonds won; 0 until the box has burst.
    int prize() const { return won; }

private:
    void open();
    /// The box has burst: the prize shows and is paid.
    void onEndCall();
    void playRemove();

    AnimatedLayout& box;
    Label& caption;
    Button& openButton;
    Node* prizeHolder = nullptr;
    Node* backdrop = nullptr;
    bool opened = false;
    int won = 0;
};

/// The Christmas gift, from Santa Claus.
class ChristmasGameOver final : public GiftLayer {
public:
    ChristmasGameOver();
};

/// The New Year gift, which may pop up over the result screen in the days around the Spring Festival.
class NewYearGameOver final : public GiftLayer {
public:
    NewYearGameOver();
};

} // namespace nivaro
