/*
 * Runs a reflex game in which a ball keeps landing on the lowest sector of a ring and scores when
 * the colours match. A tap steps `bottomIndex`, a jump picks `ballColorIndex`; both count from 1
 * into the same `colors`, and checkIsFail() compares them at each landing. The first tap calls
 * drop(), and from then on the action sequence of one jump ends in roleMove(), which starts the
 * next. A mismatch breaks this chain and sets `failed`, until funcOK() brings the ball back and
 * drops it again.
 */
#include "game/modes/action/match/Mode82.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/GameText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nivaro {
namespace {

constexpr const char* bannerPicture = "image/ModeSpinny82/spinBanner.png";
constexpr float ballScale = 0.55f;
// isTurning() looks for this tag on the ring, so the turn has to run under it.
constexpr int turnTag = 101;
constexpr int sectorTag = 100;
// Also sets the wait before the ball is put back: 0.5 + 0.15 = 0.65 s after the miss.
constexpr float blinkSeconds = 0.5f;
constexpr int blinks = 5;
/// From the offer of a continue to the ball's return to the middle, out of sight.
constexpr float ballBackDelay = 0.15f;
/// After a continue: the ball pops back, then the taps are the player's, then it drops.
constexpr float popSeconds = 0.25f;
constexpr float waitBeforeDrop = 0.5f;

constexpr Color red{255, 0, 0};
constexpr Color magenta{255, 0, 255};
constexpr Color blue{0, 139, 255};
constexpr Color cyan{0, 255, 255};
constexpr Color green{0, 255, 0};
constexpr Color yellow{255, 255, 0};
constexpr Color orange{255, 125, 0};

} // namespace

void Mode82::initBaseModeStruct() {
    constexpr std::array boards{"com.quillmere.NV4_Mode82_1", "com.quillmere.NV4_Mode82_2",
                                "com.quillmere.NV4_Mode82_3"};
    scoreBoardId = forSubMode(boards);
    constexpr std::array<Variant, 3> variants{{
        {5, 1.0f, 1.0f, 30, 0.5f, 1.2f, -0.07f, 0.1f, 0.88},
        {6, 0.9f, 0.9f, 22, 0.45f, 1.0f, -0.05f, 0.08f, 0.9},
        {7, 0.8f, 0.8f, 18, 0.4f, 1.1f, -0.04f, 0.08f, 0.95},
    }};
    variant = forSubMode(variants);
    sectorCount = variant.sectors;
    const std::array<std::vector<Color>, 3> sets{{
        {red, magenta, blue, green, yellow},
        {red, magenta, blue, green, yellow, orange},
        {red, magenta, blue, cyan, green, yellow, orange},
    }};
    // The sets are ordered by size: five sectors take index 0, seven take index 2. The count has
    // to stay within 5 to 7.
    colors = sets[static_cast<std::size_t>(sectorCount - 5)];
    // The ball plays on by itself after a continue, and the taps are the player's once it is back.
    playsOnAfterContinue = popSeconds;
}

void Mode82::buildBoard() {
    const Size banner = Sprite(bannerPicture).size();
    // `widthScale` equals the banner's own scale in each variant, so `extraWidth` is what parts
    // neighbouring banners.
    sectorSize = {banner.width * variant.widthScale + variant.extraWidth, banner.height * variant.heightShare};
    centre = winSize.centre();
    board = &add<Node>({});
    board->setSize(winSize);
    spinner = &board->add<Node>({.at = centre});
    const float step = 360.0f / static_cast<float>(sectorCount);
    // Distance from the centre of a regular polygon to the middle of a side. With five sectors the
    // step is 72 degrees, and tan(54°) puts the sides about 1.376 half-widths out; the long factor
    // turns degrees into radians.
    apothem = std::tan((90 - step * 0.5f) * 0.017453292f) * (sectorSize.width * 0.5f);
    sectorHeight = sectorSize.height;
    for (int i = 0; i < sectorCount; ++i)
        createSuqare(colors[static_cast<std::size_t>(i)], static_cast<float>(i) * step, apothem, sectorTag + i);
    ball = &board->add<Sprite>({.at = centre, .scale = ballScale, .color = colors[0]}, "image/universal/ball63.png");
    // The ball stops when its lower edge meets the inner face of the sector, hence the sector's
    // height and half the scaled ball come off.
    dropDistance = apothem - sectorHeight - ball->height() * ballScale * 0.5f;

    const float hintY = winSize.height == 1024 ? 170 : 220;
    showWrittenHint({winSize.width / 2, hintY});
    addTitleText(*helpFinger, {.at = helpFinger->size().centre(), .tag = 101}, {"Tap To Rotate To Right Color", 28},
                 {"点击跳转到正确的颜色", 32});
}

// The holder sits in the middle of the ring and the frame hangs `offset` below it, so rotating the
// holder swings the frame to its place. The first sector has no rotation and starts at the bottom,
// in step with `bottomIndex` 1.
void Mode82::createSuqare(Color colour, float rotation, float offset, int tag) {
    auto& holder = spinner->add<Node>({.tag = sectorTag, .rotation = -rotation});
    auto& frame = holder.add<Node>({.at = {0, -offset}, .anchor = anchor::bottom, .tag = tag});
    frame.setSize(sectorSize);
    banners.push_back(&frame.add<Sprite>(
        {.at = {sectorSize.width * 0.5f, 0}, .tag = tag, .scale = variant.bannerScale, .color = colour},
        bannerPicture));
}

bool Mode82::isTurning() const {
    return spinner->hasAction(turnTag);
}

bool Mode82::onTouchBegan(const Touch&) {
    if (!started) {
        musicManager->autoPlayMusic();
        gameRunCount();
        start();
        // Only from the next frame on do taps turn the ring.
        scheduleOnce("gameStart", 0, [this] { running = true; });
        helpFinger->dismiss();
        drop();
    }
    // The first tap ends here, since `running` is still false. A tap in mid-turn is dropped, not
    // queued, so ring and index move one sector at a time.
    if (!running || failed || isTurning())
        return true;
    const float step = 360.0f / static_cast<float>(sectorCount);
    // The index changes ahead of the rotation, so a ball that lands in mid-turn is judged by the
    // sector coming in.
    spinner->run(act::sequence([this] { setCurSquareIndex(); }, act::sineInOut(act::rotateBy(variant.turnTime, -step))),
                 turnTag);
    return true;
}

// With five sectors the bottom runs 1, 5, 4, 3, 2 and back to 1.
void Mode82::setCurSquareIndex() {
    bottomIndex = bottomIndex == 1 ? sectorCount : bottomIndex - 1;
}

// The fall alone, without a rise: in the first variant 1.2 * 0.5 - 0.07 = 0.53 s.
void Mode82::drop() {
    const float dropTime = variant.jumpTime * 0.5f + variant.dropTweak;
    ball->run(act::sequence(
        act::sineInOut(act::moveBy(dropTime, {0, -dropDistance})), [this] { checkIsFail(); }, [this] { roleMove(); }));
}

void Mode82::roleMove() {
    if (failed)
        return;
    int next = randomInt(1, sectorCount);
    // The colour has to change with each jump. With five sectors, drawing 2 again gives 3, while
    // drawing 5 again draws anew below 5.
    if (next == ballColorIndex)
        next = next == sectorCount ? randomInt(1, sectorCount - 1) : next + 1;
    ballColorIndex = next;
    ball->setColor(colors[static_cast<std::size_t>(next - 1)]);
    ball->run(act::sequence(
        act::jumpBy(variant.jumpTime, {0, 0}, dropDistance, 1), [this] { checkIsFail(); }, [this] { roleMove(); }));
}

void Mode82::checkIsFail() {
    if (bottomIndex == ballColorIndex) {
        musicManager->autoPlayMusic();
        scoreAt(ball->worldBox().centre());
        return;
    }
    // This runs inside the ball's own sequence; stopping it keeps the roleMove() that follows from
    // starting another jump.
    ball->stopAllActions();
    failed = true;
    CameraShockBig(2.5f);
    banners[static_cast<std::size_t>(bottomIndex - 1)]->run(act::blink(blinkSeconds, blinks));
    lose(Loss::wrongTap, blinkSeconds);
    scheduleOnce("ballBack", blinkSeconds + ballBackDelay, [this] {
        // Without an offer to continue, the ball stays where it failed.
        if (!reliveOffered)
            return;
        ball->setPosition(centre);
        ball->setVisible(false);
    });
}

// `failed` is lifted only after the pop, and the drop follows 0.5 s later, which leaves time to
// turn the ring to the ball's colour.
void Mode82::funcOK() {
    ActionMode::funcOK();
    addReliveAct(*this, 10, ball->worldBox().centre(), 0.5f);
    musicManager->reliveSound(4);
    ball->setScale(0);
    ball->setVisible(true);
    // The ball keeps the colour it failed with, and the ring stays where it is.
    ball->run(act::sequence(
        act::scaleTo(0.15f, ballScale + 0.2f), act::scaleTo(0.1f, ballScale), [this] { failed = false; },
        act::delay(waitBeforeDrop), [this] { drop(); }));
}

int Mode82::earnedDiamonds() const {
    // A score of 10 at 0.88 gives 8; a score of 0 still earns 1.
    return std::clamp(static_cast<int>(score * variant.diamondsFactor), 1, 100);
}

Move Mode82::steer(bool well) const {
    if (!isTouchEnabled() || failed)
        return {};
    if (!started)
        return well ? Move{{winSize.at({0.5f, 0.3f})}} : Move{};
    // A good move needs a mismatch to mend, a bad one a match to spoil; otherwise there is no tap
    // to make.
    if (!running || isTurning() || (bottomIndex == ballColorIndex) == well)
        return {};
    return Move{{winSize.at({0.5f, 0.3f})}};
}

} // namespace nivaro
