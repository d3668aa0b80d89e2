#include "game/festivals/halloween/HallowMode4.h"

#include "game/audio/MusicManager.h"

namespace nivaro {
namespace {

/// Points above or below the ball where the bats of a passed pillar fly off.
constexpr float batsReach = 250;

} // namespace

void HallowMode4::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_Halloween_flappy";
    olderBestKey = "bestNumHallowMode4";
    pillars.color = colors::black;
    pillars.showsHills = false;
    relivesLeft = 0;
}

void HallowMode4::addBackdrop() {
    createHallowBg();
    createCloud();
}

void HallowMode4::buildBoard() {
    PillarFlightMode::buildBoard();
    // The ball's picture, at its own size, is its box against the pillars.
    ball_->setPicture(ballPicture());
    ball_->setScale(1);
    home = winSize.centre() + Vec2{-110, ball_->height() / 4};
    ball_->setPosition(home);
}

void HallowMode4::Score() {
    for (PillarPair* pair : pairs()) {
        if (!pair->isVisible() || pair->opening().centre().x >= ball_->x())
            continue;
        // Hidden, it can no longer be hit.
        pair->setVisible(false);
        for (const float way : {batsReach, -batsReach})
            PlayPartical(*this, toLocal(ball_->worldBox().centre()) + Vec2{0, way});
        scoreAt(ball_->worldBox().centre());
        musicManager->coinSound();
    }
}

} // namespace nivaro
