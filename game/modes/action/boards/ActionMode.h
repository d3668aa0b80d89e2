#pragma once

#include "game/modes/framework/GestureHint.h"
#include "game/modes/framework/RunCourse.h"
#include "game/modes/framework/ThanksPanel.h"

namespace nivaro {

class changeColorLayer;

/// A game that is not played on tiles: a board, perhaps the thanks panel, a hint, and the run course. A game sets its
/// keys in `initBaseModeStruct`; after a continue the next touch, which does nothing else, sets the run going again,
/// unless the game plays on by itself or with that touch.
class ActionMode : public RunCourse {
protected:
    /// While a continued game waits, a touch anywhere; otherwise `moveOnBoard`.
    Move chooseMove() const final;

    void Wbody() override;
    virtual void addBackdrop() { createCloud(); }
    virtual void buildBoard() = 0;
    /// The thanks panel has left, or there was none.
    virtual void RealStart() { setTouchEnabled(true); }

    /// Keeps it as `helpFinger`.
    void showHint(std::string_view frame, Vec2 position);
    /// The red finger on a bar that says what to do, kept as `helpFinger`. While the help shows, it stands below the
    /// help, or at the height given.
    GestureHint& showWrittenHint(Vec2 position, std::optional<float> heightUnderHelp = {});
    /// While the help shows, moves a hint of the game's own below it.
    void keepBelowHelp(Node& hint) const;
    /// Plays the song by itself, a note at its own pace, or stops it.
    void playSongOnTimer(bool on);

    void funcOK() override;
    /// Over the middle of `next`, whatever its scale.
    void showResumeHint(Node& next) override;
    /// The glow and the sound in which the hero comes back at its size.
    void bringBack(Node& hero, float scale);
    /// What a good player would do on the board now.
    virtual Move moveOnBoard() const { return {}; }

    /// Adds to the score, and marks a new best at that point of the window.
    void scoreAt(Vec2 windowPoint, int points = 1);
    /// The score step of many games: -1 adds a point, 0 clears the score and any other n adds n; a new best is marked
    /// at that point of the window, and with `rushColours` set the backdrop walks on at each multiple of its count.
    void rushScore(int n, Vec2 windowPoint);
    /// A bright colour drawn anew, whatever colour the player has chosen for tiles.
    Color anyFixedColor();

    /// A backdrop that takes a new colour whenever the score reaches a multiple of `every`.
    struct RushColours {
        changeColorLayer* backdrop = nullptr;
        int every = 0;
        /// Seconds of the walk, in place of the backdrop's own.
        float seconds = 3;
    };
    RushColours rushColours;

    Thanks thanks;
    /// Where an earlier version of the game stored its best.
    std::string olderBestKey;
    /// The board takes the tile colour as the menu left it, without drawing it again.
    bool keepsTileColor = false;
    /// After a continue the next touch only resumes the run; without it, the game's own touch handler resumes it
    /// with `resumeOnTouch` and plays on with the same touch.
    bool firstTouchOnlyResumes = true;
    /// After a continue the run goes on by itself this many seconds later, while the hero comes back, and the next
    /// touch is already a move.
    std::optional<float> playsOnAfterContinue;
    /// What `roleOut` takes with its usual delay of 0.1 s.
    static constexpr float heroBackSeconds = 0.35f;
    GestureHint* helpFinger = nullptr;

private:
    void onFirstMove() override { gameRunCount(); }

    Handle<Node> hintStand;
};

} // namespace nivaro
