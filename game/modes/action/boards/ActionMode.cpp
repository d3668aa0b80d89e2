/*
 * Takes an action game from its set-up to its return after a continue. `Wbody` settles the tile
 * colour before it builds the board, and `RealStart` follows once the thanks panel is done. After
 * a continue, `funcOK` picks one of three ways back into the run: a timer, the game's own touch
 * handler, or a `ResumePad` over the board. Hints and scores are placed from window points turned
 * into local ones.
 */
#include "game/modes/action/boards/ActionMode.h"

#include "game/audio/MusicManager.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/HelpPanel.h"
#include "game/modes/framework/changeColorLayer.h"

namespace nivaro {
namespace {

/// Above the board and its buttons, so that the touch that resumes a continued game does nothing else.
constexpr int resumePadZ = 1000;
constexpr int resumeHintZ = 20;
constexpr int reliveGlowZ = 10;
constexpr float reliveGlowScale = 0.5f;

/// Takes the next touch for the game that it lies on, and goes.
class ResumePad final : public Layer {
public:
    explicit ResumePad(std::function<void()> resume) : resume(std::move(resume)) { setTouchEnabled(true); }

private:
    // Touch goes off first, so a second finger cannot resume the run twice. Returning true claims
    // the touch, which keeps it from the board below.
    bool onTouchBegan(const Touch&) override {
        setTouchEnabled(false);
        remove();
        resume();
        return true;
    }

    std::function<void()> resume;
};

} // namespace

void ActionMode::Wbody() {
    loadBest(olderBestKey);
    if (!keepsTileColor)
        colorManage->getTileColors();
    addBackdrop();
    buildBoard();
    ThanksPanel::showOnce(*this, thanks, [this] { RealStart(); });
}

void ActionMode::showHint(std::string_view frame, Vec2 position) {
    helpFinger = &add<GestureHint>({.at = position, .z = 9}, frame);
}

void ActionMode::playSongOnTimer(bool on) {
    if (!on)
        return unschedule("song");
    schedule("song", musicManager->getPlaySpeed(), [this] { musicManager->autoPlayMusic(); });
}

GestureHint& ActionMode::showWrittenHint(Vec2 position, std::optional<float> heightUnderHelp) {
    helpFinger = &add<GestureHint>({.at = position, .z = 9, .color = colors::red}, "helpFinger_basicWhite.png");
    helpFinger->setCascadeOpacity(true);
    if (heightUnderHelp && helpPanel && helpPanel->isVisible())
        helpFinger->setY(*heightUnderHelp);
    else
        keepBelowHelp(*helpFinger);
    return *helpFinger;
}

// Only ever lowers the hint: with the help at 500, a hint at 480 moves to 440 and one at 300
// stays.
void ActionMode::keepBelowHelp(Node& hint) const {
    constexpr float belowHelp = 60;
    if (helpPanel && helpPanel->isVisible())
        hint.setY(std::min(hint.y(), helpPanel->y() - belowHelp));
}

// `playsOnAfterContinue` is tested first and wins over `firstTouchOnlyResumes`. A delay of 0 still
// counts as set, because the test asks whether there is a value.
void ActionMode::funcOK() {
    RunCourse::funcOK();
    if (playsOnAfterContinue) {
        // No touch reaches the game before it plays again.
        setTouchEnabled(false);
        return scheduleOnce("playOn", *playsOnAfterContinue, [this] {
            setTouchEnabled(true);
            resumeOnTouch();
        });
    }
    if (!firstTouchOnlyResumes)
        return;
    add<ResumePad>({.z = resumePadZ}, [this] {
        resumeOnTouch();
        hintStand.discard();
    });
}

void ActionMode::showResumeHint(Node& next) {
    if (playsOnAfterContinue)
        return;
    hintStand = add<Node>({.at = toLocal(next.worldBox().centre()), .z = resumeHintZ});
    fengerStartAct(*hintStand);
}

void ActionMode::bringBack(Node& hero, float scale) {
    addReliveAct(*this, reliveGlowZ, toLocal(hero.worldBox().centre()), reliveGlowScale);
    roleOut(hero, scale, {});
}

Move ActionMode::chooseMove() const {
    return resumePending ? Move{{winSize.centre()}} : moveOnBoard();
}

void ActionMode::scoreAt(Vec2 windowPoint, int points) {
    addScore(points);
    markNewBest(toLocal(windowPoint));
}

// Clearing adds the negative of the score. The backdrop is checked after the points are in and
// looks only at where the score lands: with `every` at 10, a step from 9 to 10 changes the colour,
// while 8 to 13 does not. A cleared score changes it too, as 0 is a multiple. An `every` of 0
// turns this off and keeps the division valid.
void ActionMode::rushScore(int n, Vec2 windowPoint) {
    addScore(n == 0 ? -score : n == -1 ? 1 : n);
    if (rushColours.backdrop && rushColours.every > 0 && score % rushColours.every == 0) {
        rushColours.backdrop->tintDuration = rushColours.seconds;
        rushColours.backdrop->changColor();
    }
    markNewBest(toLocal(windowPoint));
}

// Mode and number must be set before `getTileColors`, which works from them. Both are left changed
// in `colorManage` afterwards.
Color ActionMode::anyFixedColor() {
    colorManage->colorMode = ColorManage::fixedMode;
    colorManage->colorNum = ColorManage::anyFixedColor;
    colorManage->getTileColors();
    return colorManage->currentTileColor;
}

} // namespace nivaro
