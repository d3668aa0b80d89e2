#include "engine/scene/Layer.h"

#include <utility>

namespace nivaro {

Layer::Layer() {
    setSize(windowSize());
    setAnchor(anchor::centre);
    setPlacedByCorner(true);
}

void Layer::setTouchEnabled(bool enabled) {
    Listener listener;
    if (touchMode == TouchMode::OneByOne) {
        listener.touchBegan = std::bind_front(&Layer::onTouchBegan, this);
        listener.touchMoved = std::bind_front(&Layer::onTouchMoved, this);
        listener.touchEnded = std::bind_front(&Layer::onTouchEnded, this);
        listener.touchCancelled = std::bind_front(&Layer::onTouchCancelled, this);
    } else {
        listener.touchesBegan = std::bind_front(&Layer::onTouchesBegan, this);
        listener.touchesMoved = std::bind_front(&Layer::onTouchesMoved, this);
        listener.touchesEnded = std::bind_front(&Layer::onTouchesEnded, this);
        listener.touchesCancelled = std::bind_front(&Layer::onTouchesCancelled, this);
    }
    setListening(touchListener, enabled, std::move(listener));
}

void Layer::setTouchMode(TouchMode mode) {
    if (std::exchange(touchMode, mode) != mode && isTouchEnabled()) {
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

void Layer::setAccelerometerEnabled(bool enabled) {
    setListening(accelerationListener, enabled, {.acceleration = std::bind_front(&Layer::onAcceleration, this)});
}

void Layer::setBackKeyEnabled(bool enabled) {
    setListening(backKeyListener, enabled, {.backKey = std::bind_front(&Layer::onBackKey, this)});
}

void Layer::setListening(const Listener*& slot, bool enabled, Listener listener) {
    if (!enabled)
        stopListening(std::exchange(slot, nullptr));
    else if (!slot)
        slot = listen(std::move(listener));
}

} // namespace nivaro
