#pragma once

#include "engine/animation/AnimationFiles.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/draw/Sprite.h"
#include "game/shell/ChangeSceneLoad.h"

#include <fmt/core.h>

#include <memory>
#include <string>
#include <vector>

namespace nivaro {

/// A Halloween game on the board it is played on: a night behind it, haunted tile pictures, bats where it scores,
/// and a replay that comes back through the Halloween door.
template <class Board>
class HallowModeBase : public Board {
protected:
    using Board::Board;

    /// One of the two nights, behind the board at the window's centre.
    Sprite& createHallowBg() {
        return this->template add<Sprite>(
            {.at = this->winSize.centre(), .z = -1},
            fmt::format("HolidayRes/HalloweenRes/halloweenBg{:02}.png", this->getRandomNumber(1, 3)));
    }
    /// One of the six haunted pictures, stretched over a cell a quarter of the window each way, on the tile's middle.
    Sprite& createTitle(Node& tile, std::string_view name = {}) {
        auto& title = tile.add<Sprite>({.at = tile.size().centre(), .name = name},
                                       fmt::format("HolidayRes/HalloweenRes/te{}.png", this->getRandomNumber(1, 7)));
        title.setScale(this->winSize.width / 4 / title.width(), this->winSize.height / 4 / title.height());
        return title;
    }
    /// One of the two monster balls, drawn afresh.
    static std::string ballPicture() {
        return fmt::format("HolidayRes/HalloweenRes/xiaoqiu{}.png", Board::getRandomNumber(1, 3));
    }
    /// Reads both swarms of bats now, for a game whose touch lets them fly before its note sounds.
    void holdBats() {
        for (int number = 1; number <= 2; ++number)
            heldBats.push_back(
                animationFiles().particles(fmt::format("HolidayRes/HalloweenRes/halloweenBat{}.plist", number)));
    }
    /// A swarm of bats at that point of `node`, gone once they have flown.
    void PlayPartical(Node& node, Vec2 position) {
        node.add<ParticleSystem>(
            {.at = position, .z = 50, .scale = 3},
            fmt::format("HolidayRes/HalloweenRes/halloweenBat{}.plist", this->getRandomNumber(1, 3)));
    }
    void onAgainGame() override {
        goTo(
            {.type = Screen::halloweenGame, .transition = Slide::none, .gameID = this->gameID, .modeID = this->modeID});
    }

private:
    std::vector<std::shared_ptr<const ParticleData>> heldBats;
};

} // namespace nivaro
