/*
 * Runs a wheel of four coloured quarters under a turning stick, which must be tapped while it lies
 * over the quarter of its own colour. turnStep finds the quarter under the stick and keeps
 * `inTarget`; onTouchBegan judges a tap by that flag alone, and leaving the target untapped is a
 * loss. After a hit that does not end a level, a new colour is drawn and the stick turns back.
 * `counter` counts up in the endless mode; otherwise it counts down from the level number, and at
 * zero onChangeLevel swaps the wheel. The touch shield, `sliding` and `halted` keep taps out in
 * between.
 */
#include "game/modes/action/locks/Mode87.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/shell/Fonts.h"

#include <array>
#include <cmath>
#include <optional>

namespace nivaro {
namespace {

// The index is the quarter's type, clockwise from the top once the wheel is turned by -45 degrees;
// the mirrors, flights and sides use the same order.
constexpr std::array<Color, Mode87::colourCount> quarterColours{Color{228, 20, 28}, Color{253, 182, 17},
                                                                Color{99, 177, 60}, Color{18, 151, 216}};
/// How each quarter disc is mirrored about its corner, so that the four make a wheel.
constexpr std::array<Vec2, Mode87::colourCount> quarterMirrors{Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}, Vec2{-1, 1}};
/// The two moves by which the pieces of a won wheel dip in and fly out, in the wheel's own frame.
constexpr std::array<std::pair<Vec2, Vec2>, Mode87::colourCount> pieceFlights{
    std::pair{Vec2{-10, -10}, Vec2{35, 35}}, std::pair{Vec2{-10, 10}, Vec2{35, -35}},
    std::pair{Vec2{10, 10}, Vec2{-35, -35}}, std::pair{Vec2{10, -10}, Vec2{-35, 35}}};
// The blink, the delay given to lose and the hiding of the stick are all timed from this.
constexpr float lossBlinkSeconds = 1;
/// A stick that ran past the target comes back this far on, so that the continue does not lose at once.
constexpr float nudgeDegrees = 5;
constexpr float resetAreaSide = 180;
constexpr int bigCountFrom = 100;

} // namespace

float Mode87::levelSpeed(int level) {
    constexpr std::array<float, 10> speeds{120, 120, 150, 150, 180, 180, 190, 200, 210, 220};
    // Level 3 reads index 2 and turns at 150 degrees a second; from level 11 on the speed stays at
    // 250.
    return level >= 1 && level <= 10 ? speeds[static_cast<std::size_t>(level - 1)] : 250;
}

float Mode87::endlessSpeed(int score) {
    constexpr std::array<float, 5> speeds{180, 200, 230, 260, 290};
    // The speed rises with every ten points up to 40: a score of 25 gives 230, and 40 or more
    // gives 290.
    return speeds[static_cast<std::size_t>(std::clamp(score / 10, 0, 4))];
}

Color Mode87::getColorByType(int index) {
    return index >= 0 && index < colourCount ? quarterColours[static_cast<std::size_t>(index)] : Color{0, 0, 255};
}

void Mode87::initBaseModeStruct() {
    isEndless = modeID == 2;
    scoreBoardId = modeID == 1 ? "com.quillmere.NV4_Mode87_1"
                               : (isEndless ? "com.quillmere.NV4_Mode87_2" : "com.quillmere.NV4_Mode87_3");
    // The stick pops back and turns again by itself.
    playsOnAfterContinue = 0.25f;
}

// Building

void Mode87::buildBoard() {
    centre = winSize.centre();
    counterClockwise = randomInt(0, 1) != 1;
    counter = isEndless ? 0 : getCurLevel();
    ladder.addLabel(*this, {centre.x, scoreBg->y() - 60}, counter).setVisible(!isEndless);
    container = &add<Layer>();
    // The wheel has to exist before updateLevelData, which colours the stick and the hub. That
    // call also flips the direction drawn above, which leaves it just as random.
    createRotateWheel();
    targetColour = getRandomType();
    updateLevelData();
    if (!isEndless)
        addControls();
    helpFinger =
        &addFingerHint(*this, {.at = {centre.x, winSize.height * 0.25f - 120}, .z = 9},
                       {{{"Tap when catch the right color", 28}, {"转到正确颜色上点击屏幕", 34}, {}}}, fonts::title());
    whileUnderWay(&Mode87::turnStep);
}

void Mode87::addControls() {
    ResetQuestion question = ResetQuestion::startAgain();
    question.pausesGame = false;
    question.clicks = true;
    // A question during a loss, a slide or a pending resume would meddle with a run that is
    // already stopped, so none may open then.
    question.mayAsk = [this] { return !halted && !sliding && !resumePending; };
    question.onAsk = [this] {
        pauseRun();
        stickStopRotate();
    };
    question.onYes = [this] { resetGame(); };
    question.onNo = [this] { cancleReset(); };
    reset = &add<ResetButton>({}, std::move(question));
    reset->placeBeside(*scoreLabel).addAreaAround(*this, resetAreaSide);
}

void Mode87::createRotateWheel() {
    quarters.clear();
    wheel = &container->add<Node>({.at = centre, .rotation = -45});
    float pieceHeight = 0;
    for (int i = 0; i < colourCount; ++i) {
        auto& piece =
            wheel->add<Sprite>({.anchor = {0, 0}, .color = getColorByType(i)}, "image/ModeWheel87/wheel_01.png");
        const Vec2 mirror = quarterMirrors[static_cast<std::size_t>(i)];
        piece.setScale(mirror.x, mirror.y);
        pieceHeight = piece.height();
        quarters[i] = {.type = i, .piece = &piece};
    }
    // This is the height divided by the root of two, so the corners lie one piece height from the
    // centre, where the straight edges of the quarters end. A height of 100 gives about 70.7.
    const auto r = static_cast<float>(static_cast<double>(pieceHeight) * 1.414 * 0.5);
    const std::array<Vec2, colourCount + 1> corners{centre + Vec2{-r, r}, centre + Vec2{r, r}, centre + Vec2{r, -r},
                                                    centre + Vec2{-r, -r}, centre + Vec2{-r, r}};
    for (auto& [index, quarter] : quarters) {
        // Side 0 is the top one, then clockwise. The sides are fixed points around `centre` and do
        // not follow the pieces when those fly or slide.
        quarter.sideStart = corners[static_cast<std::size_t>(index)];
        quarter.sideEnd = corners[static_cast<std::size_t>(index) + 1];
    }
    stick = &container->add<Sprite>({.at = centre, .anchor = {0.5f, 0.05f}, .color = getColorByType(targetColour)},
                                    "image/ModeWheel87/wheel_02.png");
    hub = &container->add<Sprite>({.at = centre, .scale = 0.45f, .color = stick->color()}, "image/universal/box01.png");
    centreNumber = &container->add<Label>({.at = centre}, std::to_string(counter), fonts::rounded,
                                          counter >= bigCountFrom ? 60 : 80);
}

// The present colour is left out, so a hit always asks for another quarter: with 2 as the target
// the draw is among 0, 1 and 3.
int Mode87::getRandomType() const {
    std::vector<int> others;
    for (int i = 0; i < colourCount; ++i)
        if (i != targetColour)
            others.push_back(i);
    return others[static_cast<std::size_t>(randomInt(0, colourCount - 2))];
}

void Mode87::updateLevelData() {
    // Each call reverses the stick, so call this once for each new target. A stick already turning
    // keeps its old direction and speed until stickRotate runs.
    counterClockwise = !counterClockwise;
    degreesPerSecond = isEndless ? endlessSpeed(score) : levelSpeed(getCurLevel());
    stick->setColor(getColorByType(targetColour));
    hub->setColor(stick->color());
}

void Mode87::stickRotate() {
    stick->stopAllActions();
    stick->run(act::forever(act::rotateBy(1, counterClockwise ? -degreesPerSecond : degreesPerSecond)));
}

void Mode87::stickStopRotate() {
    stick->stopAllActions();
}

float Mode87::stickAngle() const {
    return stick->rotation();
}

// Play

bool Mode87::takesTaps() const {
    return isTouchEnabled() && !touchShield && !sliding && !halted && !(reset && reset->isAsking());
}

bool Mode87::onTouchBegan(const Touch&) {
    // The first touch only starts the run and is not judged, wherever the stick stands.
    if (!started) {
        musicManager->autoPlayMusic();
        start();
        fadeFingerHint(*helpFinger);
        return true;
    }
    if (halted || sliding)
        return true;
    if (!inTarget) {
        wrongTap = true;
        fail(Loss::wrongTap);
        return true;
    }
    // Cleared before the colour changes; otherwise turnStep would take the old quarter, no longer
    // the target, for one that the stick had run past.
    inTarget = false;
    stickStopRotate();
    targetColour = getRandomType();
    counter += isEndless ? 1 : -1;
    // On level 3 the counter goes 3, 2, 1, 0, so the third hit gets here. rushScore shows the 0
    // before the counter takes the new level's number, which appears only in onCircleMoveEnd.
    if (!isEndless && counter == 0) {
        musicManager->teleportSound();
        rushScore();
        setCurLevel(getCurLevel() + 1);
        counter = getCurLevel();
        onChangeLevel();
        return true;
    }
    musicManager->autoPlayMusic();
    // This comes before stickRotate, which builds its action from the direction and speed set
    // here.
    updateLevelData();
    stickRotate();
    rushScore();
    return true;
}

void Mode87::turnStep() {
    // Degrees become radians, and since 0 points up and angles grow clockwise, sine gives x and
    // cosine gives y: 90 degrees points right.
    const float a = stickAngle() * 0.017453292f;
    const Vec2 end = centre + Vec2{std::sin(a), std::cos(a)} * (winSize.width * 0.5f);
    bool meetsTarget = false;
    std::optional<int> meetsOther;
    for (const auto& [index, quarter] : quarters) {
        if (!segmentsIntersect(centre, end, quarter.sideStart, quarter.sideEnd))
            continue;
        // Kept for fail, which blinks the quarter that the stick was over.
        currentQuarter = index;
        index == targetColour ? void(meetsTarget = true) : void(meetsOther = index);
    }
    // On a corner the stick meets two sides at once, and still lies over the target.
    if (meetsTarget)
        inTarget = true;
    else if (inTarget && meetsOther)
        fail(Loss::missedTile);
}

void Mode87::fail(Loss cause) {
    // Nothing more reaches the game, its reset button included, until the continue or the result.
    shieldTouches(true);
    stickStopRotate();
    CameraShockBig(2.5f);
    // With quarter 1 as the target, a clockwise stick is over it from 45 to 135 degrees; just past
    // 135 it meets side 2 alone, so quarter 2 blinks.
    quarters[currentQuarter].piece->run(act::blink(lossBlinkSeconds, 5));
    lose(cause, lossBlinkSeconds);
    // Whether a continue is offered is read 1.15 s after the loss, and only then is the stick
    // hidden; prepareResume shows it again.
    scheduleOnce("hideStick", lossBlinkSeconds + 0.15f, [this] {
        if (reliveOffered)
            stick->setVisible(false);
    });
}

Node* Mode87::prepareResume() {
    // The nudge follows the direction of travel and is only for a stick that ran past; after a
    // wrong tap it resumes from where it stood.
    if (!wrongTap)
        stick->setRotation(stick->rotation() + (counterClockwise ? -nudgeDegrees : nudgeDegrees));
    wrongTap = false;
    // After a run past the target this is still true, and the next turnStep over another quarter
    // would lose again.
    inTarget = false;
    stick->setVisible(true);
    stick->setScale(0, 1);
    stick->run(act::sequence(act::scaleTo(0.15f, 1.2f, 1), act::scaleTo(0.1f, 1)));
    shieldTouches(false);
    musicManager->reliveSound(4);
    addReliveAct(*this, 10, centre, 1);
    return nullptr;
}

int Mode87::earnedDiamonds() const {
    // Whole fours count, up to a limit: a score of 10 earns 2, and 400 or more earns 100.
    return std::min(score / 4, 100);
}

void Mode87::GameOver() {
    shieldTouches(true);
    ActionMode::GameOver();
}

void Mode87::rushScore() {
    ActionMode::rushScore(-1, toWorld(centre));
    showCount();
    // A quick second hit would otherwise leave two pops working on the same scale.
    centreNumber->stopAllActions();
    centreNumber->run(act::sequence(act::scaleTo(0.15f, 1.2f), act::scaleTo(0.1f, 1)));
}

void Mode87::showCount() {
    centreNumber->setFontSize(counter >= bigCountFrom ? 60 : 80);
    centreNumber->setNumber(counter);
}

// The ladder

void Mode87::onChangeLevel() {
    // The wheel takes no tap from the level's last hit until the next level stands.
    shieldTouches(true);
    pauseRun();
    sliding = true;
    for (auto& [index, quarter] : quarters) {
        const auto& [dip, flight] = pieceFlights[static_cast<std::size_t>(index)];
        Action fly = act::sequence(act::sineOut(act::moveBy(0.15f, dip)), act::sineIn(act::moveBy(0.2f, flight)));
        // All four flights last 0.35 s, so the last quarter alone carries the callback and the
        // slide starts once, with every piece out.
        if (index == colourCount - 1)
            fly = act::sequence(std::move(fly), [this] {
                LevelLadder::slide(
                    *container, {.outX = -winSize.width, .inX = winSize.width}, [this] { onCircleMoveEnd(); },
                    [this] { onSucessEnd(); });
            });
        quarter.piece->run(std::move(fly));
    }
}

void Mode87::onCircleMoveEnd() {
    showCount();
    // Each flight leaves its piece 25 off on both axes, -10 and then 35 for instance, so the
    // pieces are put back on the hub.
    for (auto& [index, quarter] : quarters)
        quarter.piece->setPosition({0, 0});
    stick->setRotation(0);
    // At rotation 0 the stick lies over quarter 0. Naming that as the present colour makes the
    // draw skip it, so a level never starts on its target.
    targetColour = 0;
    targetColour = getRandomType();
    updateLevelData();
}

void Mode87::onSucessEnd() {
    // Undoes the shield, the pause and the `sliding` flag that onChangeLevel set; leaving out any
    // of them would keep the new level from being played.
    sliding = false;
    shieldTouches(false);
    resumeRun();
    ladder.announce(getCurLevel());
}

// The reset question

void Mode87::resetGame() {
    score = 0;
    stick->setRotation(0);
    // The level is set before the counter and updateLevelData read it, so both the hits to make
    // and the speed are those of level 1.
    setCurLevel(1);
    counter = getCurLevel();
    ladder.showLevel(1);
    scoreLabel->setNumber(0);
    showCount();
    // A stick that stood in the target must not count against the new run.
    inTarget = false;
    targetColour = 0;
    targetColour = getRandomType();
    updateLevelData();
    // The next touch starts the run again instead of being judged as a tap.
    started = false;
    setTouchEnabled(true);
}

void Mode87::cancleReset() {
    // Before the first touch the stick stays still.
    resumeRun();
}

Move Mode87::moveOnBoard() const {
    // onTouchBegan ignores where the touch lands, so the centre will do. The move is empty while
    // taps are shut out or the stick is off its target.
    return takesTaps() && (!started || inTarget) ? Move{{centre}} : Move{};
}

} // namespace nivaro
