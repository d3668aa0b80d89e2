#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/ui/ImageView.h"
#include "game/audio/MusicManager.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/action/boards/BackButton.h"

#include <fmt/format.h>

#include <functional>
#include <memory>

namespace nivaro {

/// What the New Year games share, on whatever board a game stands: the restart and back buttons level with the
/// score, each asking first, the way back to the New Year menu, the red-packet tile and its burst.
template <class Board>
class NewYearModeBase : public Board {
protected:
    static constexpr int topButtonZ = 7;
    static constexpr float topButtonInset = 20;

    /// Both buttons, in `parent` or else in the game, after the score has been built.
    void addTopButton(Node* parent = nullptr) {
        Node& holder = parent ? *parent : *this;
        const float y = this->winSize.height - 50;
        resetButton = &holder.template add<BackButton>(
            {.at = {this->winSize.width - topButtonInset, y}, .anchor = {1, 0.5f}, .z = topButtonZ},
            BackButton::Ask{.tip = localized("Do you want to RESET?", "是否重新开始?"),
                            .onYes = [this] { resetGame(); }},
            "HolidayRes/Christmas/1010/christmas_1010_again.png");
        backButton = &holder.template add<BackButton>({.at = {topButtonInset, y}, .anchor = {0, 0.5f}, .z = topButtonZ},
                                                      BackButton::Ask{.onYes = [this] { backToModeSelect(); }},
                                                      "HolidayRes/Christmas/1010/christmas_1010_return.png");
    }

    void resetGame() {
        if (resetCallback)
            resetCallback();
    }

    /// To the New Year menu, sliding in from the left.
    void backToModeSelect() {
        ModeBaseData::GetInstance().removeRes();
        this->musicManager->playMusicRandom();
        goTo(Screen::newYearMenu, Slide::fromLeft);
    }

    /// One of the three red packets, drawn anew, in the size of a race tile on this window.
    static std::string createTitle() {
        const float height = windowSize().height;
        const char* variant = height == 960 ? "iph4" : height == 1024 ? "ipad" : "iph5";
        return fmt::format("HolidayRes/NewYear/redpacket/ny_red_tile{}_{}.png", randomInt(1, 3), variant);
    }

    /// The burst of a red packet: red, gold and red again.
    static void PlayPartical(Node& node, Vec2 position) {
        constexpr Color red{255, 0, 0}, gold{255, 255, 103};
        const Color colours[] = {red, gold, red};
        for (int k = 0; k < 3; ++k)
            node.add<ParticleSystem>({.at = position, .z = 50, .scale = 1.2f},
                                     fmt::format("HolidayRes/NewYear/redpacket/effect/hongbao_zha{}.plist", k + 1),
                                     ParticleOptions{.color = colours[k]});
    }

    /// What the restart runs once confirmed; a game that can restart sets it.
    std::function<void()> resetCallback;
    BackButton* resetButton = nullptr;
    BackButton* backButton = nullptr;
};

} // namespace nivaro
