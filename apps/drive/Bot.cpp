/*
 * Turns the moves that the shown game suggests into finger, tilt and microphone input. The fingers
 * still down are remembered between moves with their last points, so that a later move can slide
 * them or lift them where they are. Input is given first and the harness then steps, which lets
 * the game see it in that frame.
 */
#include "apps/drive/Bot.h"

#include "apps/drive/Harness.h"
#include "apps/drive/Inspection.h"
#include "engine/scene/Director.h"
#include "game/modes/framework/ModeBase.h"

namespace nivaro {
namespace {

/// The lower ones are the monkey's and the script's.
constexpr int firstFinger = 2;

/// The first game in drawing order.
const ModeBase* gameOnShow() {
    for (const Node* node : visibleNodes())
        if (const auto* game = dynamic_cast<const ModeBase*>(node))
            return game;
    return nullptr;
}

} // namespace

int Bot::play(int frames) {
    int moves = 0;
    for (int frame = 0; frame < frames; ++frame) {
        if (move())
            ++moves;
        game.step();
    }
    return moves;
}

bool Bot::move() {
    return director().frame() % framesPerMove == 0 && makeMove();
}

bool Bot::makeMove() {
    const ModeBase* shown = gameOnShow();
    // A player lets go of the game to answer a question or the continue screen.
    if (shown && (shown->isAsked() || shown->relivesLeft != continuesLeftWhenDown))
        liftFingers();
    if (shown && shown->isAsked())
        return false;
    Move move = shown ? shown->nextMove() : Move{};
    // A move may lose all its points here; then only its tilt or voice makes it count.
    if (touches)
        std::erase_if(move.points, [&](Vec2 point) { return !touches(point); });
    if (move.tilt)
        game.tilt(*move.tilt, 0, -1);
    if (move.voice)
        game.scriptedHost().setMicrophoneLevel(*move.voice);
    if (move.points.empty())
        return move.tilt.has_value() || move.voice.has_value();
    // With as many fingers as before, they slide on without leaving the screen; otherwise they are
    // lifted and set down afresh.
    if (move.slides && fingers.size() == move.points.size()) {
        fingers = move.points;
        for (int finger = 0; finger < std::ssize(fingers); ++finger)
            game.fingerMove(fingers[finger], firstFinger + finger);
        if (!move.holds)
            liftFingers();
        return true;
    }
    liftFingers();
    fingers = move.points;
    continuesLeftWhenDown = shown ? shown->relivesLeft : 0;
    for (int finger = 0; finger < std::ssize(fingers); ++finger) {
        game.fingerDown(fingers[finger], firstFinger + finger);
        // The swipe is added to the stored point, so the finger is later lifted where the swipe
        // ended.
        if (move.swipe != Vec2())
            game.fingerMove(fingers[finger] += move.swipe, firstFinger + finger);
    }
    if (!move.holds)
        liftFingers();
    return true;
}

void Bot::liftFingers() {
    for (int finger = 0; finger < std::ssize(fingers); ++finger)
        game.fingerUp(fingers[finger], firstFinger + finger);
    fingers.clear();
}

} // namespace nivaro
