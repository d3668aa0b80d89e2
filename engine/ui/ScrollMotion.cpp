/*
 * Moves a single offset, frame by frame. A finger changes it directly through `grab`, `drag` and
 * `release`; otherwise `step` lets a glide go first, then coasts within the range or springs back
 * from beyond it. These three all end in `jumpTo`, which clamps the offset and clears the speed.
 */
#include "engine/ui/ScrollMotion.h"

#include "engine/core/FrameTime.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace nivaro {
namespace {

/// The share of its speed that coasting content keeps from one frame to the next.
constexpr float friction = 0.955f;
/// Points a second.
constexpr float restingSpeed = 12;
constexpr float topSpeed = 7000;
/// Per second: the rate of the critically damped spring that pulls content back from beyond an end.
constexpr float springRate = 15;
/// How much of the first point pulled beyond an end the content follows. It follows less of each further one.
constexpr float give = 0.55f;
constexpr std::size_t strokesRemembered = 6;

} // namespace

void ScrollMotion::setRange(float minimum, float viewLength) {
    minimum_ = minimum;
    reach = std::max(viewLength, 1.f);
    if (glide)
        glide->to = clamped(glide->to);
    // Only content that a finger holds, with bounce on, may stay beyond an end when the range
    // changes.
    if (!held || !bounce)
        offset_ = clamped(offset_);
}

void ScrollMotion::jumpTo(float offset) {
    glide.reset();
    velocity = 0;
    offset_ = clamped(offset);
}

void ScrollMotion::glideTo(float offset, float seconds) {
    // Also keeps out a duration of 0, by which `stepGlide` would divide.
    if (seconds <= 0 || clamped(offset) == offset_)
        return jumpTo(offset);
    velocity = 0;
    glide = Glide{offset_, clamped(offset), seconds};
}

void ScrollMotion::shift(float distance) {
    offset_ += distance;
    if (glide) {
        glide->from += distance;
        glide->to += distance;
    }
}

void ScrollMotion::grab() {
    held = true;
    glide.reset();
    velocity = 0;
    // There has to be one stroke from the start, since `drag` adds to the last.
    strokes = {0};
}

void ScrollMotion::drag(float distance) {
    glide.reset();
    strokes.back() += distance;
    // The offset already contains the resistance, so that is undone, the distance added and the
    // resistance applied anew. The result depends on the whole pull and not on how many moves it
    // came in.
    offset_ = bounce ? resisted(unresisted(offset_) + distance) : clamped(offset_ + distance);
}

void ScrollMotion::release() {
    // Reads the strokes through `speed()`, so `held` may only be cleared afterwards. Beyond an end
    // the finger's speed is dropped and the spring starts from rest.
    velocity = offset_ == clamped(offset_) && !glide ? speed() : 0;
    held = false;
}

float ScrollMotion::speed() const {
    if (!held)
        return velocity;
    // The last stroke belongs to the frame under way and is not counted as a frame: 50 points in
    // six strokes make 10 a frame.
    const float frames = std::max(static_cast<float>(strokes.size()) - 1, 1.f);
    return std::clamp(std::accumulate(strokes.begin(), strokes.end(), 0.f) / (frames * frameTime), -topSpeed, topSpeed);
}

bool ScrollMotion::isMoving() const {
    return glide || (!held && (velocity != 0 || offset_ != clamped(offset_)));
}

void ScrollMotion::step() {
    if (held) {
        if (strokes.size() == strokesRemembered)
            strokes.erase(strokes.begin());
        strokes.push_back(0);
    }
    if (glide)
        stepGlide();
    else if (isMoving())
        offset_ == clamped(offset_) ? coast() : spring();
}

void ScrollMotion::stepGlide() {
    glide->elapsed += frameTime;
    if (hasElapsed(glide->elapsed, glide->duration))
        return jumpTo(glide->to);
    // Cubed, so that it starts fast and ends softly: after half the time only an eighth of the way
    // is left.
    const float left = 1 - static_cast<float>(glide->elapsed) / glide->duration;
    offset_ = glide->to + (glide->from - glide->to) * left * left * left;
}

void ScrollMotion::coast() {
    offset_ += velocity * frameTime;
    velocity *= friction;
    // With bounce, content may cross the end and keep its speed, which `spring` takes over in the
    // next step.
    if (std::abs(velocity) < restingSpeed || (!bounce && offset_ != clamped(offset_)))
        jumpTo(offset_);
}

void ScrollMotion::spring() {
    const float end = clamped(offset_);
    const float beyond = offset_ - end;
    // The exact solution for one frame and not a step by acceleration, so a long frame cannot make
    // it swing up.
    const float drift = (velocity + springRate * beyond) * frameTime;
    const float decay = std::exp(-springRate * frameTime);
    offset_ = end + (beyond + drift) * decay;
    velocity = (velocity - springRate * drift) * decay;
    if (std::abs(offset_ - end) < 0.5f && std::abs(velocity) < restingSpeed)
        jumpTo(end);
}

float ScrollMotion::clamped(float offset) const {
    // Needs a minimum of at most 0, which `ScrollView` ensures by making the content no smaller
    // than the view.
    return std::clamp(offset, minimum_, 0.f);
}

float ScrollMotion::resisted(float pulledTo) const {
    // With a reach of 400, a pull of 100 counts as 55 and moves the content 55 * 400 / 455, about
    // 48 points. However long the pull, it stays below the reach.
    const float pull = (pulledTo - clamped(pulledTo)) * give;
    return clamped(pulledTo) + pull * reach / (reach + std::abs(pull));
}

float ScrollMotion::unresisted(float offset) const {
    const float beyond = offset - clamped(offset);
    // The inverse of `resisted`. The 1 keeps the divisor above 0 when the offset is a whole reach
    // beyond the end.
    return clamped(offset) + beyond * reach / std::max(reach - std::abs(beyond), 1.f) / give;
}

} // namespace nivaro
