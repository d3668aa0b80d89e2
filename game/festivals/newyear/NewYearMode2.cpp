/*
 * Puts the 2048 game into New Year colours by overriding the building steps of Mode49, which keeps
 * the play itself. The board gets its look from one constant, while the backdrop, back button and
 * clock are built here. The backdrop also starts the fireworks, which then keep themselves going
 * by scheduling their own next burst. Leaving goes to the New Year menu.
 */
#include "game/festivals/newyear/NewYearMode2.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/shell/ChangeSceneLoad.h"
#include "game/shell/Fonts.h"

#include <fmt/format.h>

namespace nivaro {
namespace {

constexpr const char* folder = "HolidayRes/NewYear/2048/";
constexpr Color gold{255, 234, 0};
constexpr Color scoreInk{255, 248, 231};
constexpr Color clockInk{0, 255, 0};
constexpr int clockZ = 8;

const Look2048 newYearLook{.boardPicture = "HolidayRes/NewYear/2048/0-2.png",
                           .standPicture = "HolidayRes/NewYear/2048/0-5.png",
                           .standDrop = 346,
                           .cellPicture = "HolidayRes/NewYear/2048/0-1.png",
                           .cellTint = Color{229, 229, 229},
                           .tilePicture = "HolidayRes/NewYear/2048/0-3.png",
                           .digits = gold,
                           .letterScales = {0.9f, 0.73f, 0.57f},
                           .hintColor = {255, 241, 164}};

} // namespace

NYGame2048Layer::NYGame2048Layer(Board2048Host& mode) : Game2048Layer(mode, newYearLook) {}

void NewYearMode2::initBaseModeStruct() {
    helpText = localized("TRY TO GET THE 2048 TILE", "亲!滑动屏幕尝试获得2048");
    // Sub-mode 1 and the other one have separate score boards and best-score keys, so their
    // results don't mix.
    const bool isFirst = modeID == 1;
    scoreBoardId = isFirst ? "com.quillmere.NV4_2048s" : "com.quillmere.NV4_2048s_2";
    olderBestKey = isFirst ? "bestNumNewYearMode2" : "bestNumNewYearMode2b";
    hasClockBeyond = false;
}

void NewYearMode2::addBackdrop() {
    add<Sprite>({.at = winSize.centre()}, std::string(folder) + "bg.png");
    playParticle();
}

void NewYearMode2::buildBoard() {
    // The base has to run first, because it is what gives scoreLabel something to point to.
    Mode49::buildBoard();
    scoreLabel->setTextColor(scoreInk);
    // With a clock at 0.36 of the width, the score moves right to 0.78: on a window 640 wide they
    // are centred at 230.4 and 499.2.
    if (hasClock())
        scoreLabel->setX(winSize.width * 0.78f);
}

Game2048Layer& NewYearMode2::addBoard(Vec2 at) {
    return add<NYGame2048Layer>({.at = at, .z = 2}, *this);
}

Button& NewYearMode2::addBackButton() {
    return add<Button>({.at = {20, winSize.height - 50}, .anchor = anchor::left, .opacity = 220},
                       "image/universal/button_back_white.png");
}

void NewYearMode2::addClock() {
    const Vec2 at{winSize.width * 0.36f, winSize.height - 50};
    // The plate lies one step below clockZ, so the digits stay on top of it.
    add<Sprite>({.at = at, .z = clockZ - 1, .opacity = 180}, "image/universal/numBg.png");
    timeLabel = &add<Label>({.at = at, .z = clockZ, .color = clockInk}, timeText(), fonts::bold, 50);
}

std::string NewYearMode2::timeText() const {
    // Three decimals and a seconds mark, so 12.5 reads 12.500".
    return fmt::format("{:.3f}\"", timeLeft);
}

void NewYearMode2::leave() {
    ModeBaseData::GetInstance().removeRes();
    goTo(Screen::newYearMenu, Slide::fromLeft);
}

int NewYearMode2::earnedDiamonds() const {
    return DiamondCreate::GetInstance().getDiamondMun(gameID, modeID, 0, 0, score, 0, false);
}

void NewYearMode2::playParticle() {
    for (int i = 1; i <= 3; ++i) {
        // An even choice between a band at the top and one near the bottom keeps the bursts'
        // centres away from the middle. On a window 1136 high these are 786 to 1136 and 150 to
        // 350.
        const int y = rand31() % 2 == 1
                          ? randomInt(static_cast<int>(winSize.height) - 350, static_cast<int>(winSize.height))
                          : randomInt(150, 350);
        const Vec2 at{static_cast<float>(randomInt(50, static_cast<int>(winSize.width) - 50)), static_cast<float>(y)};
        add<ParticleSystem>({.at = at, .scale = 1.5f, .opacity = 150},
                            fmt::format("{}effect/bg_zha{}.plist", folder, i), ParticleOptions{.color = gold});
    }
    // Each run books the next one 3 to 6 seconds ahead, so the single call in addBackdrop is
    // enough.
    scheduleOnce(&NewYearMode2::playParticle, randomReal(3, 6));
}

} // namespace nivaro
