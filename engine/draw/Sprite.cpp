/*
 * Shows a picture stretched over a node's box and plays lists of frames on it. The node's size
 * follows the frame plus any plain block beneath, and drawing splits the box again at the height
 * of that block. An animation hands its frames to the virtual `setFrame`, so a subclass's override
 * receives them too.
 */
#include "engine/draw/Sprite.h"

#include "engine/draw/DrawList.h"

#include <algorithm>

namespace nivaro {
namespace {

class Animate final : public Tween {
public:
    // The base is initialised before the members, so the count is read before the frames are moved
    // away.
    Animate(std::vector<SpriteFrame> frames, float delay)
        : Tween(static_cast<double>(delay) * frames.size()), frames(std::move(frames)), delay(delay) {}

    // No frame has index -1, so the first step after each start sets one, even on a repeat.
    void start(Node&) override { shown = -1; }
    Action reversed() const override { return act::animate({frames.rbegin(), frames.rend()}, delay); }

private:
    void step(Node& node, float progress) override {
        // Without slack a frame that is due exactly now could come a step late.
        constexpr float slack = 1e-4f;
        const int count = static_cast<int>(frames.size());
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || count == 0)
            return;
        // With 4 frames, progress 0.5 gives 2.0001 and so frame 2; progress 1 gives 4, which the
        // clamp holds at frame 3.
        const int due = std::clamp(static_cast<int>(progress * count + slack), 0, count - 1);
        if (due != shown)
            sprite->setFrame(frames[shown = due]);
    }

    std::vector<SpriteFrame> frames;
    float delay;
    int shown = -1;
};

} // namespace

Sprite::Sprite() : Sprite(SpriteFrame()) {}

Sprite::Sprite(std::string_view picture) : Sprite(SpriteFrame::named(picture)) {}

Sprite::Sprite(SpriteFrame frame) {
    setAnchor(anchor::centre);
    Sprite::setFrame(std::move(frame));
}

void Sprite::setFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    setSize({frame_.size().width, frame_.size().height + plainBase});
}

void Sprite::standOnPlain(float height) {
    // A picture 200 high made 300 high gets a base of 100. A later `setFrame` keeps this base, not
    // the total height.
    plainBase = std::max(height - frame_.size().height, 0.0f);
    setSize({frame_.size().width, frame_.size().height + plainBase});
}

Rect Sprite::pictureRect() const {
    const float width = size().width, height = size().height - plainBase;
    // A flipped axis starts at the far edge and runs back: a width of 40 gives x 40 and width -40.
    return {flippedX ? width : 0, plainBase + (flippedY ? height : 0), flippedX ? -width : width,
            flippedY ? -height : height};
}

void Sprite::draw(DrawList& list, const Matrix& toWorld) {
    // Both from the same edge in the same space, so that no pixel between them is missed or drawn twice.
    if (plainBase > 0 && frame_)
        list.fill(toWorld, {0, 0, size().width, plainBase}, shownColor(), {blend_});
    list.picture(toWorld, pictureRect(), frame_, shownColor(), {blend_, shader.get()});
}

Action act::animate(std::vector<SpriteFrame> frames, float delay) {
    return std::make_unique<Animate>(std::move(frames), delay);
}

} // namespace nivaro
