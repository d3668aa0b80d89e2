#pragma once

#include "game/modes/action/puzzle/ConnectScreen.h"

namespace nivaro {

/// Monsters of five kinds with black ghosts among them: chains of three or more monsters clear, and the ghosts beside
/// them die. A tutorial shows the gesture once per install.
class ConnectGame final : public ConnectScreen {
public:
    ConnectGame();

    /// Set once the player has closed the tutorial.
    static constexpr const char* tutorialKey = "CONNECTGAME";

    static std::unique_ptr<Scene> scene(int gameID, int modeID);

    /// No game id leads here, so the replay builds this class again without the router.
    void onAgainGame() override { restart(); }
    /// The tutorial's button first.
    Move chooseMove() const override;

private:
    void addScenery() override;
    void beginPlay() override;

    Handle<Node> tutorialButton;
};

} // namespace nivaro
