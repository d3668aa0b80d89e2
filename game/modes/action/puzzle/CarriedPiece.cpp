/*
 * Drives one held node through scene actions: a rise toward the finger, direct placement while it
 * follows, then a closing move to the board or back home. Each new motion first stops the actions
 * still running on the node. Settling and going back dereference the stored handle, so they need a
 * pick-up before them and no letting go in between.
 */
#include "game/modes/action/puzzle/CarriedPiece.h"

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace nivaro {

void CarriedPiece::pickUp(Node& node, Vec2 from, Vec2 finger, float above) {
    piece = node;
    home = from;
    lift = above;
    node.stopAllActions();
    if (motion.riseSeconds <= 0) {
        following = true;
        return follow(finger);
    }
    following = false;
    // Scale and move run side by side for the same time; following begins when the scale ends, so
    // finger positions do not fight the running move.
    node.run(act::sequence(act::scaleTo(motion.riseSeconds, motion.carriedScale), [this] { following = true; }));
    node.run(act::moveTo(motion.riseSeconds, finger + Vec2{0, lift}));
}

void CarriedPiece::follow(Vec2 finger) {
    if (following && piece)
        piece->setPosition(finger + Vec2{0, lift});
}

void CarriedPiece::settle(Vec2 to, std::function<void()> landed) {
    following = false;
    Node& node = *piece;
    node.stopAllActions();
    if (motion.settlePause > 0)
        node.run(
            act::sequence(act::moveTo(motion.settleSeconds, to), act::delay(motion.settlePause), std::move(landed)));
    else
        node.run(act::sequence(act::moveTo(motion.settleSeconds, to), std::move(landed)));
}

void CarriedPiece::goBack(std::function<void()> back) {
    Node& node = *piece;
    node.stopAllActions();
    if (motion.carriedScale != motion.trayScale)
        node.run(act::scaleTo(motion.backSeconds, motion.trayScale));
    node.run(act::sequence(act::moveTo(motion.backSeconds, home), [back = std::move(back)] {
        if (back)
            back();
    }));
}

void CarriedPiece::letGo() {
    following = false;
    piece = nullptr;
}

} // namespace nivaro
