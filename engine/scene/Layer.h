#pragma once

#include "engine/input/Listener.h"
#include "engine/scene/Node.h"

namespace nivaro {

enum class TouchMode { OneByOne, AllAtOnce };

/// A window-sized node that can take input through its own operations. It is placed by its lower left corner but
/// scales and turns about its anchor, which is its centre unless set.
class Layer : public Node {
public:
    Layer();

    /// Off at first. Switched off inside a handler, the layer gets no more of that event.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchListener != nullptr; }
    /// One by one at first.
    void setTouchMode(TouchMode mode);
    void setAccelerometerEnabled(bool enabled);
    void setBackKeyEnabled(bool enabled);

protected:
    /// Answers whether to claim the touch, which keeps it from everything below. A lost touch counts as ended unless
    /// the cancel handler says otherwise.
    virtual bool onTouchBegan(const Touch&) { return true; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }

    virtual void onTouchesBegan(const Touches&) {}
    virtual void onTouchesMoved(const Touches&) {}
    virtual void onTouchesEnded(const Touches&) {}
    virtual void onTouchesCancelled(const Touches& touches) { onTouchesEnded(touches); }

    virtual void onAcceleration(const Acceleration&) {}
    virtual void onBackKey() {}

private:
    void setListening(const Listener*& slot, bool enabled, Listener listener);

    TouchMode touchMode = TouchMode::OneByOne;
    const Listener* touchListener = nullptr;
    const Listener* accelerationListener = nullptr;
    const Listener* backKeyListener = nullptr;
};

} // namespace nivaro
