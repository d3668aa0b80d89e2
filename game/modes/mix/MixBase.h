#pragma once

#include "engine/draw/Sprite.h"
#include "engine/io/Settings.h"
#include "engine/text/Label.h"
#include "game/data/GameOverParam.h"
#include "game/modes/framework/ModeBase.h"
#include "game/shell/Fonts.h"

namespace nivaro {

/// Makes a mix of any game: a red score at the top, and no help, no continue, no new-best marker and no reward.
/// The mix's number is its game id, which the mode table does not know.
template <std::derived_from<ModeBase> Game>
class MixBase : public Game {
public:
    static constexpr int resultDiamonds = 0;
    /// For a race that was not finished.
    static constexpr int failDiamonds = 2;

    MixBase() {
        this->relivesLeft = 0;
        this->newBestShown = true;
    }

    void onAgainGame() override {
        settings().setBool("isAgain", true);
        this->restart();
    }

protected:
    void GameStartShow(int, bool showBanner) override {
        const Vec2 top{this->winSize.width / 2, this->winSize.height - 50};
        this->scoreLabel = &Node::add<Label>({.at = top, .z = 8, .color = colors::red}, "0", fonts::bold, 50);
        this->scoreBg = &Node::add<Sprite>({.at = top, .z = 7, .opacity = 180}, "image/universal/numBg.png");
        if (showBanner)
            this->scheduleOnce(&MixBase::showAds, 0.1f);
    }

    int earnedDiamonds() const override { return resultDiamonds; }

    void GameOverShow(int diamonds, bool isSuccess, bool lowerIsBetter) override {
        gameOverParam result = this->makeResult(diamonds, isSuccess, lowerIsBetter);
        result.isMix = true;
        this->showResult(result, 12);
    }

    /// For a mix that has the key of a thanks panel and no panel.
    static void markThanked(std::string_view key) { settings().setBool(key, false); }
};

} // namespace nivaro
