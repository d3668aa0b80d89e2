/*
 * Plays a ball that is pushed sideways at a constant acceleration while the board scrolls, each
 * tap reversing the push. A touch either starts or resumes the swing through StartSwing or
 * reverses it through turn; step then applies velocity_ and acceleration_ and calls crash at a
 * side edge. After a loss HoresDie drops the ball to the ground, and clearForContinue and onBack
 * restore the board and the motion for a continue.
 */
#include "game/modes/action/rows/Mode31.h"

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/Scenery.h"
#include "game/modes/framework/GestureHint.h"

#include <fmt/core.h>

#include <cmath>

namespace nivaro {
namespace {

constexpr int wingTag = 1004;
constexpr int flapTag = 1003;
constexpr float flapSeconds = 0.05f;
constexpr float deathFallGrowth = 1.13f;
constexpr float landingShake = 1.2f;

} // namespace

void Mode31::initBaseModeStruct() {
    scoreBoardId = modeID == 1 ? "com.quillmere.NV4_swing_1" : "com.quillmere.NV4_swing_2";
    olderBestKey = numbered("bestNumMode31_", modeID);
    hintFrame = "helpFinger_swing.png";
    look.hammers = modeID == 2;
    if (look.hammers) {
        look.spacing = 600;
        look.pairs = 11;
        acceleration_ = 0.5f;
    }
    // The tap that resumes a continued game also turns the swing.
    firstTouchOnlyResumes = false;
    whileUnderWay(&Mode31::step);
}

void Mode31::buildBoard() {
    GirderMode::buildBoard();
    const Size size = ball_->size();
    wing = &ball_->add<Sprite>({.z = 1, .tag = wingTag, .scale = 1.2f}, fmt::format("wing_{}_0.png", ballLook));
    wing->setPosition({size.width / 2, size.height + wing->height()});
    std::vector<SpriteFrame> flap;
    for (int frame = 0; frame < 4; ++frame)
        flap.push_back(SpriteFrame::named(fmt::format("wing_{}_{}.png", ballLook, frame)));
    wing->run(act::forever(act::animate(std::move(flap), flapSeconds)), flapTag);
}

bool Mode31::onTouchBegan(const Touch&) {
    if (resumeOnTouch()) {
        stopBobbing();
        StartSwing();
    }
    gameRunCount();
    musicManager->autoPlayMusic();
    if (started)
        return turn(), true;
    // The first tap sets the swing going, in a direction of its own.
    helpFinger->dismiss();
    stopBobbing();
    start();
    StartSwing();
    return true;
}

// Changes only the sign, so the strength set for the mode is kept.
void Mode31::StartSwing() {
    if (getRandomNumber(0, 2) == 0)
        acceleration_ = -acceleration_;
}

// velocity_ is left alone, so the ball slows down before it comes back: at velocity 4 and
// acceleration 0.5 it takes 8 frames to stop.
void Mode31::turn() {
    acceleration_ = -acceleration_;
    eyeOnRight = !eyeOnRight;
    eye->setX(ball_->size().width * (eyeOnRight ? 0.75f : 0.25f));
}

void Mode31::step() {
    scrollBoard();
    // Moves by the velocity of the previous frame, so a ball at rest first shifts one frame after
    // the push begins.
    ball_->setX(ball_->x() + velocity_);
    velocity_ += acceleration_;
    if (HoresDownGround())
        return crash();
    Score();
}

bool Mode31::HoresDownGround() const {
    // Too close to a side edge.
    const float edge = ball_->size().width / 3;
    return ball_->x() <= edge || ball_->x() >= winSize.width - edge;
}

// The loss and the continue

void Mode31::HoresDie() {
    wing->setPaused(true);
    if (ball_->y() > ground->top()) {
        // The fall compounds with each call: from 1.5 it goes to 1.695, then about 1.915.
        fallSpeed *= deathFallGrowth;
        shiftScenery(fallSpeed);
        ball_->shift({0, -fallSpeed / 2});
        return;
    }
    for (ScrolledRow& pair : girders.rows)
        pair.node->setVisible(false);
    // The last step may carry the ball past the surface, so it is set exactly on it.
    ball_->setY(ground->top());
    CameraShockBig(landingShake);
    landed(0.1f);
}

void Mode31::clearForContinue() {
    removeGirders();
    ball_->setPosition(home());
    ball_->setVisible(false);
    CreateZhuzi();
    ground->setY(-ground->height());
}

void Mode31::onBack() {
    wing->setPaused(false);
    velocity_ = 0;
    // HoresDie leaves this value grown; without the reset a second fall would begin at the speed
    // the first one ended with.
    fallSpeed = 1.5f;
}

// The bot pulls the ball towards the middle of the next gap, turning the swing once the ball would overshoot it.

Move Mode31::moveOnBoard() const {
    if (!isTouchEnabled() || (started && !isUnderWay()))
        return {};
    const Move tap{{winSize.centre()}};
    if (!started)
        return tap;
    const float bottom = ball_->y() - ball_->size().height * ballScale / 2;
    float target = winSize.width / 2;
    // Takes the first pair whose top is still above the ball's bottom, which relies on the rows
    // being ordered from the lowest up. With none, the target stays the middle of the window.
    for (const ScrolledRow& pair : girders.rows)
        if (pair.y() + look.girder.height > bottom) {
            const auto [left, right] = gapOf(pair);
            target = (left + right) / 2;
            break;
        }
    // The drift until the next bot move plus the braking distance v * v / (2 * a), signed by the
    // direction of travel. Velocity 4 and acceleration 0.5 brake in about 16 points.
    const float stopsAt = ball_->x() + velocity_ * static_cast<float>(framesPerMove) +
                          velocity_ * std::abs(velocity_) / (2 * std::abs(acceleration_));
    // Taps only when the push points away from the target: with target 300, stopsAt 340 and a
    // positive acceleration it turns.
    return (target > stopsAt) != (acceleration_ > 0) ? tap : Move{};
}

} // namespace nivaro
