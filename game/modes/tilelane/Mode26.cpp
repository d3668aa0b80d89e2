/*
 * Keeps a supply of evenly spaced pairs coming at the two balls, runs the song on its own timer,
 * and bursts both balls at the halt.
 */
#include "game/modes/tilelane/Mode26.h"

#include "engine/draw/Sprite.h"
#include "game/audio/MusicManager.h"

namespace nivaro {
namespace {

constexpr std::size_t mostPairs = 7;
constexpr float pairSpacing = 360;

} // namespace

void Mode26::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_kiss_1";
    olderBestKey = "bestNumMode26";
    pairInterval = 0;
    setHelpTextSize(50, 32, 34);
}

void Mode26::Tiles() {
    // Measuring from the last pair's present place keeps the spacing at 360 whatever the speed:
    // with that pair at 700, the next starts at 1060.
    if (pairs().size() < mostPairs)
        CreateTiles(pairs().empty() ? winSize.height : pairs().back().left->y() + pairSpacing);
}

void Mode26::onRun() {
    schedule(&Mode26::palySong, musicManager->getPlaySpeed());
}

void Mode26::palySong() {
    musicManager->autoPlayMusic();
}

void Mode26::onPairPassed() {
    markNewBest({winSize.width / 2, leftBall->y()});
}

void Mode26::onHalt() {
    // Otherwise the timer would go on playing the song after the run.
    unschedule(&Mode26::palySong);
    for (Sprite* ball : {leftBall, rightBall}) {
        monsterDieFunc(*this, ball->position(), 10, colors::red, 1);
        ball->setVisible(false);
    }
}

} // namespace nivaro
