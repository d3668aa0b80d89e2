/*
 * Keeps the brick breaker's saved values in the settings, one key per value, so renaming a key
 * would abandon what players have stored. The pool of skins for the random choice lives in memory
 * instead: the constructor builds it from the ball table and the unlock flags, and getBallID draws
 * from it. An unlock during a run therefore takes two calls, unLockBallWithID for the flag and
 * pushBackRandBallID for the pool.
 */
#include "game/data/Mode113DataManager.h"

#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/io/Settings.h"
#include "engine/scene/Node.h"
#include "game/data/Mode113JsonManager.h"

#include <algorithm>

namespace nivaro {
namespace {

constexpr int defaultBall = 101;
/// The board is 640 by 822.86 points, its top edge 100 points below the window's.
constexpr float boardHalfWidth = 320;
constexpr double boardHeight = 822.86;
constexpr double boardTopMargin = 100;

std::string unlockKey(int id) {
    return "is_unlock_" + std::to_string(id);
}

} // namespace

Mode113DataManager& Mode113DataManager::getInstance() {
    return service<Mode113DataManager>();
}

Mode113DataManager::Mode113DataManager() : awardVideos(DataManager::getInstance().awardVideos) {
    const Size window = windowSize();
    boardLeft = window.width * 0.5f - boardHalfWidth;
    // Heights count up from the window's bottom: a window 1136 high puts this edge at 1136 -
    // 822.86 - 100 = 213.14.
    boardBottom = static_cast<float>(window.height - boardHeight - boardTopMargin);
    for (const auto& [id, ball] : Mode113JsonManager::getInstance().ballMap)
        if (isUnLockBallWithID(id) || ball.point == 0)
            randBallIDs.push_back(id);
}

int Mode113DataManager::getBestScore() const {
    return settings().getInt("best_score");
}

// A tie is no record: it returns false and writes nothing.
bool Mode113DataManager::setBestScore(int score) {
    if (getBestScore() >= score)
        return false;
    settings().setInt("best_score", score);
    return true;
}

int Mode113DataManager::getMoney() const {
    return settings().getInt("money_number");
}

void Mode113DataManager::setMoney(int coins) {
    settings().setInt("money_number", coins);
}

// With 30 coins a delta of -50 leaves 0, so a caller must compare the price with the balance
// first.
void Mode113DataManager::addMoney(int delta) {
    setMoney(std::max(0, getMoney() + delta));
}

bool Mode113DataManager::getMusicSwitch() const {
    return settings().getBool("music_switch", true);
}

void Mode113DataManager::setMusicSwitch(bool on) {
    settings().setBool("music_switch", on);
}

// A free skin other than the default counts as locked here until its flag is set, though the
// constructor puts it in the pool.
bool Mode113DataManager::isUnLockBallWithID(int id) const {
    return id == defaultBall || settings().getBool(unlockKey(id));
}

void Mode113DataManager::unLockBallWithID(int id) {
    settings().setBool(unlockKey(id), true);
}

bool Mode113DataManager::isRandBall() const {
    return settings().getBool("rand_ball");
}

void Mode113DataManager::setRandBall(bool on) {
    settings().setBool("rand_ball", on);
}

// Draws anew at every call while the random switch is on, so a caller that needs one skin for a
// whole game must keep the answer.
int Mode113DataManager::getBallID() const {
    // Without a skin to pick from the random choice falls back to the chosen skin.
    if (isRandBall() && !randBallIDs.empty())
        return randBallIDs[static_cast<std::size_t>(rand31()) % randBallIDs.size()];
    return settings().getInt("ball_id", defaultBall);
}

void Mode113DataManager::setBallID(int id) {
    settings().setInt("ball_id", id);
}

// Appends without looking for the id, so a skin added twice is drawn twice as often.
void Mode113DataManager::pushBackRandBallID(int id) {
    randBallIDs.push_back(id);
}

bool Mode113DataManager::isNewbieGuide() const {
    return settings().getBool("is_newbie_guide", true);
}

void Mode113DataManager::setNewbieGuide(bool show) {
    settings().setBool("is_newbie_guide", show);
}

} // namespace nivaro
