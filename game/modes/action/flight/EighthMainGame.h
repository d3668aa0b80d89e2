#pragma once

#include "engine/draw/Sprite.h"
#include "game/bridge/QMEventHelper.h"
#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/flight/VoiceSteering.h"

#include <deque>

namespace nivaro {

class ColorLayer;

/// How far the runner has come in this game, in tenths of a hundred points.
class EighthGameDataManager {
public:
    static EighthGameDataManager& getInstance();

    float distance = 0;
};

/// The runner, who stands, runs, jumps under gravity or freezes when hit.
class EighthPlayer final : public Sprite {
public:
    using E_PlayerState = VoiceSteering::State;

    EighthPlayer();

    void setPlayerState(E_PlayerState next);
    E_PlayerState state() const { return state_; }

    /// Points a second; up is positive.
    Vec2 speed;

private:
    void update(float seconds) override;

    E_PlayerState state_ = E_PlayerState::standing;
};

/// A runner steered by the voice alone: quiet to stand, speak to run, shout to jump over the gaps between blocks.
class EighthMainGame final : public ActionMode, public QMEvent {
public:
    ~EighthMainGame() override;

    void onQMEvent(const tagQMEvent& event) override;

private:
    using State = EighthPlayer::E_PlayerState;

    void initBaseModeStruct() override {}
    void addBackdrop() override {}
    void buildBoard() override;
    Move moveOnBoard() const override;

    void infoData();
    void infoScene();
    void addBackButton();
    void update(float seconds) override;
    /// Answers whether the figure died on this frame's tests.
    bool meetGround();
    bool meetSpikesAndEnemies();
    void steer();
    void keepTerrain();
    void createTiles();
    Sprite& createSnake(ColorLayer& block);
    void addCloud();
    void gameOver();
    void backToModeSelect();
    void stopListening();

    EighthPlayer* player = nullptr;
    Node* world = nullptr;
    Sprite* hint = nullptr;
    bool isDead = false;
    bool isRunning = false;
    bool isOver = false;
    bool isBlocked = false;
    bool isListening = false;
    int loudness = 0;
    int averageLoudness = 0;
    std::deque<ColorLayer*> grounds;
    std::deque<ColorLayer*> ceilings;
    std::deque<Handle<Sprite>> spikes;
    std::deque<Handle<Sprite>> enemies;
    std::deque<Node*> clouds;
};

} // namespace nivaro
