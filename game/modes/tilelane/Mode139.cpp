/*
 * Runs a stepping board against rising lava. The first hit or miss of a life calls startLava,
 * which schedules updateLava; each frame that passes the lava's y through LavaRise::step and
 * compares the surface with half the window's height. The node's y is the only record of the
 * height, so moves run as actions on it feed into the next step. Once the line is passed, the
 * flooding flag blocks touches and fixes the speed until funcOK resets the life. Fire139 only
 * draws and rolls the waves.
 */
#include "game/modes/tilelane/Mode139.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/FrameCache.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/GestureHint.h"
#include "game/modes/framework/HelpPanel.h"
#include "game/shell/Fonts.h"

#include <algorithm>

namespace nivaro {
namespace {

/// The waves and the embers, in one picture so that they are drawn together.
constexpr const char* lavaSheet = "image/Mode139/lava.plist";
constexpr int lavaZ = 10;
constexpr int warningZ = 11;
constexpr int hintZ = 9;
constexpr int hintTextTag = 101;
constexpr int warningOpacity = 100;
constexpr float fadeSeconds = 0.5f;
/// Points a second at which the lava floods the window once it has passed the line.
constexpr float floodSpeed = 600;
/// The drop at the start of each life, and the way back down after a continue.
constexpr float startDrop = -170;
constexpr float startDropSeconds = 0.2f;
constexpr float backDownSeconds = 0.5f;
constexpr int backDownTag = 1;
constexpr int fadeTag = 2;
/// From the lava passing the line to the continue offer, and on to the result.
constexpr float offerDelay = 1;
constexpr float resultDelay = 1.5f;
constexpr const char* floodSound = "music/musicOther/MAGMA.mp3";

Action warningBreath() {
    return act::forever(act::sequence(act::fadeTo(1, 0), act::fadeTo(1, warningOpacity)));
}

} // namespace

// The lava's rules

float LavaRise::grace(int score) {
    // Gives 0.2 seconds at score 0 and 0.1 at 100; from 144 on the lower bound of 0.082 holds.
    return std::max(0.2f * 100 / static_cast<float>(score + 100), 0.082f);
}

float LavaRise::pushSeconds(int score) {
    // Both branches meet at 0.5 seconds for a score of 100, and 200 gives 0.25. The distance
    // pushed stays the same, so a shorter time means a harder push.
    return score <= 100 ? 0.5f : 50.0f / static_cast<float>(score);
}

void LavaRise::hit() {
    sinceHit = 0;
    // Only an upward speed is halved, 80 to 40 for instance; halving a negative one would weaken
    // the lava's retreat.
    if (!pushing && speed > 0)
        speed /= 2;
    // From 100 the limit of 300 is reached after 200 hits. funcOK leaves this value alone, so a
    // continued life keeps what was gained.
    accel = std::min(accel + 1, mostAccel);
}

float LavaRise::step(float height, float dt, int score, bool isOver, float ceiling) {
    sinceHit += dt;
    // Once over, the clamp is skipped too, or floodSpeed would be cut from 600 to fastestUp.
    if (!isOver) {
        speed += dt * (sinceHit < grace(score) ? -accel : accel);
        speed = std::clamp(speed, fastestDown, fastestUp);
    }
    // Only the height stops at the lowest point, not the speed. Lava resting there at -100 with an
    // accel of 100 needs a second of waiting before it rises.
    return std::clamp(height + speed * dt, lowest, ceiling);
}

// The lava's picture

Fire139::Fire139() : winSize(windowSize()) {
    // The sheet has to be cached before infoBg makes sprites from its frames.
    frameCache().addSheet(lavaSheet);
    infoBg();
    scheduleUpdate();
}

Fire139::~Fire139() {
    frameCache().removeSheet(lavaSheet);
}

void Fire139::infoBg() {
    // Each strip further back sits 26 points higher at a lower z, so it shows above the one in
    // front. The negative speed rolls the middle strip the other way.
    addStrip(frontWaves, "image/Mode139/NV4_Magma_1.png", {255, 74, 74}, 0, 4, 250);
    addStrip(middleWaves, "image/Mode139/NV4_Magma_1.png", {253, 143, 82}, 26, 2, -220);
    addStrip(backWaves, "image/Mode139/NV4_Magma_2.png", {253, 211, 82}, 52, 1, 270);
    // Two window heights deep, so the space below the waves stays filled even when step has lifted
    // the origin to its ceiling of one window height.
    add<ColorLayer>({.at = {0, -2 * winSize.height}, .z = 0}, Color{255, 74, 74},
                    Size{winSize.width, 2 * winSize.height});
    add<ParticleSystem>({.at = {winSize.width / 2 - 30, 56}, .z = 2, .scale = 2},
                        "image/Mode139/xinmoshi_lizi/haiyan_lizi.plist");
    add<ParticleSystem>({.at = {winSize.width / 2 + 30, 240}, .z = 3, .scale = 2},
                        "image/Mode139/xinmoshi_lizi/haiyan_lizi_01.plist");
}

void Fire139::addStrip(Strip& strip, const char* picture, Color color, float y, int z, float speed) {
    strip.speed = speed;
    // A strip starts with one wave and roll never removes the last, so front() and back() are
    // valid there.
    strip.waves = {&add<Sprite>({.at = {0, y}, .anchor = anchor::bottomLeft, .z = z, .color = color}, picture)};
}

void Fire139::update(float dt) {
    for (Strip* strip : {&frontWaves, &middleWaves, &backWaves})
        roll(*strip, dt);
}

void Fire139::roll(Strip& strip, float dt) {
    // A wave that has rolled out of the window goes; the next comes in behind the newest before a gap can show.
    Sprite* first = strip.waves.front();
    const bool toRight = strip.speed > 0;
    if (strip.waves.size() > 1 && (toRight ? first->x() > winSize.width : first->x() + first->width() < 0)) {
        first->remove();
        strip.waves.erase(strip.waves.begin());
    }
    Sprite* newest = strip.waves.back();
    if (toRight ? newest->x() > 0 : newest->x() + newest->width() < winSize.width) {
        // The new wave joins the trailing edge: rolling right with a picture 700 wide, a newest
        // wave at x 4 puts the next at -696.
        const float x = toRight ? newest->x() - newest->width() : newest->x() + newest->width();
        strip.waves.push_back(&add<Sprite>(
            {.at = {x, newest->y()}, .anchor = anchor::bottomLeft, .z = newest->z(), .color = newest->color()},
            newest->frame()));
    }
    for (Sprite* wave : strip.waves)
        wave->shift({strip.speed * dt, 0});
}

// The board

void Mode139::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_endless_1";
    olderBestKey = "bestNumMode139";
}

void Mode139::Wbody() {
    SteppingTileMode::Wbody();
    addWarningLine();
    lava_ = &add<Fire139>({.z = lavaZ});

    // Below the help while it shows.
    const float hintY = helpPanel && helpPanel->isVisible() ? std::min(0.75f * winSize.height, helpPanel->y() - 60)
                                                            : 0.75f * winSize.height;
    helpFinger = &add<GestureHint>({.at = {winSize.width / 2, hintY}, .z = hintZ, .color = colors::red},
                                   "helpFinger_basicWhite.png");
    // Lets the fade in judgeTouch take the text along with the finger.
    helpFinger->setCascadeOpacity(true);
    addTitleText(*helpFinger, {.at = helpFinger->size().centre(), .tag = hintTextTag}, {"The Floor is Lava", 29},
                 {"别让熔岩漫过红线", 32});
}

void Mode139::addWarningLine() {
    warningLine = &add<Sprite>({.at = {winSize.width / 2, winSize.height / 2 - 50}, .z = warningZ},
                               "image/Mode139/NV4_Warningline.png");
    warningLine->setCascadeOpacity(true);
    warningLine->add<Label>({.at = {150, 35}, .color = colors::red}, localized("Danger", "危险"),
                            localized(fonts::bold, fonts::chineseTitle), 36);
    warningLine->setOpacity(warningOpacity);
    warningLine->run(warningBreath());
}

// Playing

void Mode139::judgeTouch(Vec2 point) {
    if (flooding)
        return;
    // Each fades once, whatever touches follow while it does.
    for (Node* sign : {static_cast<Node*>(helpFinger), static_cast<Node*>(warningLine)})
        if (!sign->hasAction(fadeTag) && (sign->opacity() > 0 || sign->actionCount() > 0)) {
            // Ends the endless breathing, which would work against the fade; it has to come before
            // the fade is run, or it would stop that as well.
            sign->stopAllActions();
            sign->run(act::fadeOut(fadeSeconds), fadeTag);
        }
    SteppingTileMode::judgeTouch(point);
}

void Mode139::wrongTap(Vec2 point) {
    // A miss is no loss: it pushes the lava up at once.
    if (!lavaStarted)
        startLava();
    // While this is set, hit() does not halve the speed. The base class's wrongTap is not called.
    rise.pushing = true;
    lava_->run(act::sequence(act::sineOut(act::moveBy(LavaRise::pushSeconds(score), {0, winSize.height / 8})),
                             [this] { rise.pushing = false; }));
    musicManager->dropSound();

    const Grid& grid = field.grid;
    flashTile->stopAllActions();
    flashTile->setPosition(grid.corner(grid.laneAt(point), grid.rowLength()));
    flashTile->setOpacity(255);
    flashTile->setVisible(true);
    flashTile->run(act::sequence(act::blink(1.2f, 8), act::hide(), act::fadeTo(0, 0)));
}

void Mode139::Moved() {
    flashTile->stopAllActions();
    flashTile->setVisible(false);
    rise.hit();
    SteppingTileMode::Moved();
    if (!lavaStarted)
        startLava();
}

void Mode139::startLava() {
    // A hit before the lava is back down after a continue finds it there at once.
    if (lava_->hasAction(backDownTag)) {
        lava_->stopAction(backDownTag);
        lava_->setY(startDrop);
    }
    lavaStarted = true;
    schedule(&Mode139::updateLava);
    // In the first life this takes the lava from y 0 to -170. After a continue it already lies
    // there, and step clamps the height to that same limit.
    lava_->run(act::sineOut(act::moveBy(startDropSeconds, {0, startDrop})));
}

void Mode139::updateLava(float dt) {
    lava_->setY(rise.step(lava_->y(), dt, score, flooding, winSize.height));
    // The flag lets passLine run once a life. With the board at the world's origin and a window
    // 1136 high, the line is at 568 and is passed when the lava's y exceeds 268.
    if (!flooding && lava_->toWorld({0, Fire139::surface}).y > winSize.height / 2)
        passLine();
}

void Mode139::passLine() {
    flooding = true;
    rise.speed = floodSpeed;
    // judgeTouch may have faded the line out, so its opacity is restored before it blinks.
    warningLine->stopAllActions();
    warningLine->setOpacity(255);
    warningLine->setVisible(true);
    warningLine->run(act::blink(1, 4));
    musicManager->playEffect(floodSound);
    RunCourse::lose(Loss::crash, resultDelay, offerDelay);
}

// Continuing

void Mode139::funcOK() {
    warningLine->stopAllActions();
    warningLine->setVisible(true);
    warningLine->setOpacity(warningOpacity);
    warningLine->run(warningBreath());
    rise.speed = 0;
    // Must stop before flooding is cleared: the lava is still above the line, and another update
    // would lose the life again.
    unschedule(&Mode139::updateLava);
    // This also drops the callback that ends a push, so pushing is cleared by hand below.
    lava_->stopAllActions();
    lava_->run(act::sineOut(act::moveTo(backDownSeconds, {0, startDrop})), backDownTag);
    rise.pushing = flooding = lavaStarted = false;
    SteppingTileMode::funcOK();
}

} // namespace nivaro
