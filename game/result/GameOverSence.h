#pragma once

#include "game/data/GameOverParam.h"
#include "game/modes/framework/ModeBase.h"
#include "game/shell/BaseLayer.h"

namespace nivaro {

class ResultTips;
struct MODE_DATA_STRUCT;

/// The result of a game: the score, the best and the diamonds earned, with the ways on from there.
class GameOverSence final : public BaseLayer {
public:
    using gameOverParam = nivaro::gameOverParam;

    /// A fresh screen stands over the game just played: it credits the diamonds and makes a show of its news.
    enum class Occasion { fresh, rebuilt };

    /// The screen for a mode to add on top of itself.
    static std::unique_ptr<GameOverSence> create(const gameOverParam& result);
    /// The same for two players who face each other.
    static std::unique_ptr<GameOverSence> createForBattle(const gameOverParam& result);
    /// The result once more, in a scene of its own.
    static std::unique_ptr<Scene> createGameOverScene(const gameOverParam& result);

    GameOverSence(const gameOverParam& result, Occasion occasion);
    ~GameOverSence() override;

private:
    void init();
    void createClearLayer(bool player1Win);

    void Wbody();
    void addBackground();
    void addDiamonds();
    /// Festival snow, which the result of a Christmas game goes without.
    void addSnow();
    void addSongLine();
    void addScore();
    void addOutcomePicture();
    void addTitle();
    void addSubModeName(const Label& title);
    void addSwitches();
    void addStars();
    void addGuide();

    bool isFeatured() const;
    bool isHalloweenGame() const;
    bool isLostOrWon() const;
    /// Stores a new best, and answers whether there is one.
    bool checkRecord();
    void onBreakRecordAnimation();
    void onNewBest2();
    void onShareEvt();
    void shareWithoutGame();

    const gameOverParam result;
    const bool isFresh;
    /// Null for a mix and for the games that the mode table does not know.
    const MODE_DATA_STRUCT* const entry;
    ModeBase::DataForShot shareData;
    Label* scoreLabel = nullptr;
    /// The prefix "best:" and the value beside it.
    Label* bestLabel = nullptr;
    Label* bestValueLabel = nullptr;
    /// Where the switches confirm what they did.
    Vec2 noticePosition;
    ResultTips* tips = nullptr;
};

} // namespace nivaro
