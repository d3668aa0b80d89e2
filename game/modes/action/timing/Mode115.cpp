/*
 * Runs a jump on two growing legs as a chain of timed actions, each step starting the next from
 * its closing callback. A touch starts legGrown; the release, or legs as wide as the window, goes
 * through endHold, roleActA and roleActB to roleFuncC, which begins the drop. playStep watches
 * that drop from outside the chain and turns it into a landing, a cut or a loss. After a landing
 * the two stones are drawn together, become the blocks underfoot and a new pair is made. The flags
 * `ready`, `holding`, `dropping` and `lost` tell which stage is on, and later steps rely on them.
 */
#include "game/modes/action/timing/Mode115.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/action/boards/PerfectLabel.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/shell/Fonts.h"

namespace nivaro {
namespace {

// A leg's length is its vertical scale times this height, so scale 1 is a leg of 30 points.
constexpr Size legSize{7, 30};
constexpr float stoneHeight = 26;
constexpr Size blockSize{60, stoneHeight};
/// Points a frame that the legs grow while the finger is down.
constexpr float growth = 0.14f * legSize.height;
/// Points a second of the drop and of the rise back home.
constexpr float dropSpeed = 2000;
// Tags by which a running action is found again: a landing stops the drop halfway, and lifting the
// finger stops the fade of sub-mode 3.
constexpr int dropTag = 110, fadeTag = 1010;
constexpr float stoneRise = 0.15f;
constexpr Vec2 topRight{1, 1}, topLeft{0, 1};

/// The corner at which a colour panel stands so that the point of it at `anchor` lies at `at`; it turns and scales
/// about that point.
Place placedBy(Vec2 at, Vec2 anchor, Size size) {
    // The left leg, 7 by 30 and hung by its top right corner at (-3, 0), gets its corner at (-10,
    // -30).
    return {.at = at - size.at(anchor), .anchor = anchor};
}

} // namespace

// The rule of a landing

float LegLanding::corrected(float tip, float inner, float width) {
    // The shift is the full 8 points however small the miss. With the inner edge at 100 and a
    // width of 30, a tip at 65 lands at 73 and one at 105 lands at 97, while 61 and 109 are too
    // far off and stay as they are. Stones are at least 30 wide, so the shift can't carry a tip
    // past the opposite edge.
    const float outer = inner - width;
    if (tip < outer && outer - tip <= correction)
        return tip + correction;
    if (tip > inner && tip - inner <= correction)
        return tip - correction;
    return tip;
}

LegLanding::Outcome LegLanding::outcome(float tip, float inner, float width) {
    // Smaller numbers lie further left, so a tip beyond the inner edge hangs over the gap and one
    // below the outer edge sticks out past the stone. A tip exactly on an edge stands.
    const float landed = corrected(tip, inner, width);
    return landed > inner ? Outcome::falls : landed < inner - width ? Outcome::cut : Outcome::stands;
}

float Mode115::legLength() const {
    return legs[0]->scaleY() * legSize.height;
}

float Mode115::stoneInner() const {
    return stones[0]->x() + width;
}

// Building

void Mode115::buildBoard() {
    playsOnAfterContinue = 0.0f;
    home = {winSize.width / 2, 0.1f * winSize.width + 30 + winSize.height / 2};
    // Only a seed: sub-mode 2 narrows it before its first use, so a window 640 wide starts with
    // 256.5, not 270.
    shrinkingWidth = (winSize.width - 100) / 2;
    field = &add<Node>();
    createRole();
    // The first pair stands at once and leaves `ready` true, so the very first touch can grow the
    // legs. It needs `home`, `shrinkingWidth` and `field` from the lines above.
    createDownStone(false);
    helpFinger = &addFingerHint(*this, {.at = {winSize.width / 2, winSize.height / 2 + 220}, .z = 9},
                                {{{"Hold To Stretch Your Legs", 30}, {"按住伸腿 松手劈腿", 34}, {}}}, fonts::title());
    keepBelowHelp(*helpFinger);
    perfectLabel = &addPerfectLabel(*this, {.z = 8});
    whileUnderWay(&Mode115::playStep);
}

void Mode115::createRole() {
    roleColor = getColorRandom(-1);
    role = &field->add<Node>({.at = home});
    legs = {&role->add<ColorLayer>(placedBy({-3, 0}, topRight, legSize), roleColor, legSize),
            &role->add<ColorLayer>(placedBy({3, 0}, topLeft, legSize), roleColor, legSize)};
    body = &role->add<Sprite>({.at = {0, 16}, .tag = 110, .color = roleColor}, "image/universal/ball67.png");
    // The feet are one unscaled leg below the ball. The blocks meet them with their top inner
    // corners, 2 points either side of the middle.
    const Vec2 feet = home - Vec2{0, legSize.height};
    blocks = {&field->add<ColorLayer>(placedBy(feet - Vec2{2, 0}, topRight, blockSize), colors::black, blockSize),
              &field->add<ColorLayer>(placedBy(feet + Vec2{2, 0}, topLeft, blockSize), colors::black, blockSize)};
}

void Mode115::createDownStone(bool animate) {
    // The tops of the stones stay at least 200 below the resting ball, which leaves room for the
    // drop.
    const float top = static_cast<float>(randomInt(180, static_cast<int>(home.y) - 200));
    switch (modeID) {
    case 2:
        width = shrinkingWidth = narrowedWidth(shrinkingWidth);
        break;
    case 4:
        width = 30;
        break;
    default:
        width = static_cast<float>(randomInt(30, 70));
        break;
    }
    // At the widest gap the stones reach about 10 points past the sides of the window. In sub-mode
    // 2 the first upper bound is 0.05 of the window's width plus 115, so it stays above the lower
    // bound of 106.
    const float gap = static_cast<float>(randomInt(106, static_cast<int>(winSize.width - 2 * width + 20)));
    stones = {&addStone(true, top, width, gap), &addStone(false, top, width, gap)};
    if (!animate) {
        ready = true;
        return;
    }
    for (ColorLayer* stone : stones) {
        // The final place is read before the stone is put below the window, since the rise has to
        // end there.
        const Vec2 place = stone->position();
        stone->setY(-200 - stoneHeight);
        stone->run(act::sequence(act::moveTo(stoneRise, place), [this, stone] {
            // Both rises take the same time, so the second stone's arrival opens the board for the
            // next touch.
            if (stone == stones[1])
                ready = true;
        }));
    }
}

ColorLayer& Mode115::addStone(bool left, float top, float stoneWidth, float gap) {
    const Size size{stoneWidth, stoneHeight};
    const Vec2 edge{winSize.width / 2 + (left ? -gap / 2 : gap / 2), top};
    auto& stone = field->add<ColorLayer>(placedBy(edge, left ? topRight : topLeft, size), colors::black, size);
    constexpr Size markSize{20, 8};
    // The mark is 20 wide and centred on the stone, which matches the 10 points either way that
    // isPerfect allows.
    stone.add<ColorLayer>(placedBy({stoneWidth / 2, stoneHeight}, {0.5f, 1}, markSize), colors::red, markSize);
    return stone;
}

// Holding

bool Mode115::onTouchBegan(const Touch&) {
    // The touch that starts the round is not used up by that; it goes on to grow the legs.
    if (!started) {
        start();
        fadeFingerHint(*helpFinger);
    }
    if (!ready || lost)
        return true;
    // Closed until the next pair is in place or a continue puts the ball back, so further touches
    // during the jump do nothing.
    ready = false;
    if (holding)
        return true;
    holding = true;
    if (modeID == 3)
        for (Node* part : {body, static_cast<Node*>(legs[0]), static_cast<Node*>(legs[1])})
            part->run(act::fadeTo(0.3f, 0), fadeTag);
    schedule(&Mode115::legGrown);
    schedule(&Mode115::StickGrowSound, 0.08f);
    return true;
}

void Mode115::onTouchEnded(const Touch&) {
    // When the legs grew to the window's width, the hold has already ended and lifting the finger
    // must not start a second jump.
    if (lost || !holding)
        return;
    if (modeID == 3)
        for (Node* part : {body, static_cast<Node*>(legs[0]), static_cast<Node*>(legs[1])}) {
            // The fade may still be running after a short hold and would go on hiding the part
            // after its opacity is restored.
            part->stopAction(fadeTag);
            part->setOpacity(255);
        }
    endHold();
}

void Mode115::endHold() {
    holding = false;
    unschedule(&Mode115::legGrown);
    unschedule(&Mode115::StickGrowSound);
    roleActA();
}

void Mode115::legGrown() {
    for (ColorLayer* leg : legs)
        leg->setScaleY(leg->scaleY() + growth / legSize.height);
    updateRoleNodePositionByLeg();
    // In a window 640 wide this ends the hold at a leg of 320 or more, which is 70 frames of 4.2
    // points on top of the first 30.
    if (holding && 2 * legLength() >= winSize.width)
        endHold();
}

void Mode115::StickGrowSound() {
    musicManager->playEffect("music/musicOther/stickUp.wav");
}

void Mode115::updateRoleNodePositionByLeg() {
    // The feet stay on the blocks.
    const float length = legLength();
    // Legs of 72 points lift the ball by 42, so the feet stay 30 below `home`.
    role->setY(length <= legSize.height ? home.y : home.y + length - legSize.height);
}

// The jump

void Mode115::roleActA() {
    // The three moves add up to zero, so the legs open at the height from which the ball hopped.
    // The blocks dip along with the first move and are hidden after 0.3 seconds, before the legs
    // open at 0.45.
    role->run(act::sequence(act::moveBy(0.15f, {0, -40}), act::moveBy(0.15f, {0, 120}), act::moveBy(0.15f, {0, -80}),
                            [this] { roleActB(); }));
    for (ColorLayer* block : blocks)
        block->run(act::sequence(act::moveBy(0.15f, {0, -40}), act::moveBy(0.15f, {0, 40}), act::hide()));
}

void Mode115::roleActB() {
    // The legs hang from their top inner corners, so opposite turns swing them outwards until they
    // lie flat. Both turns take equally long, and one callback is enough to go on.
    legs[0]->run(act::rotateBy(0.15f, 90));
    legs[1]->run(act::sequence(act::rotateBy(0.15f, -90), [this] { roleFuncC(); }));
}

// Starts the drop and, for a near miss, changes the legs' length on the way down. The landing
// itself is left to playStep, which measures the legs as they are when they arrive.
void Mode115::roleFuncC() {
    const float length = legLength();
    const float tip = home.x - 3 - length;
    const float inner = stoneInner();
    const float stoneTop = stones[0]->y() + stoneHeight;
    const float landed = LegLanding::corrected(tip, inner, width);
    if (landed != tip)
        for (ColorLayer* leg : legs)
            leg->run(
                act::scaleTo((role->y() - stoneTop) / (dropSpeed + 10), 1, (length + tip - landed) / legSize.height));
    // The way leads to 200 below the window. Its callback runs only if no landing has stopped the
    // drop, which is what makes it a loss.
    const float drop = role->y() + 200;
    role->run(act::sequence(act::moveBy(drop / dropSpeed, {0, -drop}), [this] { lost = true; }), dropTag);
    dropping = true;
}

void Mode115::playStep() {
    if (lost) {
        CameraShockBig(2.5f);
        return lose(Loss::fall, 0.5f);
    }
    if (!dropping)
        return;
    const float tip = home.x - 3 - legLength();
    const float stoneTop = stones[0]->y() + stoneHeight;
    // Tips over the gap are let through at any height, and the drop's own end then reports the
    // loss. Other tips wait until the ball is level with the stones.
    if (tip > stoneInner() || role->y() > stoneTop)
        return;
    dropping = false;
    role->stopAction(dropTag);
    // At 2000 points a second a frame covers about 33 at 60 frames a second, so the ball may
    // already be below the top and is lifted back onto it.
    role->setY(stoneTop);
    if (tip < stoneInner() - width)
        cutLegs(tip);
    else
        landOn(tip);
}

void Mode115::landOn(float tip) {
    const Vec2 at = field->toWorld(role->position());
    if (LegLanding::isPerfect(tip, stoneInner(), width)) {
        musicManager->perfectScoreSound();
        popPerfect(*perfectLabel, {winSize.width / 2, 0.75f * winSize.height});
        scoreAt(at, 2);
    } else {
        musicManager->getScoreSound();
        scoreAt(at);
    }
    roleActC_2();
}

void Mode115::cutLegs(float tip) {
    const float outer = stoneInner() - width;
    // The legs are shortened to end at the stones' outer edges. With the edge at 100 and the tip
    // at 80, a loose piece 20 wide falls off at either side.
    for (ColorLayer* leg : legs)
        leg->setScaleY((home.x - 3 - outer) / legSize.height);
    const Size size{outer - tip, stoneHeight};
    const float top = stones[0]->y() + stoneHeight;
    const float rightOuter = stones[1]->x() + width;
    for (const auto& [at, anchor] : {std::pair{Vec2{outer, top}, Vec2{1, 0.5f}}, {Vec2{rightOuter, top}, {0, 0.5f}}}) {
        auto& piece = field->add<ColorLayer>(placedBy(at, anchor, size), roleColor, size);
        // The right piece comes second and is the one hung by its left side. It alone sets `lost`,
        // and playStep reports the loss on a later step.
        const bool last = anchor.x == 0;
        piece.run(act::sequence(
            act::spawn(act::moveBy(0.2f, {0, -100}), act::fadeTo(0.2f, 0)),
            [this, last] {
                if (last)
                    lost = true;
            },
            act::removeSelf()));
    }
}

// Settling on the stones

void Mode115::roleActC_2() {
    // Stones and ball dip with the same distances and times, so the legs don't part from the
    // stones.
    for (ColorLayer* stone : stones)
        stone->run(act::sequence(act::moveBy(0.08f, {0, -25}), act::moveBy(0.06f, {0, 25})));
    role->run(act::sequence(act::moveBy(0.08f, {0, -25}), act::moveBy(0.06f, {0, 25}), [this] { roleActD(); }));
}

void Mode115::roleActD() {
    // Half the gap at 800 points a second: a gap of 400 closes in 0.25 seconds. The stones stop 4
    // points apart, and the legs shrink meanwhile to a fifth of their resting size.
    const float seconds = (home.x - stoneInner()) / 800;
    stones[0]->run(act::moveTo(seconds, {home.x - 2 - width, stones[0]->y()}));
    stones[1]->run(act::moveTo(seconds, {home.x + 2, stones[1]->y()}));
    legs[0]->run(act::scaleTo(seconds, 0.2f));
    legs[1]->run(act::sequence(act::scaleTo(seconds, 0.2f), [this] { roleActE(); }));
}

void Mode115::roleActE() {
    const float rise = home.y - role->y();
    for (ColorLayer* block : blocks)
        block->remove();
    // The pair changes its role without being rebuilt. `stones` is then empty until
    // createDownStone fills it, so stoneInner must not be called during the rise.
    blocks = stones;
    stones = {};
    schedule(&Mode115::updateUpStonePosition);
    legs[0]->run(act::rotateBy(0.05f, -90));
    legs[1]->run(act::rotateBy(0.05f, 90));
    for (ColorLayer* leg : legs)
        leg->run(act::scaleTo(rise / dropSpeed, 1));
    role->run(act::sequence(act::moveBy(rise / dropSpeed, {0, rise}), [this] {
        // The following is stopped first, then the blocks are set to their exact resting height,
        // so no error from the last frame is carried into the next jump.
        unschedule(&Mode115::updateUpStonePosition);
        for (ColorLayer* block : blocks)
            block->setY(home.y - legSize.height - stoneHeight);
        createDownStone(true);
    }));
}

void Mode115::updateUpStonePosition() {
    for (ColorLayer* block : blocks)
        block->setY(role->y() - legLength() - stoneHeight);
}

// The loss and the continue

void Mode115::onHalt() {
    shieldTouches(true);
}

Node* Mode115::prepareResume() {
    addReliveAct(*this, 10, toLocal(field->toWorld(role->position())), 0.4f);
    musicManager->reliveSound(4);
    shieldTouches(false);
    // Cleared before play goes on, or playStep would report the same loss again.
    lost = false;
    if (role->y() < 0) {
        // It fell through the gap: back home, before the same stones.
        reliveRestPosition();
        // The touch that began the failed jump cleared this, and no new pair is made here that
        // would set it again.
        ready = true;
    } else {
        // The legs were cut on the stones: it settles there without a point.
        roleActD();
    }
    return role;
}

void Mode115::reliveRestPosition() {
    // Movements left from the jump are stopped before the ball and legs are reset, or they would
    // pull them away again. The legs were flat and stretched, and must hang at their first length.
    role->stopAllActions();
    role->setPosition(home);
    for (ColorLayer* leg : legs) {
        leg->stopAllActions();
        leg->setRotation(0);
        leg->setScale(1);
    }
    const Vec2 feet = home - Vec2{0, legSize.height};
    blocks[0]->setPosition(feet - Vec2{2 + blockSize.width, blockSize.height});
    blocks[1]->setPosition(feet + Vec2{2, -blockSize.height});
    for (ColorLayer* block : blocks) {
        block->stopAllActions();
        // The hop hid the blocks at its end.
        block->setVisible(true);
    }
}

int Mode115::earnedDiamonds() const {
    return scoreShare(score, modeID <= 2 ? 0.3 : 0.5, 300);
}

Move Mode115::moveOnBoard() const {
    if (!isTouchEnabled())
        return {};
    if (ready && !holding)
        return {.points = {winSize.centre()}, .holds = true};
    if (!holding)
        return {};
    // Lets go when the legs, which grow until the finger has lifted, will reach the middle of the left stone.
    const float wanted = home.x - 3 - (stoneInner() - width / 2);
    // Three frames of growth are 12.6 points, so for a wanted length of 150 it lets go from 137.4
    // on.
    return legLength() + 3 * growth >= wanted ? Move{.points = {winSize.centre()}, .slides = true} : Move{};
}

} // namespace nivaro
