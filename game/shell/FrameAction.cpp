/*
 * Keeps runs of frames by key and plays one of them at a time on the sprite. The add methods fill
 * the map, `play` stores a delay and passes on to `playAnimate`, and that puts its action in place
 * of the last one. A play that does not loop ends in `onPlayEndEvt`, which hands control back to
 * the caller.
 */
#include "game/shell/FrameAction.h"

#include "engine/action/Actions.h"
#include "engine/draw/FrameCache.h"

#include <fmt/format.h>

#include <utility>

namespace nivaro {

namespace {

// Shared by all plays, so that a new one can stop the last without touching the sprite's other
// actions.
constexpr int playingTag = 5;

} // namespace

void FrameAction::addFrameActor(const std::string& prefix, int count) {
    animations[prefix] = {frameCache().numbered(prefix, 1, count)};
}

void FrameAction::addFrameFiles(const std::string& prefix, int count) {
    Animation& animation = animations[prefix] = {};
    // A count of 12 asks for "01.png" to "12.png", a count of 9 for "1.png" to "9.png". Files that
    // give no frame are left out, so the run can be shorter than `count`.
    for (int i = 1; i <= count; ++i)
        if (SpriteFrame frame =
                SpriteFrame::named(prefix + fmt::format(fmt::runtime(count > 9 ? "{:02}.png" : "{}.png"), i)))
            animation.frames.push_back(std::move(frame));
}

Size FrameAction::getContentSize() const {
    const Animation* animation = getAnimationForKey(playing);
    return animation && !animation->frames.empty() ? animation->frames.front().size() : size();
}

void FrameAction::play(const std::string& key, float delay, bool loop, std::function<void()> onEnd) {
    if (const auto found = animations.find(key); found != animations.end())
        found->second.delay = delay;
    playAnimate(key, loop, std::move(onEnd));
}

void FrameAction::playAnimate(const std::string& key, bool loop, std::function<void()> onEnd) {
    Action frames = getAnimateForKey(key);
    // Leaves before anything is changed, so the current play and its callback go on.
    if (!frames)
        return;
    // Replaces the callback of a play that is cut short, which is then not called. A looping play
    // does not call its own either, as it has no end.
    endCallback = std::move(onEnd);
    playing = key;
    stopAction(playingTag);
    run(loop ? act::forever(std::move(frames)) : act::sequence(std::move(frames), [this] { onPlayEndEvt(); }),
        playingTag);
}

void FrameAction::onPlayEndEvt() {
    // Taken out first, as it may start another play.
    if (const auto callback = std::exchange(endCallback, nullptr))
        callback();
}

void FrameAction::setDefaultAnimate(const std::string& prefix, int index) {
    idle = frameCache().frame(prefix + std::to_string(index) + ".png");
}

void FrameAction::playDefaultAnimate() {
    if (!idle)
        return;
    stopAction(playingTag);
    setFrame(idle);
}

const FrameAction::Animation* FrameAction::getAnimationForKey(const std::string& key) const {
    const auto found = animations.find(key);
    return found == animations.end() ? nullptr : &found->second;
}

Action FrameAction::getAnimateForKey(const std::string& key) const {
    const Animation* animation = getAnimationForKey(key);
    return animation ? act::animate(animation->frames, animation->delay) : Action();
}

} // namespace nivaro
