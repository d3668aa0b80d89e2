#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace nivaro {

/// A node that can be pressed. While its touch is enabled it swallows every touch that hits it, even at opacity 0.
///
///     add<Button>({.at = {320, 200}}, "play.png").onTap([this] { play(); });
///
/// Giving it a handler enables its touch, unless `setTouchEnabled` has decided that already. There is one handler of
/// each kind, and a new one replaces it. Every finger is followed to its end, but fingers that are down together
/// make one tap: the first to be lifted inside.
class Widget : public Node {
public:
    /// A finger was lifted inside it.
    Widget& onTap(std::function<void()> handler);
    /// A finger landed on it.
    Widget& onPress(std::function<void()> handler);
    /// Every phase. `Cancelled` stands for a release outside, a lost finger and a drag that scrolls its list.
    Widget& onTouch(std::function<void(TouchPhase, const Touch&)> handler);

    /// Disabled under a finger, it reports nothing more of that finger.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled; }
    bool isTouchable() const override { return touchEnabled; }
    /// On at first. A list scrolls under a drag on its children either way.
    void setSwallowTouches(bool swallows);
    /// Whether a finger is down on it and still inside.
    bool isPressed() const { return pressed; }
    /// Ends the press of every finger on it as `Cancelled`.
    void cancelPress();

    /// Mirrors it, children and all, about its anchor.
    void setFlippedX(bool value) { flippedX = value; }
    void setFlippedY(bool value) { flippedY = value; }
    bool isFlippedX() const { return flippedX; }
    bool isFlippedY() const { return flippedY; }
    Matrix localTransform() const override;

protected:
    /// An override must call this one.
    void onExit() override;

    /// Whether a finger at this window point is on it.
    virtual bool covers(Vec2 world) const { return hitTest(world); }
    virtual void onPressedChanged() {}
    /// Hears before the handlers do, and nothing more of a finger once another has made the tap.
    virtual void onOwnTouch(TouchPhase, const Touch&) {}

    /// Whether `onFinger` is wanted.
    virtual bool followsFingers() const { return false; }
    /// Every finger that lands on it or on a widget inside it, before that widget hears of it, and to the finger's end
    /// even if that widget goes. `Ended` is any release.
    virtual void onFinger(TouchPhase, const Touch&) {}
    /// Cancels the presses of this widget and all inside it.
    void cancelPresses();

private:
    struct Press {
        Touch touch;
        bool inside = true;
        /// Another finger has made the tap meanwhile.
        bool spent = false;
    };

    void enableByDefault();
    void startListening();
    bool begin(const Touch& touch);
    void follow(TouchPhase phase, const Touch& touch);
    void beginFollowing(const Touch& touch);
    void report(TouchPhase phase, Press press);
    void updatePressed();
    void dropPresses();

    std::function<void()> tapHandler;
    std::function<void()> pressHandler;
    std::function<void(TouchPhase, const Touch&)> touchHandler;
    const Listener* listener = nullptr;
    std::vector<Press> presses;
    std::vector<Touch> followed;
    bool touchEnabled = false;
    bool touchDecided = false;
    bool swallowsTouches = true;
    bool pressed = false;
    bool flippedX = false;
    bool flippedY = false;
};

} // namespace nivaro
