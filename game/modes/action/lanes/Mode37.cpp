/*
 * Slides a pair of squares along each of one to three rows and turns taps into jumps of the left
 * or right square. Play begins in beginPlay, reached directly from RealStart or by polling until
 * the help panel is hidden. From then on AutoMoved drives everything: it moves the rows, handles
 * collisions and gives one point when every row has passed. The first collision sets crashed and
 * books Over for later, and funcOK clears the flag when the player continues. Jumping and
 * colliding themselves are left to SquareLane.
 */
#include "game/modes/action/lanes/Mode37.h"

#include "engine/action/Actions.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Settings.h"
#include "game/audio/MusicManager.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/framework/GestureHint.h"
#include "game/modes/framework/HelpPanel.h"
#include "game/modes/framework/ScorePop.h"

#include "engine/text/Label.h"

#include <fmt/core.h>

#include <algorithm>

namespace nivaro {
namespace {

struct Rows {
    int count;
    /// Points a frame, for each square.
    float speed;
    const char* scoreBoardId;
};

// Sub-modes count from 1 and the row count grows with them while the speed falls. No count may
// exceed the size of rowLooks, which buildBoard indexes by row.
const std::array<Rows, 3> subModes{{
    {1, 10, "com.quillmere.NV4_bigjump_1"},
    {2, 7, "com.quillmere.NV4_bigjump_2"},
    {3, 5, "com.quillmere.NV4_bigjump_3"},
}};

struct RowLook {
    Color stone;
    const char* burst;
};

const std::array<RowLook, 3> rowLooks{{
    {colors::red, "tileparticle.plist"},
    {{0, 220, 10}, "tileparticle2.plist"},
    {{255, 156, 0}, "tileparticle3.plist"},
}};

constexpr int hintedPlays = 5;
constexpr float fingerLift = 62;
constexpr float hintFade = 0.5f;
constexpr float startCheckSeconds = 0.02f;

} // namespace

void Mode37::initBaseModeStruct() {
    // With three entries, sub-modes 1 to 3 are playable; a higher one still gets a row from the
    // fallback in buildBoard but takes no jumps and no points.
    isPlayable = modeID <= static_cast<int>(subModes.size());
    scoreBoardId = forSubMode(subModes, subModes.front()).scoreBoardId;
    olderBestKey = numbered("bestNumMode37_", modeID);
    thanks = {.key = numbered("isThanksMode37_", modeID), .englishSize = 33, .chineseSize = 36};
    setTouchMode(TouchMode::AllAtOnce);
    // Kept from here on, so RealStart goes by the value found at setup even if the stored one
    // changes in between.
    thanksDue = settings().getBool(thanks.key, true);
}

void Mode37::buildBoard() {
    const Rows rows = forSubMode(subModes, {1, 10, ""});
    stack = rows.count > 1 ? LaneStack::stacked(rows.count, winSize.height)
            : isPlayable   ? LaneStack::single(0.45f * winSize.height)
                           : LaneStack::single(0.35f * winSize.height);
    for (int row = 0; row < rows.count; ++row)
        lanes.push_back(&add<SquareLane>({.at = {0, stack.line(row)}, .z = 4},
                                         SquareLaneRules{.speed = rows.speed,
                                                         .stoneColor = rowLooks[row].stone,
                                                         .burst = rowLooks[row].burst,
                                                         .nextColor = [this] { return anyFixedColor(); }}));
    whileUnderWay(&Mode37::AutoMoved);

    // The key holds the version numbers, so the count of plays starts afresh with each new
    // version.
    const std::string playsKey =
        fmt::format("playNumberMode37_{}_v{}_{}", modeID, ModeBaseData::version1, ModeBaseData::version2);
    const int plays = settings().getInt(playsKey, 0) + 1;
    settings().setInt(playsKey, plays);
    // The current play is already counted, so plays 1 to 5 show the hints and the sixth does not.
    if (plays <= hintedPlays && rows.count == 1)
        addStartHints();
}

void Mode37::addStartHints() {
    // A visible panel also holds back the start, since IsStartGame waits until it is hidden.
    if (helpPanel)
        helpPanel->setVisible(true);
    const float line = lanes.front()->y();
    startHints = {
        &add<GestureHint>({.at = {winSize.width / 4, line + fingerLift}, .z = 9}, "helpFinger_BigJumpL.png"),
        &add<GestureHint>({.at = {0.75f * winSize.width, line + fingerLift}, .z = 9}, "helpFinger_BigJumpR.png"),
        &add<ColorLayer>({.z = 8}, Color{138, 204, 255}.withAlpha(120), Size{winSize.width / 2, winSize.height}),
        &add<ColorLayer>({.at = {winSize.width / 2, 0}, .z = 8}, Color{255, 219, 133}.withAlpha(120),
                         Size{winSize.width / 2, winSize.height}),
    };
}

void Mode37::RealStart() {
    ActionMode::RealStart();
    // Right after the thanks, play starts by itself; otherwise once the help is gone.
    if (thanksDue)
        return beginPlay();
    schedule(&Mode37::IsStartGame, startCheckSeconds);
}

void Mode37::IsStartGame() {
    if (helpPanel && helpPanel->isVisible())
        return;
    unschedule(&Mode37::IsStartGame);
    beginPlay();
}

void Mode37::beginPlay() {
    for (Node* hint : startHints)
        hint->run(act::sequence(act::fadeOut(hintFade), act::removeSelf()));
    // The hints remove themselves after the fade, so their pointers must not be kept.
    startHints.clear();
    if (helpPanel)
        helpPanel->setVisible(false);
    start();
}

void Mode37::onTouchesBegan(const Touches& touches) {
    // A tap before the start makes no square jump. It hides the panel, and the next check in
    // IsStartGame then begins play.
    if (!started) {
        for (Node* hint : startHints)
            hint->run(act::fadeOut(hintFade));
        if (helpPanel)
            helpPanel->setVisible(false);
        return;
    }
    for (const Touch& touch : touches) {
        const Vec2 point = toLocal(touch.location);
        // Outside every row, or in a sub-mode that only watches, there is no row and the tap is
        // dropped. A tap exactly on the middle counts as left.
        const std::optional<int> row = isPlayable ? stack.laneAt(point.y) : std::nullopt;
        if (row && lanes[*row]->tileJump(point.x <= winSize.width / 2 ? SquareLane::left : SquareLane::right))
            musicManager->autoPlayMusic();
    }
}

void Mode37::AutoMoved() {
    // Every row moves before any is tested, so all collisions are judged on the same frame.
    for (SquareLane* lane : lanes)
        lane->slide();
    for (SquareLane* lane : lanes) {
        if (!lane->collides())
            continue;
        lane->smash();
        // Further rows may collide before Over runs. They are smashed too, but only the first
        // crash plays the sound and sets the timer.
        if (crashed)
            continue;
        // The loss waits until the big square has left the window, and with it the broken pair.
        crashed = true;
        musicManager->breakSound2();
        scheduleOnce(&Mode37::Over, lane->secondsToLeave());
    }
    if (!isPlayable || !std::ranges::all_of(lanes, &SquareLane::hasPassed))
        return;
    // All rows are marked together, so a round with three rows gives one point, not three.
    for (SquareLane* lane : lanes)
        lane->markCounted();
    addScore();
    scoreLabel->run(pop::score());
}

void Mode37::Over() {
    halt();
    settleLoss(Loss::crash);
}

void Mode37::funcOK() {
    // Play goes on at once: the broken pair has gone.
    crashed = false;
    for (SquareLane* lane : lanes)
        lane->releaseJumps();
    halted = false;
    resumeRun();
}

void Mode37::GameOver() {
    if (helpPanel)
        helpPanel->setVisible(false);
    ActionMode::GameOver();
}

void Mode37::onAgainGame() {
    // Nothing reads it; earlier versions kept it.
    settings().setBool("isAgain", true);
    restart();
}

void Mode37::onExit() {
    // The ground of the rows is not wanted once the game is left.
    textureCache().remove(SquareLane::groundPicture);
    ActionMode::onExit();
}

Move Mode37::moveOnBoard() const {
    Move move;
    if (!isUnderWay() || !isTouchEnabled())
        return move;
    // Taps for several rows go into one move, which the game receives as simultaneous touches.
    for (const SquareLane* lane : lanes)
        for (const Vec2 point : lane->nextMove().points)
            move.points.push_back(point);
    return move;
}

} // namespace nivaro
