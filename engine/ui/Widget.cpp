#include "engine/ui/Widget.h"

#include <algorithm>
#include <utility>

namespace nivaro {
namespace {

void cancelPressesIn(Node& node) {
    if (auto* widget = dynamic_cast<Widget*>(&node))
        widget->cancelPress();
    for (Node* child : node.children())
        cancelPressesIn(*child);
}

/// Calls a copy, as a handler may replace itself.
template <class Handler, class... Arguments>
void callIfSet(Handler handler, const Arguments&... arguments) {
    if (handler)
        handler(arguments...);
}

auto findTouch(std::vector<Touch>& touches, int id) {
    return std::find_if(touches.begin(), touches.end(), [id](const Touch& each) { return each.id == id; });
}

} // namespace

Widget& Widget::onTap(std::function<void()> handler) {
    tapHandler = std::move(handler);
    enableByDefault();
    return *this;
}

Widget& Widget::onPress(std::function<void()> handler) {
    pressHandler = std::move(handler);
    enableByDefault();
    return *this;
}

Widget& Widget::onTouch(std::function<void(TouchPhase, const Touch&)> handler) {
    touchHandler = std::move(handler);
    enableByDefault();
    return *this;
}

void Widget::enableByDefault() {
    if (!touchDecided)
        setTouchEnabled(true);
}

void Widget::setTouchEnabled(bool enabled) {
    touchDecided = true;
    touchEnabled = enabled;
    if (!enabled)
        dropPress();
    else if (!listener)
        startListening();
}

void Widget::setSwallowTouches(bool swallows) {
    swallowsTouches = swallows;
    if (listener) {
        stopListening(listener);
        dropPress();
        startListening();
    }
}

void Widget::startListening() {
    listener = listen({
        .touchBegan = [this](const Touch& touch) { return begin(touch); },
        .touchMoved = [this](const Touch& touch) { follow(TouchPhase::Moved, touch); },
        .touchEnded = [this](const Touch& touch) { follow(TouchPhase::Ended, touch); },
        .touchCancelled = [this](const Touch& touch) { follow(TouchPhase::Cancelled, touch); },
        .swallows = swallowsTouches,
    });
}

bool Widget::begin(const Touch& touch) {
    if (!touchEnabled || !covers(touch.location))
        return false;
    for (Node* node = this; node; node = node->parent())
        if (auto* widget = dynamic_cast<Widget*>(node); widget && widget->touchEnabled && widget->followsFingers())
            widget->beginFollowing(touch);
    press = touch;
    setPressed(true);
    report(TouchPhase::Began, touch);
    return true;
}

void Widget::beginFollowing(const Touch& touch) {
    if (findTouch(followed, touch.id) != followed.end())
        return;
    followed.push_back(touch);
    input().shareTouch(touch.id, *this, listener);
    onFinger(TouchPhase::Began, touch);
}

void Widget::follow(TouchPhase phase, const Touch& touch) {
    if (const auto found = findTouch(followed, touch.id); found != followed.end()) {
        if (phase == TouchPhase::Moved)
            *found = touch;
        else
            followed.erase(found);
        onFinger(phase, touch);
    }
    if (!press || press->id != touch.id)
        return;
    const bool inside = covers(touch.location);
    if (phase == TouchPhase::Moved) {
        press = touch;
        setPressed(inside);
        report(phase, touch);
    } else {
        dropPress();
        report(inside ? phase : TouchPhase::Cancelled, touch);
    }
}

void Widget::report(TouchPhase phase, const Touch& touch) {
    onOwnTouch(phase, touch);
    callIfSet(touchHandler, phase, touch);
    if (phase == TouchPhase::Began)
        callIfSet(pressHandler);
    else if (phase == TouchPhase::Ended)
        callIfSet(tapHandler);
}

void Widget::cancelPress() {
    if (!press)
        return;
    const Touch touch = *press;
    dropPress();
    report(TouchPhase::Cancelled, touch);
}

void Widget::cancelPresses() {
    cancelPressesIn(*this);
}

void Widget::dropPress() {
    press.reset();
    setPressed(false);
}

void Widget::setPressed(bool value) {
    if (std::exchange(pressed, value) != value)
        onPressedChanged();
}

void Widget::onExit() {
    dropPress();
    for (const Touch& touch : std::exchange(followed, {}))
        onFinger(TouchPhase::Cancelled, touch);
}

Matrix Widget::localTransform() const {
    if (!flippedX && !flippedY)
        return Node::localTransform();
    const Vec2 pivot = size().at(anchor());
    const Matrix mirror = Matrix::scaling({flippedX ? -1 : 1, flippedY ? -1 : 1});
    return Node::localTransform() * Matrix::translation(pivot) * mirror * Matrix::translation(-pivot);
}

} // namespace nivaro
