/*
 * Shows a theme's picture scaled to cover the window and gives repeating motions to the parts laid
 * on it. The constructor looks the picture up by theme id, notes it for unloading and makes it the
 * main sprite; without one, `pictureWidth()` is 0. The sliding motions measure their way against
 * that width when they are started, so the picture has to be there first. Parts noted by
 * `pushBack` can be shown and put back together.
 */
#include "game/themes/CAnimation.h"

#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "game/data/ItemTool.h"
#include "game/data/Records.h"
#include "game/themes/collectTool.h"

#include <algorithm>

namespace nivaro {
namespace {

/// Large enough for both window shapes.
constexpr Size themeSize{768, 1136};

// Each entry is one turn and its way back in `shackAni`, scaled by the strength: at 0.5 the first
// turns by 30 degrees.
constexpr struct {
    float degrees;
    float seconds;
} shivers[] = {{60, 0.2f}, {50, 0.15f}, {40, 0.1f}, {40, 0.05f}, {20, 0.025f}, {10, 0.0125f}};

// Ends with the strip's centre half its width beyond `span`: a strip 200 wide on a span of 768
// stops at x = 868, its left edge on the border. The other strip is held by a handle because it
// may be gone by then, which ends the cycle.
void callCircleCloud(Node& strip, Handle<Node> other, float seconds, float span) {
    strip.run(act::sequence(act::moveBy(seconds, {span - strip.x() + strip.width() / 2, 0}), [=, &strip] {
        if (!other)
            return;
        strip.setX(other->x() - other->width());
        callCircleCloud(strip, other, seconds, span);
    }));
}

} // namespace

CAnimation::CAnimation(int themeId) {
    setSize(themeSize);
    if (const std::string file = addPicUseByCollectId(themeId); !file.empty())
        Wbody(file);
}

std::string CAnimation::addPicUseByCollectId(int themeId) {
    const tagDataitem* item = ItemTool::getInstance().backgroundOf(themeId);
    if (!item)
        return {};
    addThemePicByAllName(item->picture);
    return item->picture;
}

// A 768 x 1136 picture in a 640 x 1136 window keeps scale 1 and loses its sides; a 640 x 960 one
// in a 768 x 1024 window gets 1.2, the larger of 1.2 and 1.07. An empty picture has no ratio and
// stays unscaled.
void CAnimation::Wbody(const std::string& file) {
    addMainSprite(file);
    const Size window = windowSize();
    const Size picture = mainPicture->size();
    if (picture.width <= 0)
        return;
    // A picture wider than the window is cropped rather than shrunk. It may still be too low: a photo framed in the
    // other window shape is.
    setScale(std::max({1.f, window.width / picture.width, window.height / picture.height}));
}

void CAnimation::addMainSprite(std::string_view file) {
    mainPicture = add<Sprite>({}, file);
}

void CAnimation::setScale(float x, float y) {
    if (mainPicture)
        mainPicture->setScale(x, y);
}

void CAnimation::addThemePicByAllName(const std::string& file) {
    collectTool::GetInstance().addCollectPicByAllName(file);
}

void CAnimation::addThemePicUse(const std::string& name, bool sheet) {
    collectTool::GetInstance().addCollectPics(name, sheet);
}

void CAnimation::removeArmatureFile(std::string_view file) {
    if (!file.empty())
        armatureCache().remove(file);
}

void CAnimation::startAnimation() {
    for (const MovingPart& part : movingParts)
        if (part.node) {
            part.node->stopAllActions();
            part.node->setVisible(true);
        }
}

// Reaches every direct child, whether or not `pushBack` has noted it, unlike the start and the
// reset.
void CAnimation::stopAnimation() {
    for (Node* part : children())
        part->stopAllActions();
}

// Restores positions alone; a turn or a change of scale stays as the motion left it.
void CAnimation::resetAnimation() {
    for (const MovingPart& part : movingParts)
        if (part.node)
            part.node->setPosition(part.home);
}

// One round ends where it began, so it can repeat without a jump. With a picture 768 wide and a
// cloud 200 wide at x = 300, it goes 568 out, is placed at -100 and comes 400 back in. If the way
// out takes 10 s, the way in takes 10 * 400 / 568, about 7 s. A cloud already past the right edge
// stays still, which also keeps the divisor positive.
void CAnimation::cloudMove(Node& cloud, float seconds) const {
    const float half = cloud.width() * cloud.scaleX() / 2;
    const float wayOut = pictureWidth() - cloud.x() + half;
    const float wayIn = cloud.x() + half;
    if (wayOut <= 0)
        return;
    cloud.run(act::forever(act::sequence(act::moveBy(seconds, {wayOut, 0}), act::place({-half, cloud.y()}),
                                         act::moveBy(seconds * wayIn / wayOut, {wayIn, 0}))));
}

void CAnimation::circleMove(Node& first, Node& second, float seconds) const {
    callCircleCloud(first, second, seconds, pictureWidth());
    callCircleCloud(second, first, seconds, pictureWidth());
}

// The first slide starts where the part stands and the later ones from `again`, so the first may
// be shorter. On a picture 768 wide, a part 100 wide at x = 400 and speed 50 covers 418 points in
// 8.4 s, then 868 from the left edge in 17.4 s. `speed` must not be 0.
void CAnimation::createMoveAni(Node& part, float speed, Return back) const {
    const float exit = pictureWidth() + part.width() / 2;
    const auto slideOutFrom = [=](Vec2 start) {
        return act::sequence(act::place(start), act::moveBy((exit - start.x) / speed, {exit - start.x, 0}));
    };
    const Vec2 again = back == Return::toStart ? part.position() : Vec2{-part.width() / 2, part.y()};
    part.run(act::sequence(slideOutFrom(part.position()), [=, &part] { part.run(act::forever(slideOutFrom(again))); }));
}

void CAnimation::createRotAni(Node& part, float seconds) {
    part.run(act::forever(act::rotateBy(seconds, 360)));
}

void CAnimation::createUpDownAni(Node& part, float seconds, Vec2 offset) {
    const float firstRest = randomReal(0.5f, 1.2f);
    const float secondRest = randomReal(0.2f, 0.6f);
    // Starts itself anew instead of using `act::forever`, so that both rests are drawn again for
    // each round.
    part.run(act::sequence(act::after(firstRest, act::sineIn(act::moveBy(seconds, offset))),
                           act::after(secondRest, act::sineOut(act::moveBy(seconds, -offset))),
                           [=, &part] { createUpDownAni(part, seconds, offset); }));
}

void CAnimation::createSwingAni(Node& part, float seconds, float degrees) {
    part.run(act::forever(act::thereAndBack(act::rotateBy(seconds, degrees))));
}

void CAnimation::createScaleAni(Node& part, float low, float high, float seconds) {
    // The first leg gets only its share of the time: from scale 1 between 0.8 and 1.2, it takes
    // half of `seconds`. A part already below `low` gets 0, as does a range that is empty or
    // reversed, which could not be divided by.
    const float share = high > low ? std::max(0.f, (part.scale() - low) / (high - low)) : 0;
    part.run(act::sequence(act::scaleTo(seconds * share, low), [=, &part] {
        part.run(act::forever(act::sequence(act::scaleTo(seconds, high), act::scaleTo(seconds, low))));
    }));
}

void CAnimation::shackAni(Node& part, float strength) {
    std::vector<Action> steps = act::listOf(act::delay(static_cast<float>(randomInt(1, 3))));
    for (const auto [degrees, seconds] : shivers)
        steps.push_back(act::thereAndBack(act::rotateBy(seconds, degrees * strength)));
    // Calling itself draws a new delay each time; a repeated sequence would keep the first one.
    steps.emplace_back([=, &part] { shackAni(part, strength); });
    part.run(act::sequence(std::move(steps)));
}

} // namespace nivaro
