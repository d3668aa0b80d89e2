#pragma once

#include "game/modes/action/boards/ActionMode.h"

#include <optional>

namespace nivaro {

class BackButton;
class ColorLayer;
class PhysicsContact;
class PhysicsWorld;

/// Where a game on the physics board departs from the common frame. Each game fills one in `initBaseModeStruct`.
struct PhysicsFrame {
    /// The scene, when stepping starts, and what a frame steps.
    struct World {
        /// Without one the game is a plain scene, and the frame only calls its `update`.
        bool exists = true;
        /// Points a second squared.
        Vec2 gravity;
        /// Seconds from the set-up to the first frame; none: from the first touch.
        std::optional<float> startsAfter = 0.5f;
        /// Each frame the world advances by this many steps of `subStep` seconds, whatever the frame took.
        int subSteps = 3;
        float subStep = 1.0f / 180;
        /// The game's `update` still runs after a loss, and decides for itself what to do then.
        bool updatesWhileOver = false;
        /// The world still steps after a loss, through the delay and under the continue screen.
        bool stepsWhileOver = false;
        /// While the back question is open the world and the game stand still.
        bool pausesWhileAsking = false;
    };

    /// The song timer, which plays one note of the song a tick.
    struct Song {
        /// The games that sound a note at each point of their own leave the ticks silent.
        bool playsOnTimer = true;
        /// Otherwise from the first touch.
        bool fromSetUp = true;
        /// After a continue the song goes on, half a second later.
        bool resumesAfterContinue = true;
    };

    /// What a loss does and what the end pays.
    struct Ending {
        /// A second loss before the first is settled does nothing, effects included.
        bool once = false;
        /// The loss sets `isOver` itself; otherwise the game's rule has set it before.
        bool setsOver = true;
        bool sounds = true;
        bool shakes = true;
        /// Seconds from the loss to the continue offer or the result.
        float delay = 1.2f;
        /// Points for a diamond, rounded down.
        int pointsPerDiamond = 5;
        /// The game never offers a continue.
        bool noContinue = false;
        /// Of the glow in which the hero comes back.
        int reliveGlowZ = 10;
    };

    /// The round back button beside the score.
    struct Back {
        bool exists = true;
        /// Points below the middle of the score plate.
        float below = 16;
        Color tint = colors::white;
        int opacity = 255;
        int z = 9;
        /// The question opens as the finger lands instead of when it lifts.
        bool onPress = true;
        /// No question after a loss or while one is open.
        bool guarded = false;
        /// The question, when the game words it otherwise than the button does.
        std::string tip;
    };

    World world;
    Song song;
    Ending ending;
    Back back;
};

/// The frame of the games played with bodies that fall, bounce and collide: the scene and its world, stepped by hand
/// in small fixed steps, the song timer, the back button and its question, the loss, the continue and the result.
/// A game fills `frame`, builds its board in `buildGame`, plays in `update` and the contact handlers, calls `start`
/// at its first touch and `gameOver` when the player loses, and puts its hero back in `restore`.
class PhysicsBoard : public ActionMode {
public:
    /// Null for a game without a world, and before the game enters its scene.
    PhysicsWorld* world() const;
    bool isOverNow() const { return isOver; }
    bool isPausedNow() const { return isPaused; }
    const PhysicsFrame& frameRules() const { return frame; }

protected:
    /// Each game has a background of its own.
    void addBackdrop() override {}
    /// The board, the hero, the hints; the frame then adds its back button and timers.
    virtual void buildGame() = 0;
    /// Each frame from the start of stepping, before the world's steps.
    void update(float) override {}
    /// Each frame that the world has stepped, after its steps: for what must follow the bodies where they are drawn.
    virtual void onStepped() {}
    virtual bool onContactBegin(PhysicsContact&) { return true; }
    virtual bool onContactPreSlove(PhysicsContact&) { return true; }
    virtual void onContactSeperate(PhysicsContact&) {}

    /// The player has lost: the game's own effects, then the frame's loss.
    void gameOver();
    /// What the game shows at a loss, before the song stops.
    virtual void onGameOver() {}
    /// After a paid continue: tidies the board and answers the hero, at which the glow and the resume hint show.
    virtual Node* restore() { return nullptr; }

    void onEnter() override;
    void onStart() override;
    void onRun() override;
    void onLoss(Loss cause) override;
    void funcOK() override;
    Node* prepareResume() final;
    int earnedDiamonds() const override { return score / frame.ending.pointsPerDiamond; }
    /// Past the best the gap turns negative; the continue screen then shows its motto.
    Shortfall shortfall() const override { return {best - score, score >= best}; }

    /// The song's next note, a tick of the song timer.
    void autoPlayMusic();
    void startSongTimer();
    /// A plain colour behind the game, which keeps the window covered while the game shakes: answers the colour's
    /// layer, for a game that changes it.
    ColorLayer& addColourBackdrop(Color colour, std::string_view name = {});
    /// The score label of its own that some games show in place of the frame's, at the upper right.
    Label& addOwnScoreLabel(int z, Color color);

    PhysicsFrame frame;
    /// A life is lost; what it stops beyond the frame's stepping is the game's own.
    bool isOver = false;
    /// The back question is open and the game stands still; only where the frame pauses for it.
    bool isPaused = false;
    /// The world steps only while it is set; a game that steps from a later moment clears it while it builds.
    bool isStepping = true;
    /// One continue is applied once.
    bool continueTaken = false;
    BackButton* backButton = nullptr;

private:
    void buildBoard() final;
    void addBackButton();
    void startStepping();
    void updateWorld(float dt);

    bool steppingStarted = false;
    bool listening = false;
};

} // namespace nivaro
