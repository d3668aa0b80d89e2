/*
 * Turns touches into moves, zooms and rotations of a photo. The map of fingers is the state that
 * the handlers share: a touch adds to it, a move compares the span and midpoint before and after,
 * and a lift erases from it. With two fingers the anchor is put between them, so that scaling
 * works about that point. When the last finger leaves a photo that is too small, it glides back to
 * its home.
 */
#include "game/themes/photo/PhotoHolder.h"

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

constexpr float degreesPerTurn = 45;
constexpr float snapBackSeconds = 0.2f;

// Multiples of the scale at which the photo fills the frame.
constexpr float largestZoom = 5;
/// Fingers that meet would shrink it to nothing, from where no pinch could bring it back.
constexpr float smallestZoom = 0.01f;

} // namespace

// The larger ratio wins, so that the photo covers the area both ways. A photo of 1000 by 2000 over
// 517 by 757 gets 0.517 rather than 0.3785, which would leave the sides bare.
PhotoHolder::PhotoHolder(SpriteFrame photo, Vec2 home, Size cover)
    : picture(add<Sprite>({.at = photo.size().centre(), .tag = 1}, photo)), home(home),
      fitScale(std::max(cover.width / picture.width(), cover.height / picture.height())) {
    setSize(picture.size());
    setAnchor(anchor::centre);
    setPosition(home);
    setScale(fitScale);
    listen({.touchesBegan = [this](const Touches& touches) { onTouchesBegan(touches); },
            .touchesMoved = [this](const Touches& touches) { onTouchesMoved(touches); },
            .touchesEnded = [this](const Touches& touches) { onTouchesEnded(touches); }});
}

void PhotoHolder::turn(int steps) {
    picture.setRotation((std::trunc(picture.rotation() / degreesPerTurn) + static_cast<float>(steps)) * degreesPerTurn);
}

Vec2 PhotoHolder::span() const {
    // The map must not be empty. With a single finger both ends are the same entry, so the span is
    // zero and the midpoint is the finger itself.
    return fingers.rbegin()->second - fingers.begin()->second;
}

Vec2 PhotoHolder::midpoint() const {
    return fingers.begin()->second + span() / 2;
}

void PhotoHolder::onTouchesBegan(const Touches& touches) {
    stopAllActions();
    for (const Touch& touch : touches)
        fingers[touch.id] = touch.location;
    if (fingers.size() == 2)
        startPinch();
}

void PhotoHolder::startPinch() {
    pinchStartDistance = span().length();
    pinchStartScale = scale();
    const Vec2 pivot = toLocal(midpoint());
    moveAnchor({pivot.x / width(), pivot.y / height()});
}

void PhotoHolder::moveAnchor(Vec2 newAnchor) {
    // Shifting by the anchor's change cancels the jump that setAnchor alone would cause. For a
    // photo 1000 wide at scale 0.5, going from 0.5 to 0.7 shifts it by 100.
    shift(size().at(newAnchor - anchor()) * scale());
    setAnchor(newAnchor);
}

void PhotoHolder::onTouchesMoved(const Touches& touches) {
    // Moves can still arrive for a finger that onExit has forgotten, and span needs at least one
    // entry.
    if (fingers.empty())
        return;
    const Vec2 spanBefore = span();
    const Vec2 midpointBefore = midpoint();
    for (const Touch& touch : touches)
        if (fingers.contains(touch.id))
            fingers[touch.id] = touch.location;
    // Three or more fingers leave the photo still, but their places are kept up to date for when
    // one is lifted.
    if (fingers.size() > 2)
        return;

    shift(midpoint() - midpointBefore);
    if (fingers.size() == 1)
        return;
    // The distance is 0 after a finger was lifted or when both landed on one spot. Measuring
    // afresh from here avoids a jump and a division by zero.
    if (pinchStartDistance <= 0)
        return startPinch();
    // Measured from the start of the pinch, not from the last move: fingers going from 100 to 150
    // apart take a scale of 0.5 to 0.75.
    setScale(std::clamp(pinchStartScale * span().length() / pinchStartDistance, smallestZoom * fitScale,
                        largestZoom * fitScale));
    // A span of zero has no direction from which to take an angle.
    if (span() != Vec2{} && spanBefore != Vec2{})
        picture.setRotation(picture.rotation() +
                            toDegrees(std::atan2(span().cross(spanBefore), span().dot(spanBefore))));
}

void PhotoHolder::onTouchesEnded(const Touches& touches) {
    for (const Touch& touch : touches)
        fingers.erase(touch.id);
    pinchStartDistance = 0;
    if (!fingers.empty() || scale() >= fitScale)
        return;
    stopAllActions();
    // home is a place for the photo's centre, so the anchor must leave the last pinch's pivot
    // first.
    moveAnchor(anchor::centre);
    run(act::spawn(act::scaleTo(snapBackSeconds, fitScale), act::moveTo(snapBackSeconds, home)));
}

void PhotoHolder::onExit() {
    // A finger that is lifted while another screen covers this one is never reported here.
    fingers.clear();
}

} // namespace nivaro
