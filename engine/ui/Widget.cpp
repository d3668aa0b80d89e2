/*
 * Turns raw touches into presses and taps. A finger that lands is first offered to every following
 * widget up the parent chain, then recorded in `presses`; later phases go through `follow`, which
 * updates both lists before `report` calls the handlers. Handlers may cancel presses or replace
 * themselves, so they are given copies and run after the state has settled.
 */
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
    // From now on a new handler no longer enables touch by itself.
    touchDecided = true;
    touchEnabled = enabled;
    if (!enabled)
        dropPresses();
    else if (!listener)
        startListening();
}

void Widget::setSwallowTouches(bool swallows) {
    swallowsTouches = swallows;
    // The swallowing is fixed when the listener is made, so a change needs a new listener, and
    // presses begun under the old one are dropped unreported.
    if (listener) {
        stopListening(listener);
        dropPresses();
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
    // Starts at the widget itself and goes outwards, so that a list inside a list lets both follow
    // the finger.
    for (Node* node = this; node; node = node->parent())
        if (auto* widget = dynamic_cast<Widget*>(node); widget && widget->touchEnabled && widget->followsFingers())
            widget->beginFollowing(touch);
    presses.push_back({touch});
    updatePressed();
    report(TouchPhase::Began, presses.back());
    return true;
}

void Widget::beginFollowing(const Touch& touch) {
    // One finger can arrive through several widgets inside this one when they do not swallow it;
    // it is followed once.
    if (findTouch(followed, touch.id) != followed.end())
        return;
    followed.push_back(touch);
    input().shareTouch(touch.id, *this, listener);
    onFinger(TouchPhase::Began, touch);
}

void Widget::follow(TouchPhase phase, const Touch& touch) {
    // Followers come first, and the press is looked up only afterwards, because `onFinger` may
    // cancel presses and so empty the list.
    if (const auto found = findTouch(followed, touch.id); found != followed.end()) {
        if (phase == TouchPhase::Moved)
            *found = touch;
        else
            followed.erase(found);
        onFinger(phase, touch);
    }
    const auto found = std::ranges::find(presses, touch.id, [](const Press& each) { return each.touch.id; });
    if (found == presses.end())
        return;
    const Press press = *found = {touch, covers(touch.location), found->spent};
    if (phase != TouchPhase::Moved) {
        presses.erase(found);
        // A release outside is no tap and is reported as `Cancelled`.
        phase = press.inside ? phase : TouchPhase::Cancelled;
    }
    // With two fingers down, lifting the first inside makes the tap and spends the second, whose
    // own release then reaches only the touch handler.
    if (phase == TouchPhase::Ended && !press.spent)
        for (Press& other : presses)
            other.spent = true;
    updatePressed();
    report(phase, press);
}

void Widget::report(TouchPhase phase, Press press) {
    if (!press.spent)
        onOwnTouch(phase, press.touch);
    callIfSet(touchHandler, phase, press.touch);
    if (phase == TouchPhase::Began)
        callIfSet(pressHandler);
    else if (phase == TouchPhase::Ended && !press.spent)
        callIfSet(tapHandler);
}

void Widget::cancelPress() {
    // The list is emptied before anyone hears of it, so `isPressed` is already false in the
    // handlers.
    const std::vector<Press> cancelled = presses;
    dropPresses();
    for (const Press& press : cancelled)
        report(TouchPhase::Cancelled, press);
}

void Widget::cancelPresses() {
    cancelPressesIn(*this);
}

void Widget::dropPresses() {
    presses.clear();
    updatePressed();
}

void Widget::updatePressed() {
    // Several fingers count as one state: `onPressedChanged` runs when the first comes inside and
    // when the last goes, not in between.
    const bool anyInside = std::ranges::any_of(presses, &Press::inside);
    if (std::exchange(pressed, anyInside) != anyInside)
        onPressedChanged();
}

void Widget::onExit() {
    dropPresses();
    // Followers still get an end for each finger, though the presses above go without a report.
    for (const Touch& touch : std::exchange(followed, {}))
        onFinger(TouchPhase::Cancelled, touch);
}

Matrix Widget::localTransform() const {
    if (!flippedX && !flippedY)
        return Node::localTransform();
    // Moves the anchor to the origin, mirrors and moves back: in a width of 100 anchored at the
    // middle, x 10 becomes -40, then 40, then 90.
    const Vec2 pivot = size().at(anchor());
    const Matrix mirror = Matrix::scaling({flippedX ? -1 : 1, flippedY ? -1 : 1});
    return Node::localTransform() * Matrix::translation(pivot) * mirror * Matrix::translation(-pivot);
}

} // namespace nivaro
