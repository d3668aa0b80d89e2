/*
 * Builds two hints of how to play: a red finger with lines of text, and a hand that slides along a
 * track. The finger's lines are told from its other children by their tags, which `addFingerHint`
 * gives and `fadeFingerHint` reads. `SlidingHand` just points at two nodes added to the parent, so
 * it is of use as long as they live.
 */
#include "game/modes/action/boards/FingerHint.h"

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Language.h"
#include "game/modes/action/boards/PlayEffects.h"

namespace nivaro {
namespace {

constexpr const char* fingerFrame = "helpFinger_basicWhite.png";
constexpr int firstLineTag = 101;
constexpr float fadeSeconds = 0.5f;
constexpr int trackOpacity = 50;
constexpr float handSlide = 240;
constexpr float slideSeconds = 1.5f;
/// From the track's middle top to the hand's, where the slide begins.
constexpr Vec2 handStart{-handSlide / 2, 5};

// The two moves cancel out, so the hand returns to its start every 3 seconds and doesn't wander.
Action handSwing() {
    return act::forever(act::sequence(act::sineInOut(act::moveBy(slideSeconds, {handSlide, 0})),
                                      act::sineInOut(act::moveBy(slideSeconds, {-handSlide, 0}))));
}

} // namespace

GestureHint& addFingerHint(Node& parent, const Place& place, std::initializer_list<HintLine> lines, const char* font) {
    auto& finger = parent.add<GestureHint>(place, fingerFrame);
    finger.setColor(colors::red);
    int tag = firstLineTag;
    for (const HintLine& line : lines) {
        const SizedText& words = isChinese() ? line.chinese : line.english;
        // Tags count up from 101, so three lines get 101, 102 and 103.
        finger.add<Label>({.at = finger.size().centre() + line.offset, .tag = tag++}, words.text, font, words.size);
    }
    return finger;
}

void fadeFingerHint(GestureHint& hint) {
    hint.dismiss();
    for (Node* line : hint.children())
        if (line->tag() >= firstLineTag)
            line->run(act::fadeOut(fadeSeconds));
}

SlidingHand SlidingHand::add(Node& parent, Vec2 at, std::string_view trackPicture, std::string_view handPicture) {
    SlidingHand hint;
    hint.track = &parent.add<Sprite>(
        {.at = at, .anchor = {0.5f, 1}, .z = topZ, .name = "FINGERBASE", .opacity = trackOpacity}, trackPicture);
    hint.hand =
        &parent.add<Sprite>({.at = at + handStart, .anchor = {0.5f, 1}, .z = topZ, .name = "FINGERMOVE"}, handPicture);
    hint.hand->run(handSwing());
    return hint;
}

// The hand goes on sliding while it fades.
void SlidingHand::fade() const {
    for (Node* part : {track, hand})
        part->run(act::fadeOut(fadeSeconds));
}

// Actions are stopped first, since a fade still running would take the opacity down again. That
// also stops the slide at some point along the track, so the hand is put back to its start and
// given a new one.
void SlidingHand::showAgain() const {
    track->stopAllActions();
    track->setOpacity(trackOpacity);
    hand->stopAllActions();
    hand->setPosition(track->position() + handStart);
    hand->setOpacity(255);
    hand->run(handSwing());
}

} // namespace nivaro
