/*
 * Plays a random run of cells, each with a note, and then checks the player's taps against it.
 * gameChapter() draws the run, showPiece() times its steps, and the last step opens the taps
 * through `accepting`. onTouchBegan() compares each tap with the step at `inputIndex`: the last
 * right one leads to completeChapter(), whose label starts the next chapter, and a wrong one to
 * tapWrong(). After a continue, onRun() begins a fresh run of the same length. Shows rely on
 * `accepting` being false from their start until their last step.
 */
#include "game/modes/action/match/Mode68.h"

#include "engine/action/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/HelpPanel.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace nivaro {
namespace {

constexpr float stepSeconds = 0.5f;
// Shorter than stepSeconds, so a shown cell is dark for 0.1 seconds before the next one lights.
constexpr float litSeconds = 0.4f;
constexpr float blinkSeconds = 1.2f;
constexpr int blinks = 8;
constexpr float expectedAfter = 0.5f;
constexpr float resultAfter = 1.6f;
constexpr float chapterAfterContinue = 1;
/// Every this many chapters the show grows by a cell.
constexpr int growEvery = 3;
constexpr Color lineColor{0, 0, 0};
constexpr int lineOpacity = 50;

} // namespace

Box68::Box68(int index, Color litColor)
    : Sprite("image/universal/mode67.png"), index(index), stateColours{colors::white, litColor, Color{255, 0, 0}} {
    setState(dark);
}

void Box68::setState(State value) {
    state_ = value;
    // The state is the index here, so stateColours must keep the order of the enum. A dark cell is
    // white at opacity 0.
    setColor(stateColours[value]);
    setOpacity(value == dark ? 0 : 255);
}

// Building

void Mode68::initBaseModeStruct() {
    // An id outside 1 to 5 uses the nearest board's name, while the key below is built from the id
    // as it is.
    scoreBoardId = fmt::format("com.quillmere.NV4_Mode68_{}", std::clamp(modeID, 1, 5));
    olderBestKey = numbered("bestNumMode68_", modeID);
    // A new chapter follows a continue by itself.
    playsOnAfterContinue = 0.0f;
    seedRand31(static_cast<std::uint32_t>(wallClock().seconds()));
    songIndex = musicManager->getCurPlayingIdx();
}

void Mode68::buildBoard() {
    showHint("helpFinger_basic.png", winSize.at({0.5f, 0.6f}));
    helpFinger->setCascadeOpacity(true);
    addTitleText(*helpFinger, {.at = helpFinger->size().centre(), .tag = 101}, {"Tap Tiles In Order", 38},
                 {"按顺序点击块儿", 38});
    initCheckerboard();
    schedule(&Mode68::gameStart, 1);
}

void Mode68::initCheckerboard() {
    const Size cellSize{winSize.width / side, winSize.height / side};
    for (int i = 1; i < side; ++i) {
        add<ColorLayer>({.at = {i * cellSize.width, 0}, .z = 6, .opacity = lineOpacity}, lineColor,
                        Size{1, winSize.height});
        add<ColorLayer>({.at = {0, i * cellSize.height}, .z = 6, .opacity = lineOpacity}, lineColor,
                        Size{winSize.width, 1});
    }
    for (int k = 0; k < cellCount; ++k) {
        auto& cell = add<Box68>({.at = cellCentre(k), .z = 0}, k, colorManage->currentTileColor);
        // The scale is the cell's size in points, which fits a picture one point square.
        cell.setScale(cellSize.width, cellSize.height);
        cells.push_back(&cell);
    }
}

Vec2 Mode68::cellCentre(int index) const {
    const Size cellSize{winSize.width / side, winSize.height / side};
    // Index 6 gives row 1 and column 2, so its centre lies 2.5 cells across and 1.5 cells up from
    // y = 0.
    const std::div_t place = std::div(index, side);
    return {(static_cast<float>(place.rem) + 0.5f) * cellSize.width,
            (static_cast<float>(place.quot) + 0.5f) * cellSize.height};
}

// The show

void Mode68::gameStart() {
    // Runs on a one-second timer: the first tick takes the help away, the second stops the timer
    // and starts the run.
    ++startTicks;
    if (startTicks == 1) {
        if (helpPanel)
            helpPanel->setVisible(false);
        helpFinger->dismiss();
        return;
    }
    unschedule(&Mode68::gameStart);
    accepting = false;
    start();
}

void Mode68::onRun() {
    if (!continued)
        return gameChapter();
    scheduleOnce(&Mode68::gameChapter, chapterAfterContinue);
}

void Mode68::gameChapter() {
    // Does not close the taps itself; gameStart(), completeChapter() and tapWrong() have done so
    // before it runs.
    shownNotes.clear();
    inputIndex = 0;
    for (Box68* cell : cells)
        cell->setState(Box68::dark);
    sequence_.clear();
    // A draw equal to the last cell is dropped and drawn again, since the same cell twice running
    // would be hard to tell apart. A cell may return later: 5, 2, 5 is allowed, 5, 5 is not.
    while (std::ssize(sequence_) < sequenceLength) {
        const int next = getRandomNumber(0, cellCount);
        if (sequence_.empty() || next != sequence_.back())
            sequence_.push_back(next);
    }
    showPiece();
}

void Mode68::showPiece() {
    for (int step = 0; step < sequenceLength; ++step) {
        Box68& cell = *cells[sequence_[step]];
        // All the steps are booked at once, each on its own cell: a run of three lights at 0, 0.5
        // and 1 second, and the taps open at the last of these.
        cell.run(act::after(static_cast<float>(step) * stepSeconds,
                            act::call([this, &cell, step](Node&) { showPieceIng(cell, step); })));
    }
}

void Mode68::showPieceIng(Box68& cell, int step) {
    musicManager->playSongWithIdx(songIndex);
    // songIndex runs on from chapter to chapter, so the song continues, while shownNotes keeps
    // this show's places for the taps to replay. Starting from 10, three steps store 10, 11 and
    // 12, and the next show begins at 13.
    shownNotes.push_back(songIndex++);
    cell.setState(Box68::lit);
    cell.run(act::after(litSeconds, act::call([&cell](Node&) { cell.setState(Box68::dark); })));
    // The last step opens the taps, even when its cell was shown before.
    if (step == sequenceLength - 1)
        accepting = true;
}

// Taps

bool Mode68::onTouchBegan(const Touch& touch) {
    gameRunCount();
    if (!accepting)
        return false;
    const Vec2 at = toLocal(touch.location);
    const int due = sequence_[inputIndex];
    // On a border between cells, the one due is judged if it is among them.
    Box68* judged = nullptr;
    for (Box68* cell : cells)
        if (cell->boundingBox().contains(at) && (!judged || cell->index == due))
            judged = cell;
    if (!judged)
        return true;
    // inputIndex stays at the missed step, and onFinalLoss() uses it to light the cell that was
    // due.
    if (judged->index != due) {
        tapWrong(*judged);
        return true;
    }
    judged->setState(Box68::lit);
    musicManager->playSongWithIdx(shownNotes[inputIndex]);
    if (++inputIndex == sequenceLength)
        completeChapter();
    return true;
}

void Mode68::onTouchEnded(const Touch&) {
    // Keeps the wrong cell red when the finger lifts; funcOK() clears the flag.
    if (wrongTapped)
        return;
    for (Box68* cell : cells)
        cell->setState(Box68::dark);
}

void Mode68::completeChapter() {
    // Chapters 3, 6, 9 and 12 take the length from 3 up to 7.
    if (chapter % growEvery == 0)
        ++sequenceLength;
    ++chapter;
    auto& great = add<Label>({.at = {winSize.width / 2, scoreBg->y() - 150}, .z = 10},
                             isChinese ? "碉堡了!!" : "GREAT!!", "Arial", 45);
    great.setTextColor(colors::red);
    // The label's own action starts the next chapter, 1.2 seconds after the last tap, so removing
    // the label sooner would stop the game there.
    great.run(act::sequence(act::scaleTo(0.05f, 1.8f), act::scaleTo(0.15f, 0.8f), act::scaleTo(0.05f, 1.2f),
                            act::scaleTo(0.05f, 0.9f), act::scaleTo(0.05f, 1.05f), act::scaleTo(0.05f, 1),
                            act::delay(0.5f), act::fadeOut(0.3f), act::call([this](Node&) { gameChapter(); }),
                            act::removeSelf()));
    // Added after the growth and before the cap: chapter 3 shows three cells and adds 4, and
    // chapter 15 shows seven and adds 8 before the length goes back to 7.
    addScore(sequenceLength);
    sequenceLength = std::min(sequenceLength, longest);
    inputIndex = 0;
    accepting = false;
}

void Mode68::tapWrong(Box68& cell) {
    cell.setState(Box68::wrong);
    wrongTapped = true;
    // Closed at every wrong tap, so that the blink and the show after a continue take none.
    accepting = false;
    lose(Loss::wrongTap, resultAfter, blinkSeconds);
    if (reliveOffered)
        cell.run(act::sequence(act::blink(blinkSeconds, blinks), act::call([&cell](Node&) {
                                   // gameChapter() resets a cell's state but not its visibility,
                                   // so a cell left hidden by the blink would stay unseen in later
                                   // shows.
                                   cell.setVisible(true);
                                   cell.setState(Box68::dark);
                               })));
    else
        cell.run(act::blink(blinkSeconds, blinks));
}

void Mode68::onFinalLoss(Loss) {
    Box68& expected = *cells[sequence_[inputIndex]];
    expected.run(act::after(expectedAfter, act::call([&expected](Node&) { expected.setState(Box68::lit); })));
}

// The continue and the end

void Mode68::funcOK() {
    wrongTapped = false;
    // Set before the base call, so that an onRun() that follows the continue waits a second before
    // the show. It is not cleared here afterwards.
    continued = true;
    ActionMode::funcOK();
}

int Mode68::earnedDiamonds() const {
    return DiamondCreate::GetInstance().getDiamondMun(gameID, modeID, 0, score, 0, 0, false);
}

Move Mode68::moveOnBoard() const {
    if (!accepting)
        return {};
    return Move{{toWorld(cellCentre(sequence_[inputIndex]))}};
}

Move Mode68::wrongMove() const {
    if (!accepting)
        return {};
    // Index 15 wraps round to 0, so the result stays on the board and differs from the cell due.
    return Move{{toWorld(cellCentre((sequence_[inputIndex] + 1) % cellCount))}};
}

} // namespace nivaro
