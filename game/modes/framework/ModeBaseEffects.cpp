// The effects and hints that all games show in the same way.

#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/draw/FrameCache.h"
#include "game/audio/MusicManager.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/framework/Cloud.h"
#include "game/modes/framework/ModeBase.h"
#include "game/shell/FrameAction.h"
#include "game/shell/Shake.h"

#include <fmt/core.h>

namespace nivaro {
namespace {

// The tag of a hint whose place names none; `createStartTipAni` falls back on it.
constexpr int startHintTag = 1001;
// Marks the finger that `fengerStartAct` pops up, so that `fengerAct` can find it among the
// target's children and replace it.
constexpr int targetFingerTag = 110;
constexpr const char* fingerFrames = "bangzhu_";
/// The empty side of its picture.
constexpr float fingerMargin = 12;

} // namespace

void ModeBase::CameraShockBig(float strength) {
    run(cameraShock(strength));
}

// The glow plays once and takes itself off its parent, so the caller gets nothing to keep or
// remove.
void ModeBase::addReliveAct(Node& parent, int z, Vec2 position, float scale) {
    auto& glow =
        parent.add<Armature>({.at = position, .z = z, .scale = scale, .color = Color{255, 198, 0}}, "fuhuoguang");
    glow.play(0);
    glow.removeOnComplete();
}

// Opacity, scale and visibility are all reset first, because the hero may have been faded, shrunk
// or hidden when it was lost. It then overshoots by 0.2 before it settles: for `size` 1 it grows
// to 1.2 in 0.15 s and shrinks to 1 in 0.1 s. With the default delay `done` runs after 0.35 s; it
// may be empty.
void ModeBase::roleOut(Node& role, float size, std::function<void()> done, float delay) {
    musicManager->reliveSound(4);
    role.setOpacity(255);
    role.setScale(0);
    role.setVisible(true);
    role.run(act::sequence(act::delay(delay), act::scaleTo(0.15f, size + 0.2f), act::scaleTo(0.1f, size),
                           done ? Action(std::move(done)) : Action()));
}

// Two of the three shapes burst together and a random one stays out, so bursts differ from each
// other. The kind only picks the file: "xyx_siwangsanjiao1.plist" for kind 1,
// "xyx_siwangsanjiao2.plist" for any other. The colour's own alpha is replaced by 255, so a burst
// from a faded body still starts opaque.
void ModeBase::monsterDieFunc(Node& parent, Vec2 position, int z, Color color, int kind) {
    constexpr std::array shapes{"xyx_siwangfangxing", "xyx_siwangsanjiao", "xyx_siwangwubian"};
    const char* leftOut = randomItem(shapes);
    for (const char* shape : shapes)
        if (shape != leftOut)
            parent.add<ParticleSystem>({.at = position, .z = z, .scale = 1.25f},
                                       fmt::format("{}{}.plist", shape, kind == 1 ? 1 : 2),
                                       ParticleOptions{.color = color.withAlpha(255)});
}

Color ModeBase::getColorRandom(int number) {
    constexpr std::array<Color, 4> brights{{{255, 41, 77}, {255, 112, 0}, {0, 203, 31}, {6, 124, 255}}};
    // Drawn before `number` is looked at, so a call for a fixed colour uses up a random draw too.
    const Color drawn = randomItem(brights);
    if (number == -1)
        return drawn;
    // Colour 3 is `brights[2]`, the green. A number outside 1 to 4, such as 0 or 5, gives the
    // first colour instead of reading past the array.
    return brights[number >= 1 && number <= std::ssize(brights) ? number - 1 : 0];
}

void ModeBase::createCloud() {
    if (ModeBaseData::GetInstance().getCurGameBg() == "scene0.png")
        addClouds(-1, 60);
}

// All four clouds share one randomly drawn kind. They climb the window in quarters of its height
// and alternate between 35% and 65% of its width: cloud 3 stands at 0.65 of the width and 0.75 of
// the height, plus 1.2 times its own height.
void ModeBase::addClouds(int z, int opacity) {
    const int kind = getRandomNumber(0, Cloud::kinds);
    for (int i = 0; i < 4; ++i) {
        auto& cloud = add<Cloud>({.z = z, .opacity = opacity}, kind);
        cloud.setPosition({winSize.width * (0.35 + 0.3 * (i % 2)), i * winSize.height * 0.25 + 1.2 * cloud.height()});
    }
}

// Fills `fingerHint` first and `tipHint` second, so which handle a hint lands in depends on what
// is already up. Callers must expect null while both are taken.
FrameAction* ModeBase::createStartTipAni(Node& parent, const Place& place) {
    if (fingerHint && tipHint)
        return nullptr;
    frameCache().addSheet("image/spriteFrame/helpFingers.plist");
    auto& hint = parent.add<FrameAction>(place);
    // The anchor lies a quarter in from the left, so most of the unrotated picture reaches to the
    // right of the place. Flipping the horizontal scale further down turns it to the left about
    // that same point.
    hint.setAnchor({0.25f, 0.75f});
    hint.setTag(place.tag.value_or(startHintTag));
    hint.addFrameActor(fingerFrames, 2);
    hint.setDefaultAnimate(fingerFrames, 1);
    hint.playDefaultAnimate();
    hint.play(fingerFrames, 0.3f, true);
    // In a narrow last lane the right hand would leave the window, so there it is a left one.
    if (hint.worldBox().right() > winSize.width + fingerMargin)
        hint.setScale(-hint.scaleX(), hint.scaleY());
    (fingerHint ? tipHint : fingerHint) = hint;
    return &hint;
}

// The old finger goes first, which frees a handle; the result of `createStartTipAni` is used below
// without a test for null and relies on that. The finger starts at scale 0, overshoots by 0.3 and
// settles after 0.25 s, when `fengerAct` puts a lasting one in its place. The callback holds a
// reference to `target`, which has to live that long.
void ModeBase::fengerStartAct(Node& target, float rotation, float scale) {
    removeFingerHint();
    FrameAction* finger = createStartTipAni(
        target, {.at = target.size().centre(), .z = 1, .tag = targetFingerTag, .scale = 0, .rotation = rotation});
    finger->run(act::sequence(act::scaleTo(0.15f, scale + 0.3f), act::scaleTo(0.1f, scale),
                              [this, &target, rotation, scale] { fengerAct(target, rotation, scale); }));
}

// Builds the finger at its full scale from the start, so the test against the window's edge in
// `createStartTipAni` measures its real box, which it cannot do at scale 0. The new finger gets no
// tag here and so carries `startHintTag`; a later removal by `targetFingerTag` leaves it alone.
void ModeBase::fengerAct(Node& target, float rotation, float scale) {
    removeFingerHint();
    target.removeChild(targetFingerTag);
    createStartTipAni(target, {.at = target.size().centre(), .z = 1, .scale = scale, .rotation = rotation});
}

void ModeBase::removeFingerHint() {
    fingerHint.discard();
}

void ModeBase::removeTipHint() {
    tipHint.discard();
}

// In the left third of the window the marker flies right, elsewhere left, which keeps it on
// screen. In a window 750 wide, 200 flies right and 250 flies left.
void ModeBase::markNewBest(Vec2 position) {
    if (isNewBestDue())
        beyondBest(position, *this, position.x < winSize.width / 3);
}

// Does not ask whether a new best is due. A game that calls this directly has to check
// `isNewBestDue` itself.
void ModeBase::beyondBest(Vec2 position, Node& parent, bool toRight) {
    addNewBestMarker(parent, {.at = position}, act::moveBy(0.15f, {toRight ? 100 : -100, 120}));
}

// `target` is a position in `parent`, like `position`, and not an offset.
void ModeBase::beyondBestDiy(Vec2 position, Node& parent, Vec2 target, float rotation) {
    addNewBestMarker(parent, {.at = position, .rotation = rotation}, act::moveTo(0.15f, target));
}

// Both ways of showing the marker end here, so this one flag holds it to a single showing. Of
// `place` only the position and the rotation count; depth, scale and colour are fixed.
void ModeBase::addNewBestMarker(Node& parent, const Place& place, Action flight) {
    if (newBestShown)
        return;
    newBestShown = true;
    auto& marker = parent.add<Sprite>({.at = place.at,
                                       .z = 49,
                                       .name = "BEYOND",
                                       .scale = 0.00001f,
                                       .rotation = place.rotation,
                                       .color = Color{255, 133, 0}},
                                      "image/universal/best003.png");
    // The flight and the growth run together and the longer one counts: 0.2 + 0.1 + 0.8 + 0.3
    // makes 1.4 s until the marker removes itself.
    marker.run(act::sequence(act::spawn(std::move(flight), act::scaleTo(0.2f, 1.3f)), act::scaleTo(0.1f, 1),
                             act::delay(0.8f), act::fadeOut(0.3f), act::removeSelf()));
    // Kept so that `GameOverShow` can hide a marker that is still flying when the game ends.
    newBestMarker = marker;
}

} // namespace nivaro
