#pragma once

#include "game/data/GameOverParam.h"
#include "game/shell/BaseLayer.h"

namespace nivaro {

class Scene;

/// The result of a game: the score, the best and the diamonds earned, with the ways on from there.
class GameOverSence final : public BaseLayer {
public:
    using gameOverParam = nivaro::gameOverParam;

    /// The screen for a mode to add on top of itself. It credits the diamonds and stores a new best.
    static std::unique_ptr<GameOverSence> create(const gameOverParam& result);
    /// The same for two players who face each other.
    static std::unique_ptr<GameOverSence> createForBattle(const gameOverParam& result);
    /// The result once more, in a scene of its own. It credits nothing.
    static std::unique_ptr<Scene> createGameOverScene(const gameOverParam& result);
};

} // namespace nivaro
