#include "game/modes/action/circling/Mode65B.h"

#include "engine/action/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/GestureHint.h"
#include "game/modes/framework/HelpPanel.h"
#include "game/shell/Fonts.h"

#include <algorithm>

namespace nivaro {
namespace {

constexpr std::array halvesInOrder{TwoHalves::Half::lower, TwoHalves::Half::upper};
/// Each board is the one-player board at this size.
constexpr float boardScale = 0.7f;
constexpr CirclingBoard::Measures measures{
    .bigScale = boardScale, .ballScale = 0.665f, .ballLift = 0.665f, .boxesBehind = false, .hitDistance = 42};
constexpr float orbitStep = 1.5000299f;
constexpr float colourTurn = 720;
constexpr float colourSeconds = 0.5f;
constexpr float waveSeconds = 4;
/// A chosen box springs out once it is less than this far ahead of the ball, or at once when the ball has passed it.
constexpr float springWithin = 90;
constexpr float lossDelay = 1;
/// Each player's hint lies over their big ball, clear of the ball at the top.
constexpr float hintDrop = 20;
constexpr float hintScale = 0.8f;
constexpr int dividerZ = 55;

/// Whether a box knocked now is out of the ball's way as the ball passes: it is out on the outer ring then, or back in
/// behind the big ball before the ball comes.
bool isSafeToKnock(float ahead) {
    return ahead <= 0 || ahead >= 100 || (ahead >= 25 && ahead <= 48);
}

} // namespace

void Mode65B::initBaseModeStruct() {
    if (modeID >= 1 && modeID <= 5)
        scoreBoardId = numbered("com.quillmere.NV4_Mode65B_", modeID);
    olderBestKey = numbered("bestNumMode65B_", modeID);
    showsBanner = false;
}

void Mode65B::onAgainGame() {
    // Nothing reads it; earlier versions kept it.
    settings().setBool("isAgain", true);
    restart();
}

void Mode65B::buildBoard() {
    hideScore();
    // The players face each other, so each reads the hint on their own half in place of the help across the top.
    if (helpPanel)
        helpPanel->setVisible(false);
    // The shared score is the lower player's points, but neither sees it or a new best.
    newBestShown = true;
    halves.emplace(*this, 0);
    halves->addDivider(dividerZ);
    const int look = rand31() % 4;
    const Vec2 centre = winSize.at({0.5f, 0.25f});
    for (const Half half : halvesInOrder) {
        Node& layer = (*halves)[half];
        Side& own = side(half);
        own.board.emplace(layer, centre, measures, half == Half::lower ? look : (look + 1) % 4);
        own.hint = &layer.add<GestureHint>({.at = centre - Vec2{0, hintDrop}, .z = 11, .scale = hintScale},
                                           isChinese ? "helpFinger_surferCN.png" : "helpFinger_surfer.png");
        own.score =
            &layer.add<Label>({.at = centre, .z = 10, .scale = boardScale, .opacity = 100}, "0", fonts::bold, 200);
        own.score->setTextColor(colors::white);
    }
    addClouds(-2, 60);
    changeColor();
    whileUnderWay(&Mode65B::circle);
    whileUnderWay(&Mode65B::onRun, waveSeconds);
}

void Mode65B::changeColor() {
    for (Side& own : sides) {
        colorManage->colorNum = ColorManage::anyFixedColor;
        colorManage->getTileColors();
        own.board->tint(colorManage->currentTileColor.withAlpha(255), colourSeconds);
    }
}

bool Mode65B::onTouchBegan(const Touch& touch) {
    for (Side& own : sides)
        if (own.hint->opacity() == 255)
            own.hint->dismiss();
    start();
    const Half half = halves->halfOf(touch);
    // Not the box nearest to the ball: the first out, in the order of the positions.
    Box65* box = side(half).board->firstOut();
    if (!box)
        return true;
    musicManager->autoPlayMusic();
    side(half).board->knock(*box, [this, half] {
        Side& own = side(half);
        if (half == Half::lower)
            addScore();
        own.score->setText(std::to_string(++own.points));
    });
    return true;
}

void Mode65B::onRun() {
    for (const Half half : halvesInOrder)
        selectBox(half);
}

void Mode65B::selectBox(Half half) {
    CirclingBoard& board = *side(half).board;
    const int count = board.nextWaveSize(positions);
    seedRand31(static_cast<std::uint32_t>(wallClock().seconds()));
    if (half == Half::lower)
        board.choose(count, [] { return getRandomNumber(firstPosition, firstPosition + positions); });
    else
        board.choose(count, [] { return rand31() % positions + firstPosition; });
}

void Mode65B::circle() {
    orbit += orbitStep;
    if (static_cast<int>(orbit / colourTurn) > colourChanges) {
        ++colourChanges;
        changeColor();
    }
    // Each half is turned as a whole, so both balls stand at the same turn of their own boards.
    const int passed = static_cast<int>(orbit) % 360;
    for (Side& own : sides) {
        own.board->turnTo(orbit);
        for (Box65* box : own.board->boxes())
            if (box->state == Box65::chosen && box->angle - static_cast<float>(passed) < springWithin)
                own.board->springOut(*box);
    }
    ballCollision();
}

void Mode65B::ballCollision() {
    // The lower board goes first, so that when both balls meet a box at once the lower player loses.
    for (const Half half : halvesInOrder)
        if (side(half).board->boxInTheWay())
            return winOrLose(half);
}

void Mode65B::winOrLose(Half hit) {
    CameraShockBig(2.5f);
    for (Side& own : sides)
        for (Box65* box : own.board->boxes())
            box->stopAllActions();
    side(hit).board->ball().run(act::blink(lossDelay, 8));
    halves->lose(hit);
    lose(Loss::crash, lossDelay);
}

void Mode65B::GameOver() {
    GameOverForBattle(halves->upperWon(), halves->lowerWon());
}

Move Mode65B::moveOnBoard() const {
    Move move;
    if (!isTouchEnabled() || halves->winner())
        return move;
    for (const Half half : halvesInOrder) {
        const CirclingBoard& board = *side(half).board;
        const Box65* box = side(half).board->firstOut();
        if (!started || (box && isSafeToKnock(board.ahead(*box))))
            move.points.push_back(board.bigBall().worldBox().centre());
    }
    return move;
}

} // namespace nivaro
