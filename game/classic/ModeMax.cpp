/*
 * Runs one song game within the mode's frame: it settles on a song, puts a board on the scene and
 * turns the board's score and stars into a result. The song has to come first, because choosing it
 * leaves the tile groups that the board is built from. When the board ends, its callback copies
 * score and stars into the mode before `GameOver`, whose result and diamonds are worked out from
 * those copies. Without a playable song there is no board, and the mode leaves without a result.
 */
#include "game/classic/ModeMax.h"

#include "engine/animation/Armature.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/host/Host.h"
#include "engine/io/Language.h"
#include "engine/io/Settings.h"
#include "game/audio/MusicOpern.h"
#include "game/classic/DataManager.h"
#include "game/classic/MainGame.h"
#include "game/classic/SongChoice.h"
#include "game/classic/Tiles.h"
#include "game/data/GameIds.h"
#include "game/data/GameOverParam.h"
#include "game/data/ModeBaseData.h"
#include "game/data/Records.h"
#include "game/modes/framework/ModeFactory.h"
#include "game/shell/ChangeSceneLoad.h"

#include <algorithm>

namespace nivaro {

GameTable classicGames() {
    return {{games::classicSong, {makeMode<ModeMax>}}};
}

void ModeMax::initBaseModeStruct() {
    // Ids above 3 share the score board of 3, so a `modeID` of 5 also ends in "_3".
    scoreBoardId = "com.quillmere.NV4_ModeMax_" + std::to_string(std::min(modeID, 3));
}

void ModeMax::Wbody() {
    hideScore();
    seedRand31(static_cast<std::uint32_t>(wallClock().seconds()));
    const tagDataMusic* song = prepareChosenSong();
    if (!song)
        return refuseToPlay();
    songName = song->name.in(DataManager::getInstance().isChinese);
    bestKey = songBestKey(song->id);
    best = settings().getInt(bestKey);
    board_ = &add<MainGame>({}, *song, MusicOpern::getInstance().tileGroups(), best, [this] {
        score = board_->score();
        starCount = board_->starCount();
        GameOver();
    });
}

void ModeMax::refuseToPlay() {
    shieldTouches(true);
    showMessageBox("", localized("No song can be played.", "没有可以播放的歌曲"));
    // A result would pay for a game that never was, so the way out is the way in.
    scheduleOnce("leave", 0, [] {
        goTo(ModeBaseData::GetInstance().GetIsVIPMode() ? Screen::vipModes : Screen::songChooser, Slide::fromLeft);
    });
}

void ModeMax::GameOver() {
    armatureCache().remove(MainGame::gradeAnimationFile);
    shieldTouches(true);
    GameOverShow(earnedDiamonds(), true, false);
}

int ModeMax::earnedDiamonds() const {
    constexpr int pointsPerDiamond = 10;
    constexpr int mostDiamonds = 100;
    // Division drops the rest: 57 points pay 5 diamonds. A score of 4 would pay 0 and is raised to
    // 1, while 1000 points or more stay at 100.
    return std::clamp(score / pointsPerDiamond, 1, mostDiamonds);
}

gameOverParam ModeMax::makeResult(int diamonds, bool isSuccess, bool lowerIsBetter) const {
    gameOverParam result = ModeBase::makeResult(diamonds, isSuccess, lowerIsBetter);
    result.songName = songName;
    result.stars = starCount;
    return result;
}

Move ModeMax::chooseMove() const {
    if (!board_)
        return {};
    // The rows run from the oldest, so this finds the lowest one that can be seen; hidden rows are
    // passed over. The move stays empty while that row's lower edge is above the bottom quarter.
    const auto row = std::ranges::find(board_->rows(), false, &TileBase::hiddenRow);
    if (board_->isOver() || row == board_->rows().end() || (*row)->bottom() > winSize.height / 4)
        return {};
    Move move{.holds = (*row)->firstTile().kind == SongTileKind::held};
    // A double row gives two points. A point 100 above the foot lies within the hit area of each
    // kind of tile, and on a long one it starts the light at the very bottom.
    for (const Tiles* tile : (*row)->tiles)
        move.points.push_back(tile->toWorld({0, 100}));
    return move;
}

} // namespace nivaro
