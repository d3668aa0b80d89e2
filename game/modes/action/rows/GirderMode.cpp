/*
 * Builds and runs a board on which pairs of girders come down past a ball, and takes a loss
 * through a fall to a possible continue. After buildBoard, a subclass drives it by calling
 * scrollBoard to move and refill the rows, and Score to count passes and find crashes. A crash
 * hands over to the subclass's HoresDie, which ends the fall by calling landed. These steps share
 * the rows in girders, and the sizes in look must be set before buildBoard reads them.
 */
#include "game/modes/action/rows/GirderMode.h"

#include "engine/action/Actions.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/FrameCache.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/Scenery.h"
#include "game/modes/framework/Cloud.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/GestureHint.h"
#include "game/modes/framework/LightningMask.h"
#include "game/modes/framework/ScorePop.h"

#include <algorithm>

#include <fmt/core.h>

namespace nivaro {
namespace {

constexpr int bobTag = 1001;
constexpr int cloudOpacity = 60;
/// The gap keeps this far from either edge of the window.
constexpr float edgeRoom = 20;
/// Draws of the gap's place, from the left edge to the right.
constexpr int gapPlaces = 25;
// Higher than ballZ, so the ground is drawn over a ball that falls to it.
constexpr int groundZ = 12;
constexpr int ballZ = 8;
/// A hammer hangs this far inside its girder, and half a girder up.
constexpr float hammerInset = 30;
// Degrees between the two ends of the swing. A hammer starts at minus half of it, so it moves from
// -20 to 20.
constexpr float hammerSwing = 40;
// One way of the swing; there and back takes 3.2 seconds.
constexpr float hammerSeconds = 1.6f;
constexpr Size handleSize{4, 150};
// Also the side of the square that hammerHits tests, so a new value changes both the picture and
// the reach.
constexpr float headSide = 76;
constexpr float reliveGlowScale = 0.5f;

} // namespace

// Building

void GirderMode::addBackdrop() {
    // Two screens of white sky with clouds, one above the other, that come down with the girders.
    const int cloud = getRandomNumber(0, Cloud::kinds);
    sky = &add<ColorLayer>({.z = -2}, colors::white, winSize);
    // A child of the first screen, so shifting sky moves both. They hold the same clouds in the
    // same places, which lets scrollBoard put sky back by a whole window without a visible jump.
    Node& above = sky->add<ColorLayer>({.at = {0, winSize.height}, .z = 1}, colors::white, winSize);
    for (Node* screen : {sky, &above})
        for (int i = 0; i < 4; ++i) {
            auto& sprite = screen->add<Cloud>({.z = 1, .opacity = cloudOpacity}, cloud);
            sprite.setPosition({winSize.width * (0.35f + 0.3f * static_cast<float>(i % 2)),
                                static_cast<float>(i) * winSize.height * 0.25f + 1.2f * sprite.height()});
        }
}

// Reads look, hintFrame, ballScale and bobSeconds, so a subclass must have set them by now. One
// pair is made here; the first scrollBoard adds the rest.
void GirderMode::buildBoard() {
    frameCache().addSheet("image/spriteFrame/Swings.plist");
    ground = &add<GroundStrip>({.at = {0, winSize.height / 2 - 280}, .z = groundZ});
    ballLook = getRandomNumber(0, 4);
    ball_ = &add<Sprite>({.at = home(), .z = ballZ, .scale = ballScale}, fmt::format("sBall_{}.png", ballLook));
    eye = &ball_->add<Sprite>({.at = ball_->size().at({0.75f, 0.6f}), .z = 2, .opacity = 150}, "ball_eye.png");
    bob(bobSeconds);
    showHint(hintFrame, home());
    helpFinger->setY(home().y + 0.9f * helpFinger->height());
    // Has to come before addPair, which creates its row through this scroller.
    girders = {*this, 1};
    addPair(colorManage->nextTileColor());
}

void GirderMode::bob(float seconds) {
    // Repeats without end, so it carries a tag by which stopBobbing can end this one action.
    ball_->run(act::forever(act::thereAndBack(act::moveBy(seconds, {0, 20}))), bobTag);
}

void GirderMode::stopBobbing() {
    ball_->stopAction(bobTag);
}

void GirderMode::CreateZhuzi() {
    while (std::ssize(girders.rows) < look.pairs)
        addPair(colorManage->nextTileColor());
}

void GirderMode::addPair(Color color) {
    const float w = winSize.width;
    const float y = girders.empty() ? winSize.height * look.firstShare : girders.last().y() + look.spacing;
    const float lowest = look.gap + edgeRoom;
    // The draw places the left end of the right girder. In a window 640 wide with the default gap
    // of 330, lowest is 350, so a draw of 10 gives 350 + 270 * 10 / 25 = 458, and the gap runs
    // from 128 to 458.
    const float x =
        lowest + (w - edgeRoom - lowest) * static_cast<float>(getRandomNumber(0, gapPlaces + 1)) / gapPlaces;
    Node& pair = *girders.add(y).node;
    const float leftX = x - look.girder.width - look.gap;
    // The right girder has to be added first, since gapOf takes the front child. Each cap sits at
    // the gap end: at 0 on the right girder, and by default at 600 - 30 = 570 on the left one.
    for (const auto& [at, tag, capX] :
         {std::tuple{x, rightTag, 0.0f}, std::tuple{leftX, passedTag, look.girder.width - look.cap.width}})
        pair.add<ColorLayer>({.at = {at, 0}, .tag = tag}, color, look.girder)
            .add<ColorLayer>({.at = {capX, -look.capOverhang}, .tag = capTag}, color, look.cap);
    if (!look.hammers)
        return;
    for (const float hangX : {x + hammerInset, leftX + look.girder.width - hammerInset}) {
        // Hung by its top, the sprite turns about that point, and the handle and head turn with it
        // as its children.
        auto& hammer = pair.add<Sprite>({.at = {hangX, look.girder.height / 2},
                                         .anchor = anchor::top,
                                         .tag = hammerTag,
                                         .rotation = -hammerSwing / 2},
                                        "image/ModeSwing31/chuizi.png");
        hammer.add<ColorLayer>({.at = {hammer.width() / 2 - handleSize.width / 2, 40}, .z = 1, .tag = hammerPartTag},
                               color, handleSize);
        hammer.add<ColorLayer>({.z = 1, .tag = hammerPartTag}, color, Size{headSide, headSide});
        hammer.run(act::forever(act::thereAndBack(act::rotateBy(hammerSeconds, hammerSwing))));
    }
}

std::pair<float, float> GirderMode::gapOf(const ScrolledRow& pair) const {
    // The right girder comes first, whatever its tag once it has scored.
    const float right = pair.node->children().front()->x();
    return {right - look.gap, right};
}

// Each frame

void GirderMode::scrollBoard() {
    // Refills before moving, so a pair retired below is replaced on the next call.
    CreateZhuzi();
    girders.shift(-scrollSpeed);
    girders.retire([this](const ScrolledRow& pair) { return pair.y() <= -winSize.height / 4; });
    sky->shift({0, -scrollSpeed});
    if (sky->y() <= -winSize.height)
        sky->setY(0);
    if (ground->y() > -ground->height())
        ground->shift({0, -scrollSpeed});
    else
        ground->setY(-ground->height() / 2);
}

bool GirderMode::Score() {
    const Rect body = ball_->worldBox();
    for (ScrolledRow& pair : girders.rows) {
        // A pass counts once the ball's position is above the middle of the girder. It is checked
        // before the touch test, so one call can both score and crash.
        if (!pair.passed && ball_->y() > pair.y() + look.girder.height / 2) {
            girders.pass(pair);
            pair.node->child(rightTag)->setTag(passedTag);
            scoreAt(body.centre());
            musicManager->coinSound();
            scoreLabel->run(pop::score());
            // Runs while girders.rows is being walked, so an override must not add or remove
            // pairs.
            onPassed(pair);
        }
        for (const Node* girder : pair.node->children())
            if (girder->tag() != hammerTag && girder->worldBox().intersects(body)) {
                crash();
                return false;
            }
    }
    if (look.hammers && hammerHits()) {
        crash();
        return false;
    }
    return true;
}

bool GirderMode::hammerHits() const {
    const Vec2 ball = ball_->worldBox().centre();
    // Ball and head are compared as upright squares, whatever the angle of the swing. The ball's
    // half side is 0.4 of its unscaled width; the 0.8 is fixed here and does not follow ballScale.
    const float reach = ball_->size().width * 0.8f * 0.5f;
    const float half = headSide / 2;
    for (const ScrolledRow& pair : girders.rows)
        for (const Node* hammer : pair.node->children())
            if (hammer->tag() == hammerTag) {
                const Vec2 head = hammer->child(hammerPartTag)->toWorld({});
                if (ball.x + reach >= head.x - half && ball.x - reach <= head.x + half &&
                    ball.y + reach >= head.y - half && ball.y - reach <= head.y + half)
                    return true;
            }
    return false;
}

// The loss

void GirderMode::crash() {
    halt();
    onLoss(Loss::crash);
    // A ball lost at the bottom edge, at half its height or lower, gets neither flash nor shake.
    if (ball_->y() > ball_->size().height / 2) {
        flashWhite(*this);
        CameraShockBig(crashShake);
    }
    schedule("fall", 0, [this] { HoresDie(); });
}

void GirderMode::landed(float delay) {
    // Ends the calls to HoresDie first, so that it cannot call landed again and settle the loss
    // twice.
    unschedule("fall");
    scheduleOnce("settle", delay, [this] {
        settleLoss(Loss::crash);
        if (reliveOffered)
            scheduleOnce("clear", 0.15f, [this] { clearForContinue(); });
    });
}

void GirderMode::shiftScenery(float dy) {
    // The ball is left where it is; a caller that wants it to move along has to shift it too.
    sky->shift({0, dy});
    ground->shift({0, dy});
    girders.shift(dy);
}

void GirderMode::removeGirders() {
    // With no last pair to measure from, the next scrollBoard starts again at firstShare and adds
    // pairs up to look.pairs.
    girders.clear();
}

void GirderMode::funcOK() {
    ActionMode::funcOK();
    // No tap is taken until the ball is back.
    setTouchEnabled(false);
    addReliveAct(*this, 10, ball_->position(), reliveGlowScale);
    roleOut(*ball_, ballScale, [this] {
        // The bob waits for roleOut to call back, so the two do not run on the ball together.
        // onBack comes last and finds touches switched on.
        bob(bobSeconds);
        setTouchEnabled(true);
        onBack();
    });
}

int GirderMode::earnedDiamonds() const {
    // The formula gives at least one, also to a sub-mode with no reward row.
    return std::max(ActionMode::earnedDiamonds(), 1);
}

} // namespace nivaro
