#include "game/modes/action/dodge/Mode71.h"

#include "engine/action/Actions.h"
#include "engine/draw/FrameCache.h"
#include "engine/io/Settings.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/modes/framework/GameText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nivaro {
namespace {

constexpr float hintDrop = 280;
constexpr int boardZ = 10;
constexpr float reliveScale = 0.5f;
/// The bot looks this far ahead, a move at every look: it takes one each few frames.
constexpr int lookAhead = 24;
constexpr float lookSeconds = framesPerMove / 60.0f;
/// A touch reaches the game a frame later, and the ball takes 0.04 s to cross into the next cell.
constexpr float moveSlack = 0.1f;
constexpr float botSwipe = 60;

int distance(Box71::Cell a, Box71::Cell b) {
    return std::abs(a.column - b.column) + std::abs(a.row - b.row);
}

} // namespace

void Mode71::initBaseModeStruct() {
    if (modeID >= 1 && modeID <= 4)
        scoreBoardId = numbered("com.quillmere.NV4_Mode71_", modeID);
    playsOnAfterContinue = heroBackSeconds;
}

void Mode71::onAgainGame() {
    // Nothing reads it; earlier versions kept it.
    settings().setBool("isAgain", true);
    restart();
}

void Mode71::buildBoard() {
    const int variant = settings().getInt("modeNumMode71", 1);
    showHint("helpFinger_Tmove.png", winSize.centre() - Vec2{0, hintDrop});
    helpFinger->setCascadeOpacity(true);
    hintLabel = &addTitleText(*helpFinger, {.at = helpFinger->size().centre()}, {"SWEEP", 32}, {"滑动", 36});
    showAdsAgainSoon();
    board_ = &add<Box71>({.z = boardZ});
    board_->setMode(variant == 2 ? Box71::hard : Box71::simple);
    board_->placeAt(winSize.centre(), winSize);
    board_->onDiamond = [this] { scoreDiamond(); };
    board_->onHit = [this] {
        halt();
        CameraShockBig(5);
        onLoss(Loss::crash);
    };
    board_->onHitShown = [this] { decideContinue(); };
    board_->onMoved = [this] { musicManager->autoPlayMusic(); };
}

bool Mode71::onTouchBegan(const Touch&) {
    if (!started) {
        start();
        helpFinger->dismiss();
    }
    return true;
}

void Mode71::onTouchMoved(const Touch& touch) {
    swiped = true;
    board_->changeBallPostion(touch.location - touch.start);
}

void Mode71::onTouchEnded(const Touch&) {
    board_->setMoveMode(false);
    swiped = false;
}

void Mode71::scoreDiamond() {
    musicManager->getScoreSound();
    scoreAt(board_->worldBox().centre());
}

void Mode71::decideContinue() {
    // The loss halted the run at the hit; the choice waits until the ball's hitter has blinked.
    settleLoss(Loss::crash);
    if (reliveOffered)
        scheduleOnce("back", 0.15f, [this] {
            board_->ball().setVisible(false);
            board_->resetPosition();
        });
}

Node* Mode71::prepareResume() {
    board_->reLive(*this);
    Sprite& ball = board_->ball();
    addReliveAct(*this, boardZ, toLocal(ball.worldBox().centre()), reliveScale);
    roleOut(ball, ball.scale(), {});
    return nullptr;
}

int Mode71::earnedDiamonds() const {
    // The formula gives at least one, also to a game with no reward row.
    return std::max(1, DiamondCreate::GetInstance().getDiamondMun(gameID, modeID, 0, score, 0, 0, false));
}

Move Mode71::moveOnBoard() const {
    if (!isTouchEnabled() || board_->getMoveMode() || board_->isSteppingOut())
        return {};
    using Cell = Box71::Cell;
    constexpr int cells = Box71::grid * Box71::grid;
    const auto index = [](Cell cell) { return cell.column * Box71::grid + cell.row; };
    const auto around = [](Cell cell) {
        std::vector<Cell> next{cell};
        for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
            const Cell to{cell.column + step.column, cell.row + step.row};
            if (to.column >= 0 && to.column < Box71::grid && to.row >= 0 && to.row < Box71::grid)
                next.push_back(to);
        }
        return next;
    };
    // From the last look ahead back to now: the cells from which the ball can still stay clear of every black ball in
    // flight, a move at each look.
    std::array<bool, cells> safe{};
    for (int look = lookAhead; look >= 1; --look) {
        std::array<bool, cells> before{};
        for (int i = 0; i < cells; ++i) {
            const Cell cell{i / Box71::grid, i % Box71::grid};
            const float from = lookSeconds * static_cast<float>(look - 1);
            const bool reaches = look == lookAhead || std::ranges::any_of(around(cell), [&](Cell next) {
                                     return safe[static_cast<std::size_t>(index(next))];
                                 });
            before[static_cast<std::size_t>(i)] =
                reaches && board_->isClear(cell, from, from + lookSeconds + moveSlack);
        }
        safe = before;
    }
    const Cell here = board_->target();
    std::optional<Cell> best;
    for (const Cell next : around(here)) {
        const bool nearer = !best || distance(next, board_->diamondCell()) < distance(*best, board_->diamondCell());
        if (safe[static_cast<std::size_t>(index(next))] && nearer)
            best = next;
    }
    if (!best || *best == here)
        return started ? Move{} : Move{{board_->worldBox().centre()}};
    const Vec2 way{static_cast<float>(best->column - here.column), static_cast<float>(best->row - here.row)};
    return {.points = {board_->toWorld(board_->ball().position())}, .swipe = way * botSwipe};
}

} // namespace nivaro
