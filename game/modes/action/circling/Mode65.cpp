/*
 * Runs a game in which a small ball circles a big one, and a touch knocks the next box ahead out
 * of its path. Every frame, circle turns the ball, springs out chosen boxes as the ball nears
 * them, then tests for a crash or a coin. Every few seconds selectBox chooses a larger or equal
 * wave and swaps some of its boxes for coins. A knocked box scores when it is back in. A loss
 * clears the coins after a delay, and prepareResume resets the board and the orbit together so
 * that play can go on.
 */
#include "game/modes/action/circling/Mode65.h"

#include "engine/action/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/modes/framework/ScorePop.h"
#include "game/shell/Fonts.h"

#include <algorithm>

namespace nivaro {
namespace {

/// The big ball stands this far above the middle of the window.
constexpr float raise = 30;
/// Degrees a frame: a turn takes 240 frames.
constexpr float orbitStep = 1.5000299f;
/// The colours change every two turns.
constexpr float colourTurn = 720;
constexpr float colourSeconds = 0.5f;
constexpr float waveSeconds = 4;
// Degrees ahead of the ball at which a chosen box springs out, about 60 frames before the ball
// gets there.
constexpr float springWithin = 90;
// Measured between the corners of the coin and the ball, as for the boxes.
constexpr float coinReach = 30;
constexpr float coinScale = 0.9f;
constexpr float coinSeconds = 0.5f;
constexpr float lossDelay = 1;
// The coins outlast the loss delay by 0.15 seconds.
constexpr float coinsGoAfter = lossDelay + 0.15f;
/// The ball shrinks away, then comes back at the top with a pop.
constexpr float shrinkSeconds = 0.25f;
constexpr float growSeconds = 0.15f;
constexpr float settleSeconds = 0.1f;
constexpr float backAt = 2;
// Equal to the default ball scale of the board's measures, so the pop after a continue settles at
// the size the ball had.
constexpr float ballScale = 0.95f;
constexpr int burstZ = 10;
/// A box knocked this far ahead of the ball is out on the outer ring as the ball passes; one knocked sooner comes
/// back in on the ball's path.
constexpr float knockWithin = 48;

// A wave of 5 gives one coin, 6 to 10 give two, and 11 or more give three.
int coinsFor(int waveSize) {
    return waveSize <= 5 ? 1 : waveSize <= 10 ? 2 : 3;
}

} // namespace

void Mode65::initBaseModeStruct() {
    if (modeID >= 1 && modeID <= 5)
        scoreBoardId = numbered("com.quillmere.NV4_Mode65_", modeID);
    olderBestKey = numbered("bestNumMode65_", modeID);
    // The half second that the ball's shrink, growth and settling take in prepareResume; a change
    // to that sequence has to be matched here.
    playsOnAfterContinue = shrinkSeconds + growSeconds + settleSeconds;
}

void Mode65::onAgainGame() {
    // Nothing reads it; earlier versions kept it.
    settings().setBool("isAgain", true);
    restart();
}

void Mode65::buildBoard() {
    const Vec2 centre = winSize.centre() + Vec2{0, raise};
    // The board has to exist before changeColor below, which tints it. The remainder keeps the
    // ball's look within 0 to 3.
    board_.emplace(*this, centre, CirclingBoard::Measures{}, rand31() % 4);
    board_->bigBall().setZ(10);
    showHint(isChinese ? "helpFinger_surferCN.png" : "helpFinger_surfer.png", winSize.at({0.5f, 0.25f}));
    keepBelowHelp(*helpFinger);
    bigScore = &add<Label>({.at = centre, .z = 10, .opacity = 100}, "0", fonts::bold, 200);
    bigScore->setTextColor(colors::white);
    if (scoreBg)
        scoreBg->setVisible(false);
    addClouds(-2, 60);
    changeColor();
    whileUnderWay(&Mode65::circle);
    whileUnderWay(&Mode65::selectBox, waveSeconds);
}

void Mode65::changeColor() {
    colorManage->getTileColors();
    const Color colour = colorManage->currentTileColor.withAlpha(255);
    colorManage->colorNum = ColorManage::anyFixedColor;
    board_->tint(colour, colourSeconds);
}

bool Mode65::onTouchBegan(const Touch&) {
    if (helpFinger && helpFinger->opacity() > 0)
        helpFinger->dismiss();
    start();
    // Where the touch falls does not matter. The box may be up to half a turn away, and one
    // knocked too early comes back while the ball is passing and can stop it. With no box out, as
    // at the first touch, nothing is knocked and no sound plays.
    Box65* box = board_->nearestOutAhead();
    if (!box)
        return true;
    musicManager->autoPlayMusic();
    board_->knock(*box, [this] { rushScore(); });
    return true;
}

void Mode65::onRun() {
    // The first wave comes with the start, and again as play goes on after a continue.
    selectBox();
}

void Mode65::circle() {
    // The step is per frame, not per second, so the ball's speed follows the frame rate.
    orbit += orbitStep;
    board_->turnTo(orbit);
    // The first change comes as the orbit passes 720 degrees, when the whole quotient becomes 1
    // and exceeds the 0 changes made.
    if (static_cast<int>(orbit / colourTurn) > colourChanges) {
        ++colourChanges;
        changeColor();
    }
    for (Box65* box : board_->boxes()) {
        const float angle = board_->ahead(*box);
        // Angles are taken after the turn. A box chosen 200 degrees ahead reads as -160 and waits
        // about 73 frames, until the ball is within 90 degrees of it.
        if (box->state == Box65::chosen && angle > 0 && angle <= springWithin)
            board_->springOut(*box);
    }
    ballCollision();
}

void Mode65::ballCollision() {
    if (Box65* box = board_->boxInTheWay()) {
        // Freezes the box where it was hit; if it was on its way from a knock, its point is not
        // given.
        box->stopAllActions();
        board_->ball().run(act::blink(lossDelay, 8));
        CameraShockBig(2.5f);
        // A crash ends the frame's work, so a coin within reach at that moment is not collected.
        return lose(Loss::crash, lossDelay);
    }
    const Vec2 ballCorner = board_->ball().toWorld({});
    // At most one coin is taken in a frame. Its place is read for the gain before the sprite is
    // removed, and its pointer then leaves the list.
    const auto coin =
        std::ranges::find_if(coins, [&](Sprite* coin) { return coin->toWorld({}).distanceTo(ballCorner) < coinReach; });
    if (coin == coins.end())
        return;
    musicManager->getScoreSound();
    showCoinGain(*this, toLocal((*coin)->toWorld({})), 1);
    (*coin)->remove();
    coins.erase(coin);
}

void Mode65::selectBox() {
    const int count = board_->nextWaveSize(positions);
    seedRand31(static_cast<std::uint32_t>(wallClock().seconds()));
    board_->choose(count, [] { return getRandomNumber(firstPosition, firstPosition + positions); });
    std::vector<Box65*> chosen;
    // Gathers every box in the chosen state, including those of an earlier wave that the ball has
    // not yet come near, so there can be more than `count`.
    std::ranges::copy_if(board_->boxes(), std::back_inserter(chosen),
                         [](const Box65* box) { return box->state == Box65::chosen; });
    // Three different boxes are drawn, and the first few of them give way to coins.
    std::vector<int> drawn;
    // The limit falls with the number of chosen boxes, since three different picks from only two
    // would never be found.
    while (std::ssize(drawn) < std::min(3, static_cast<int>(chosen.size()))) {
        const int pick = getRandomNumber(0, static_cast<int>(chosen.size()));
        if (std::ranges::find(drawn, pick) == drawn.end())
            drawn.push_back(pick);
    }
    // A wave of 6 with no boxes left over gives two coins and keeps four boxes. Setting a box back
    // to in stops it from springing out where its coin stands.
    for (int i = 0; i < std::min(coinsFor(count), static_cast<int>(drawn.size())); ++i) {
        Box65& box = *chosen[static_cast<std::size_t>(drawn[static_cast<std::size_t>(i)])];
        box.state = Box65::in;
        addCoin(box.middlePoint, box.angle, box.coinPoint);
    }
}

void Mode65::addCoin(Vec2 from, float angle, Vec2 to) {
    // The coin is a child of the big ball because the box's points are in that ball's space.
    auto& coin = board_->bigBall().add<Sprite>({.at = from, .scale = coinScale, .rotation = angle, .opacity = 0},
                                               "image/universal/coin.png");
    coin.run(act::fadeIn(coinSeconds));
    // Runs beside the fade and swings the coin between radius 230, on the ball's path, and 250
    // until it is removed.
    coin.run(act::forever(act::sequence(act::moveTo(coinSeconds, to), act::moveTo(coinSeconds, from))));
    coins.push_back(&coin);
}

void Mode65::rushScore() {
    ActionMode::rushScore(-1, board_->ball().worldBox().centre());
    bigScore->setText(std::to_string(score));
    // Ends a pop still running from the last point, so that two do not scale the label at once.
    scoreLabel->stopAllActions();
    scoreLabel->run(pop::score());
}

void Mode65::onLoss(Loss cause) {
    ActionMode::onLoss(cause);
    scheduleOnce("coinsGo", coinsGoAfter, [this] {
        for (Sprite* coin : coins)
            coin->remove();
        // The pointers go with the sprites, as ballCollision would otherwise read removed coins.
        coins.clear();
    });
}

Node* Mode65::prepareResume() {
    board_->clear(*this, burstZ);
    // Matches the turn to 0 made by clear, since circle adds its step to the orbit and not to the
    // board's own turn.
    orbit = 0;
    Ball65& ball = board_->ball();
    // The blink of the crash may still be running or have left the ball hidden, so it is stopped
    // before the ball is shown.
    ball.stopAllActions();
    ball.setVisible(true);
    ball.run(act::sequence(act::scaleTo(shrinkSeconds, 0), act::call([this](Node& ball) {
                               // The jump to 2 degrees happens while the ball is scaled to
                               // nothing, so it is not seen to move.
                               orbit = backAt;
                               board_->turnTo(orbit);
                               addReliveAct(*this, burstZ, toLocal(ball.worldBox().centre()), 0.5f);
                               musicManager->reliveSound(4);
                           }),
                           act::scaleTo(growSeconds, 1.1f), act::scaleTo(settleSeconds, ballScale)));
    return nullptr;
}

int Mode65::earnedDiamonds() const {
    return DiamondCreate::GetInstance().getDiamondMun(gameID, modeID, 0, 0, score, 0, false);
}

Move Mode65::moveOnBoard() const {
    if (!isTouchEnabled())
        return {};
    const Vec2 anywhere = winSize.at({0.5f, 0.2f});
    if (!started)
        return {{anywhere}};
    const Box65* box = board_->nearestOutAhead();
    if (!isUnderWay() || !box)
        return {};
    // Waits until the box is at most 48 degrees ahead, which the ball covers in 32 frames. Any
    // place will do, as onTouchBegan ignores where the touch falls.
    return board_->ahead(*box) <= knockWithin ? Move{{anywhere}} : Move{};
}

} // namespace nivaro
