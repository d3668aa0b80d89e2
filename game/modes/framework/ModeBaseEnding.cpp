// How a game ends: the continue offer, the hand-over to the result screen, and what that screen asks of the game.

#include "game/audio/MusicManager.h"
#include "game/bridge/BridgeAd.h"
#include "game/data/GameIds.h"
#include "game/data/ModeBaseData.h"
#include "game/data/ModeConfig.h"
#include "game/data/SubmitData.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/modes/framework/HelpPanel.h"
#include "game/modes/framework/ModeBase.h"
#include "game/modes/framework/RatingPrompt.h"
#include "game/modes/framework/Relive.h"
#include "game/modes/framework/SharePicture.h"
#include "game/modes/framework/TimeText.h"
#include "game/result/GameOverSence.h"

namespace nivaro {
namespace {

// The interval at which effects are stopped again and again while the result stands.
constexpr float effectSweepSeconds = 1.5f;
constexpr float ratingDelay = 0.5f;
constexpr float shareDelay = 1;
/// A window this short has no room for the banner beside the result.
constexpr float tabletHeight = 1024;

} // namespace

// A game without a row, or a sub-mode beyond the listed thresholds, may always continue. Reaching
// the threshold is enough: with thresholds 10 and 20, sub-mode 2 passes at 20 and fails at 19, and
// sub-mode 3 passes with any progress. `modeID` must be at least 1, since it is used as an index
// less one.
bool ModeBase::checkCanRelive(int progress) const {
    const MODE_DATA_STRUCT* entry = ModeConfig::GetInstance().getdataByID(gameID);
    if (!entry || std::ssize(entry->continueThresholds) < modeID)
        return true;
    return progress >= entry->continueThresholds[modeID - 1];
}

// Tries the game's own row, then that of `games::race`, and falls back on the default cost of the
// continue screen if neither exists. A row that is found must have a record.
int ModeBase::relivePrice() const {
    for (const int game : {gameID, games::race})
        if (const MODE_DATA_STRUCT* entry = ModeConfig::GetInstance().getdataByID(game))
            return entry->record->continuePrice;
    return Relive::DataReLive{}.cost;
}

// The continue is spent when it is offered, not when it is accepted, so declining uses it up as
// well. `reliveOffered` stays set until the player continues, which keeps a second loss from
// claiming another one meanwhile.
bool ModeBase::claimRelive() {
    if (relivesLeft <= 0 || reliveOffered || !checkCanRelive(reliveProgress()))
        return false;
    reliveOffered = true;
    --relivesLeft;
    return true;
}

// There is a third case: if an offer already stands, nothing happens, so a loss reported twice
// neither opens a second screen nor ends the game beneath the first. `delay` only matters when the
// game ends.
void ModeBase::offerReliveOrEnd(float delay) {
    if (claimRelive())
        reliveOut();
    else if (!reliveOffered)
        scheduleOnce(&ModeBase::GameOver, delay);
}

// With a best of 100, a result of 70 gives a gap of 30 and no motto. A result that equals or beats
// the best leaves no gap to name, so the defaults bring the motto.
ModeBase::Shortfall ModeBase::shortfallOf(int result) const {
    return result < best ? Shortfall{best - result, false} : Shortfall{};
}

void ModeBase::reliveOut() {
    const Shortfall missing = shortfall();
    Relive::create(*this, {.cost = relivePrice(),
                           .gap = missing.gap,
                           .showMotto = missing.showMotto,
                           .onContinue =
                               [this] {
                                   // Cleared before `funcOK`, so that a loss right after the
                                   // continue can be offered again. Cancelling leaves it set, and
                                   // no further offer can come up over the result.
                                   reliveOffered = false;
                                   funcOK();
                               },
                           .onCancel = [this] { GameOver(); }});
}

// Takes the higher score as the better one. A game where less is better has to override this and
// pass `lowerIsBetter` as true.
void ModeBase::GameOver() {
    GameOverShow(earnedDiamonds(), true, false);
}

int ModeBase::earnedDiamonds() const {
    return DiamondCreate::GetInstance().getDiamondMun(gameID, modeID, 0, 0, score, 0, false);
}

// Call this before the result is made, because `makeResult` copies these fields. 12.5 seconds
// become a score of 12500, and `best` has to be loaded by then, as its text is made here too.
void ModeBase::setTimeResult(float seconds, int decimals) {
    score = toMilliseconds(seconds);
    scoreText = timeText(seconds, decimals);
    bestText = bestTimeText(best, decimals);
}

gameOverParam ModeBase::makeResult(int diamonds, bool isSuccess, bool lowerIsBetter) const {
    return {.isSuccess = isSuccess,
            .diamonds = diamonds,
            .score = score,
            .best = best,
            .scoreBoardId = scoreBoardId,
            .bestKey = bestKey,
            .modeID = modeID,
            .gameID = gameID,
            .scoreText = scoreText,
            .bestText = bestText,
            .unitText = unitText,
            .lowerIsBetter = lowerIsBetter};
}

void ModeBase::GameOverShow(int diamonds, bool isSuccess, bool lowerIsBetter) {
    if (newBestMarker)
        newBestMarker->setVisible(false);
    clearForResult();
    // Freezes `playTicks`, and with it `playSeconds`, while the result stands.
    unschedule(&ModeBase::gameRunTimeCount);
    SubmitData::getInstance().saveSumitData(modeDataId);
    showResult(makeResult(diamonds, isSuccess, lowerIsBetter), 50);
}

// Goes straight to `showResult` with a record of its own: no diamonds, no texts and nothing saved
// through `SubmitData`, only who won.
void ModeBase::GameOverForBattle(bool player1Won, bool player2Won) {
    stopCollectMusic();
    clearForResult();
    showResult({.type = gameOverParam::Type::twoPlayers,
                .score = score,
                .scoreBoardId = scoreBoardId,
                .bestKey = bestKey,
                .modeID = modeID,
                .gameID = gameID,
                .player1Win = player1Won,
                .player2Win = player2Won},
               12);
}

// What both kinds of ending share. The rating prompt waits half a second, so the result screen is
// already in `resultStand` and the prompt comes up over it.
void ModeBase::clearForResult() {
    ModeBaseData::GetInstance().isInGame = false;
    hideScore();
    scheduleOnce(&ModeBase::PingFenON, ratingDelay);
}

void ModeBase::showResult(const gameOverParam& result, int z) {
    // Repeats instead of running once, so effects that start after the end are cut off as well.
    schedule(&ModeBase::stopCollectMusic, effectSweepSeconds);
    if (helpPanel)
        helpPanel->setVisible(false);
    ModeBaseData::GetInstance().lastGameOver = result;

    const bool isBattle = result.type == gameOverParam::Type::twoPlayers;
    resultStand->setZ(z);
    gameOverLayer =
        resultStand->add({}, isBattle ? GameOverSence::createForBattle(result) : GameOverSence::create(result));
    // Only this exact height counts, and a battle keeps its banner.
    if (!isBattle && winSize.height == tabletHeight)
        hideAds();
    scheduleOnce(&ModeBase::InterstritialAds, static_cast<float>(adDelay));
}

void ModeBase::PingFenON() {
    if (std::unique_ptr<Node> prompt = ratingPromptIfDue())
        resultStand->add({}, std::move(prompt));
}

// Nothing is shared if no picture could be made. The pause before the share leaves the preview on
// screen for a moment.
void ModeBase::onShareGame() {
    musicManager->cameraSound();
    if (screenshot())
        scheduleOnce(&ModeBase::shareScore, shareDelay);
}

bool ModeBase::screenshot() {
    std::unique_ptr<Node> preview = takeSharePicture(shotData);
    if (!preview)
        return false;
    // Depth 1 lifts the preview over the result screen and the rating prompt, which are added
    // without a depth.
    resultStand->add({.z = 1}, std::move(preview));
    return true;
}

void ModeBase::shareScore() {
    BridgeAd::share(score);
}

} // namespace nivaro
