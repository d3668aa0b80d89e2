#include "game/modes/tilelane/RaceTileMode.h"

#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/modes/framework/TimeText.h"

namespace nivaro {

std::set<int> RaceTileMode::drawObstacleRows() {
    // One lies in each stretch: after one of these rows, up to and including the next.
    constexpr std::array stretchEnds{1, 3, 11, 19, 27, 35, 43, usualLength};
    std::set<int> rows;
    for (std::size_t end = 1; end < stretchEnds.size(); ++end)
        rows.insert(getRandomNumber(stretchEnds[end - 1], stretchEnds[end]) + 1);
    return rows;
}

void RaceTileMode::Wbody() {
    board.bestMarker = BestMarker::none;
    SteppingTileMode::Wbody();
    scoreLabel->setVisible(false);
    clock = &add<RaceClock>({.z = 8}, race.clockStyle);
    whileUnderWay(&RaceTileMode::Timed);
}

void RaceTileMode::Timed() {
    raceTime += raceClockStep;
    clock->show(raceTime);
}

void RaceTileMode::Win() {
    halt();
    if (race.cheers)
        musicManager->winSound();
    GameOver();
}

void RaceTileMode::onFinalLoss(Loss) {
    clock->setVisible(false);
    hideScore();
}

void RaceTileMode::GameOver() {
    clock->setVisible(false);
    setTimeResult(raceTime, race.decimals);
    GameOverShow(earnedDiamonds(), isWon(), true);
}

int RaceTileMode::earnedDiamonds() const {
    return DiamondCreate::GetInstance().getDiamondMun(gameID, modeID, static_cast<int>(raceTime), 0, tileCount, 0,
                                                      isWon());
}

} // namespace nivaro
