/*
 * Runs a one-minute game of lighting lanterns that rise from below the window. The first touch
 * starts it; from then on updateFrame steps the clock and moves the lanterns, while
 * updateAddLantern sends up new ones. Touches go through touchLanterns, which either lights a
 * lantern for a point or passes a dark one to hitSpecial. The game ends by that dark lantern or by
 * timeOut, and both lead to gameOver after a short show. Three flags keep this in order: running
 * lets things move, over shuts out touches after a dark lantern, and ended lets one result
 * through.
 */
#include "game/festivals/newyear/NewYearMode4.h"

#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/festivals/SnowLayer.h"
#include "game/modes/action/boards/CountdownBoard.h"
#include "game/modes/action/boards/EndBanner.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/shell/Fonts.h"

#include <algorithm>

namespace nivaro {
namespace {

constexpr const char* folder = "HolidayRes/NewYear/light/";
constexpr const char* glowName = "diandeng_guangdian";
constexpr const char* unlitPicture = "HolidayRes/NewYear/light/ny_light_tile_ipad_01.png";
constexpr const char* litPicture = "HolidayRes/NewYear/light/ny_light_tile_ipad_02.png";
constexpr const char* specialPicture = "HolidayRes/NewYear/light/ny_light_tile_ipad_03.png";
constexpr float minute = 60;
constexpr float clockMargin = 16;
constexpr float spawnSeconds = 0.5f;
constexpr float specialEndSeconds = 1.5f;
// Ordinary lanterns get this less their speed, which puts them below specialZ, so a dark lantern
// is drawn above them.
constexpr int lanternZ = 25;
constexpr int specialZ = 26;
constexpr EndWords timeOutWords{"TIME OUT!", "时间到!", fonts::body};
/// Above the stopped lanterns, so that no lantern hides the words; below the back button and the clock.
constexpr endBanner::Look timeOutLook{.stripHeight = 200, .height = 0.55f, .seconds = 1, .textSize = 100, .z = 27};

} // namespace

NewYearLantern::NewYearLantern(std::string_view file) {
    picture = &add<Sprite>({.z = 2}, file);
    // The lantern takes the size of its picture, since the node has none of its own to show.
    setSize(picture->size());
}

void NewYearLantern::light(std::string_view litFile) {
    // Clearing the flag first is what stops a second touch from scoring this lantern again.
    unlit = false;
    picture->setPicture(litFile);
    // The glow has z 1 and the picture z 2, so it shines from behind.
    add<Armature>({.z = 1}, glowName).play(0);
}

bool NewYearLantern::isHit(Vec2 point) const {
    const Size area = picture->size();
    // The point must be in the coordinates of the lantern's parent. A picture of 100 by 160 at
    // (300, 500) takes x from 250 to 350 and y from 420 to 580.
    return Rect{position() - Vec2{area.width, area.height} / 2, area}.contains(point);
}

void NewYearMode4::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_newYearLanterns";
}

void NewYearMode4::buildBoard() {
    // Loaded up front because light() later asks for the glow by name.
    armatureCache().add(std::string(folder) + "diandeng_guangdian/diandeng_guangdian.ExportJson");
    scoreBg->setZ(34);
    scoreLabel->setZ(35);
    clock = &add<CountdownBoard>({}, Countdown::Rules{.start = minute, .drain = 1});
    clock->onShow = [this](const Countdown& time) {
        // The score label serves as the clock here. Adding a half before cutting off the fraction
        // rounds to the nearest second: 59.6 shows 00:60 and 0.4 shows 00:00. A time below zero
        // shows as zero.
        scoreLabel->setText(fmt::format("00:{:02d}", static_cast<int>(std::max(time.remaining(), 0.0f) + 0.5f)));
        // The clock is wider than a score, and gives way to the edge of the window.
        scoreLabel->setX(std::min(scoreLabel->x(), winSize.width - scoreLabel->width() / 2 - clockMargin));
    };
    clock->onOut = [this] { timeOut(); };
    clock->show();
    add<Sprite>({.at = {winSize.width / 2, 0}, .anchor = {0.5f, 0}}, std::string(folder) + "ny_light_tile_bg.png");

    helpFinger = &addFingerHint(*this, {.at = winSize.at({0.5f, 0.65f}), .z = 9},
                                {{{"Tap to light the Lantern", 29}, {"尽可能的点燃灯笼吧！", 32}, {}}},
                                isChinese ? fonts::chineseTitle : fonts::bold);
    // Creates resetButton and backButton, so it must come before the lines that use them. The
    // restart is hidden, as this game sets no resetCallback.
    addTopButton();
    resetButton->setVisible(false);
    backButton->setZ(30);
    // Several fingers can arrive in one event, and onTouchesBegan goes through them one by one.
    setTouchMode(TouchMode::AllAtOnce);
    add<SnowLayer>({.z = 10}).initData(1);
    add<SnowLayer>().initData(2);
    whileUnderWay(&NewYearMode4::updateFrame);
    whileUnderWay(&NewYearMode4::updateAddLantern, spawnSeconds);
}

void NewYearMode4::onTouchesBegan(const Touches& touches) {
    for (const Touch& touch : touches) {
        // Once the dark lantern is touched, the rest of this event and every later one count for nothing.
        if (over)
            return;
        // The touch that starts the game isn't used up by that; it goes on to the lanterns like
        // any other.
        if (!started) {
            fadeFingerHint(*helpFinger);
            running = true;
            start();
        }
        touchLanterns(toLocal(touch.location));
    }
}

void NewYearMode4::touchLanterns(Vec2 point) {
    for (NewYearLantern* lantern : lanternList) {
        // The flag is tested again for each lantern because hitSpecial can set it in the middle of
        // the loop. Until then one point can light several overlapping lanterns.
        if (over || !lantern->isHit(point))
            continue;
        if (lantern->isSpecial()) {
            hitSpecial(*lantern);
        } else if (lantern->unlit) {
            // The note first, in the frame of the touch, for the glow's files may still have to be read.
            musicManager->autoPlayMusic();
            lantern->light(litPicture);
            ++score;
        }
    }
}

void NewYearMode4::hitSpecial(NewYearLantern& lantern) {
    over = true;
    // Stops the clock and the lanterns at once, while the result waits 1.5 seconds so that the
    // blinking, which takes one, can finish.
    running = false;
    add<ParticleSystem>({.at = lantern.position(), .z = 30, .scale = 3}, "furyParticle.plist");
    lantern.run(act::blink(1, 6));
    musicManager->overSound();
    run(act::sequence(act::delay(specialEndSeconds), [this] { gameOver(); }));
}

void NewYearMode4::updateFrame(float dt) {
    if (!running)
        return;
    clock->step(dt);
    // The step may have run the time out, and timeOut clears running. Without this second test the
    // lanterns would move once more after the end.
    if (!running)
        return;
    // The shift is per frame and doesn't use dt, so the lanterns' speed follows the frame rate
    // while the clock keeps real time.
    for (NewYearLantern* lantern : lanternList)
        lantern->shift({lantern->drift, lantern->rise});
}

void NewYearMode4::timeOut() {
    running = false;
    musicManager->overSound();
    endBanner::show(
        *this, timeOutWords, [this] { gameOver(); }, timeOutLook);
}

void NewYearMode4::updateAddLantern() {
    if (ended)
        return;
    for (int n = randomInt(1, 3); n > 0; --n) {
        // One lantern in ten, on average, is a dark one.
        const bool special = rand31() % 10 == 0;
        const float rise = randomReal(8, 17);
        // Speed sets size and depth together: a rise of 8 gives scale 1.25 and z 17, a rise of 16
        // gives 0.625 and z 9. The start lies 120 to 400 below the window, so lanterns of one
        // batch come into view at different times.
        auto& lantern =
            add<NewYearLantern>({.at = {static_cast<float>(randomInt(20, static_cast<int>(winSize.width - 20))),
                                        -static_cast<float>(randomInt(120, 400))},
                                 .z = special ? specialZ : lanternZ - static_cast<int>(rise),
                                 .tag = special ? std::optional<int>(NewYearLantern::specialTag) : std::nullopt,
                                 .scale = 10 / rise},
                                special ? specialPicture : unlitPicture);
        lantern.drift = randomReal(-0.5f, 0.5f);
        lantern.rise = rise;
        lanternList.push_back(&lantern);
    }
}

void NewYearMode4::gameOver() {
    // A dark lantern touched after the time-out, or two in one event, must not bring a second result.
    if (ended)
        return;
    // Set before the result is asked for, so a second call turns back at the test above and
    // updateAddLantern adds no more.
    ended = true;
    running = false;
    halt();
    GameOver();
}

Move NewYearMode4::moveOnBoard() const {
    // Any touch starts the game, so before the start a single point is offered.
    if (!started)
        return Move{{winSize.at({0.5f, 0.3f})}};
    if (over || ended)
        return {};
    Move move;
    for (const NewYearLantern* lantern : lanternList) {
        const Vec2 at = lantern->position();
        // Leaves out lanterns still low or already near the top: on a window 1136 high, y must lie
        // between 80 and 976.
        const bool inView = at.y > 80 && at.y < winSize.height - 160;
        // A touch at this lantern's centre would also hit a dark lantern whose box covers it, and
        // that would end the game.
        const bool nearDark = std::ranges::any_of(
            lanternList, [&](const NewYearLantern* other) { return other->isSpecial() && other->isHit(at); });
        // Takes at most three points, in list order, which is the order in which the lanterns were
        // added.
        if (lantern->unlit && !lantern->isSpecial() && inView && !nearDark && move.points.size() < 3)
            move.points.push_back(toWorld(at));
    }
    return move;
}

} // namespace nivaro
