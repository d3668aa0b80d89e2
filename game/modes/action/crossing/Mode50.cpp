#include "game/modes/action/crossing/Mode50.h"

#include "engine/text/Label.h"

#include <algorithm>

namespace nivaro {
namespace {

constexpr int mostDiamonds = 100;
/// From the window's right edge to the score's, which grows to the left as the score gets longer and as it pulses.
constexpr float scoreInset = 50;

} // namespace

void Mode50::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_tarvix_1";
    olderBestKey = numbered("bestNumMode50_", modeID);
    thanks = {.key = "isThanksMode50", .englishSize = 33, .chineseSize = 36};
    clearsHitCar = true;
}

void Mode50::GameStartShow(int modeID, bool showBanner) {
    RoadCrossingMode::GameStartShow(modeID, showBanner);
    scoreLabel->setAnchor(anchor::right);
    scoreLabel->setX(winSize.width - scoreInset);
}

bool Mode50::onTouchBegan(const Touch& touch) {
    // The cars drive from the start; the first touch only clears the help away.
    start();
    return RoadCrossingMode::onTouchBegan(touch);
}

int Mode50::earnedDiamonds() const {
    return std::min(RoadCrossingMode::earnedDiamonds(), mostDiamonds);
}

} // namespace nivaro
