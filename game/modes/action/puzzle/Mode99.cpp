/*
 * Runs noughts and crosses on a 3 x 3 board, against the computer or between two players facing
 * each other. The match object holds cells, turn and wins, while the nodes here only show them. A
 * move goes through place, then match.CheckGameContinue, and a quarter of a second later
 * checkFuncForTip either takes the next tap or ends the round. Rounds follow one another by named
 * timers, which resetGame cancels before it starts anew. Input is held back by several separate
 * conditions, joined in takesTap. The last functions pick moves for a bot that plays by tapping
 * cell centres.
 */
#include "game/modes/action/puzzle/Mode99.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/FrameCache.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/BackButton.h"
#include "game/modes/action/boards/LevelLadder.h"
#include "game/modes/framework/HelpPanel.h"
#include "game/shell/Fonts.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

using Cell = NoughtsAndCrosses::Cell;
using Outcome = NoughtsAndCrosses::Outcome;

constexpr const char* folder = "image/Mode99Res/";
constexpr Color backdrop{42, 42, 42};
constexpr Color boardTint{53, 53, 53};
// Each pair gives player one's colour first and player two's second, as colourOf reads them.
constexpr std::array<std::array<Color, 2>, 3> colourPairs{{
    {{{255, 49, 88}, {12, 230, 218}}},
    {{{255, 167, 40}, {55, 217, 38}}},
    {{{246, 55, 246}, {83, 129, 251}}},
}};
// Far above the piece tags, which run from 100 to 302, so clearPieces can tell the winning line
// from the pieces on the same board.
constexpr int lineTag = 11110;
// This equals the piece tag of cell {0, 1}, which does no harm because markers hang under buttons
// and strips while pieces hang under the board.
constexpr int firstMarkerTag = 101;
constexpr float messageSeconds = 1.3f;
// As long as the slide of explainHide, 0.2 + 0.3 s. A shorter pause would let the next round's
// message cut off the old one on its way out.
constexpr float roundPause = 0.5f;
constexpr float gameOverDelay = 1.8f;
constexpr int diamondsPerRound = 10;
constexpr int mostDiamonds = 100;

// Unique for each cell: {2, 1} gives 301 and {0, 0} gives 100. place sets the tag, and resetColors
// and createLineWin find the piece by it.
int pieceTag(Cell cell) {
    return (cell.x + 1) * 100 + cell.y;
}

std::string picture(const char* name) {
    return std::string(folder) + name;
}

/// The outcome for `player` of the board with `player` to move, when both play their best: 1 a win, 0 a tie, -1 a
/// loss; `cell` takes the best move.
int bestOutcome(std::array<int, 9>& board, int player, int* cell = nullptr) {
    // Cells are numbered 3 * y + x, the numbering bestCell uses to fill the array.
    static constexpr std::array<std::array<int, 3>, 8> lines{
        {{0, 1, 2}, {0, 3, 6}, {3, 4, 5}, {1, 4, 7}, {6, 7, 8}, {2, 5, 8}, {0, 4, 8}, {6, 4, 2}}};
    // The middle first, then the corners, then the sides: the order in which equal moves are preferred.
    static constexpr std::array<int, 9> order{4, 0, 2, 6, 8, 1, 3, 5, 7};
    // Below every real outcome, so the first free cell is always taken as a candidate. If it is
    // still -2 at the end, there was no free cell and the result is a tie.
    int best = -2;
    for (const int i : order) {
        if (board[i] != 0)
            continue;
        // The move is tried on the caller's own array and taken back below, so the board leaves
        // the search as it came in.
        board[i] = player;
        const bool wins = std::ranges::any_of(lines, [&](const auto& line) {
            return std::ranges::all_of(line, [&](int j) { return board[j] == player; });
        });
        const bool full = std::ranges::none_of(board, [](int value) { return value == 0; });
        // The win is tested before the full board, since the ninth piece may also complete a line.
        // Otherwise the other player, 3 - player, replies, and the reply's worth is negated: a
        // loss for them, -1, is a win of 1 here.
        const int value = wins ? 1 : full ? 0 : -bestOutcome(board, 3 - player);
        board[i] = 0;
        // Strictly greater, so that among equal moves the first in the order above stays chosen.
        if (value > best) {
            best = value;
            if (cell)
                *cell = i;
        }
        // Nothing beats a win, so the remaining cells need no search.
        if (best == 1)
            break;
    }
    return best == -2 ? 0 : best;
}

} // namespace

void Mode99::initBaseModeStruct() {
    // The clamp keeps the number within 1 to 3: a modeID of 0 gives 1, and 5 gives 3.
    scoreBoardId = numbered("com.quillmere.NV4_Mode99_", std::clamp(modeID, 1, 3));
}

// Building

void Mode99::buildBoard() {
    root = &add<Layout>({.at = winSize.centre(), .anchor = anchor::centre}, winSize, backdrop);
    hideScore();
    tip = &root->add<Label>({.z = 5, .visible = false}, isChinese ? "" : "0", isChinese ? fonts::body : fonts::rounded,
                            40);
    // The buttons and score strips come before resetColors, which colours the names and the
    // markers on the colour buttons. initChess comes before it too, because it creates the board
    // whose pieces resetColors looks up.
    addButtons();
    createScoreLayer();
    match.resetGame(true);
    initChess(true);
    resetColors();
    const float buttonY = scoreBg->y() - 30;
    // Face to face, the players' buttons lie in their strips: the messages go over the board's middle.
    tipY = modeID == faceToFaceSubMode ? winSize.height / 2 : buttonY - 120 + (winSize.height == 1024 ? 30.0f : 0.0f);
    tip->setY(tipY);
    // Over the pieces the words need an edge of the backdrop to stand out.
    if (modeID == faceToFaceSubMode)
        tip->setOutline(backdrop, 8);
    // Started only after initChess, which cancels the "hint" timer.
    if (againstComputer())
        explainLabelOut();
}

void Mode99::addButtons() {
    frameCache().addSheet("StartLayerResNew.plist");
    ResetQuestion question = ResetQuestion::startAgain();
    question.cancelText.clear();
    question.pausesGame = false;
    question.onPress = true;
    question.onYes = [this] { resetGame(); };
    add<ResetButton>({.at = {winSize.width - 20, scoreBg->y() - 5}}, std::move(question));
    add<BackButton>({.at = {10, winSize.height - 56}, .anchor = {0, 0.5f}, .color = Color{174, 174, 174}},
                    BackButton::Ask{.onPress = true}, BackButton::roundPicture);
}

// Against the computer both players share one strip and one colour button. Face to face each half
// has its own strip and button, and both buttons change the colours of the whole game.
void Mode99::createScoreLayer() {
    const float y = 50;
    if (modeID != faceToFaceSubMode) {
        const float stripY = winSize.height == 1024 ? 110.0f : 120.0f;
        auto& strip = root->add<Node>({.at = {0, stripY}});
        addPlayer(strip, 1, "YOU", 100, 200, y);
        addPlayer(strip, 2, "AI", winSize.width - 200, winSize.width - 100, y);
        addColourButton(*this, {winSize.width / 2, scoreBg->y() - 30});
        return;
    }
    halves.emplace(*root, 1);
    for (const auto half : {TwoHalves::Half::lower, TwoHalves::Half::upper}) {
        const int player = half == TwoHalves::Half::lower ? 1 : 2;
        auto& strip = (*halves)[half].add<Node>({.at = {0, winSize.height / 2 - 379 - 50}});
        const float middle = winSize.width / 2;
        // The score is made at x 0 and moved once the name's width is known. With a name 200 wide,
        // the score lands 200 right of the middle and the colour button 200 left of it.
        addPlayer(strip, player, player == 1 ? "PLAYER 1" : "PLAYER 2", middle + 30, 0, y);
        const float nameWidth = names[player - 1]->width();
        scores[player - 1]->setX(middle + 100 + nameWidth / 2);
        // The ball must move with its score. The lookup by tag finds the right one because this
        // strip holds a single player; in the shared strip the tag occurs twice.
        scores[player - 1]->parent()->child(firstMarkerTag + 1)->setX(middle + 100 + nameWidth / 2);
        addColourButton(strip, {middle - 100 - nameWidth / 2, y});
    }
}

void Mode99::addPlayer(Node& parent, int player, const char* name, float nameX, float scoreX, float y) {
    names[player - 1] = &parent.add<Label>({.at = {nameX, y}}, name, fonts::rounded, 40);
    // The ball under the score, found again by its tag where the score moves.
    parent.add<Sprite>({.at = {scoreX, y}, .tag = firstMarkerTag + 1, .color = boardTint},
                       "image/universal/ball63.png");
    scores[player - 1] =
        &parent.add<Label>({.at = {scoreX, y}, .z = 1}, "0", isChinese ? fonts::bold : fonts::rounded, 50);
}

Node& Mode99::addColourButton(Node& parent, Vec2 at) {
    auto& button = parent.add<Button>({.at = at, .color = boardTint}, picture("tictactoe_buttonBg.png"));
    button.onPress([this] { resetColors(); });
    const Size size = button.size();
    for (const int player : {1, 2}) {
        const bool isOne = player == 1;
        // The two marks are anchored by their facing edges and stand 3 points either side of the
        // centre, which leaves a gap of 6 whatever their widths. Their tags let resetColors
        // recolour them.
        button.add<Sprite>({.at = {size.width / 2 + (isOne ? -3.0f : 3.0f), size.height / 2},
                            .anchor = {isOne ? 1.0f : 0.0f, 0.5f},
                            .tag = firstMarkerTag + player - 1,
                            .scale = 0.4f},
                           picture(isOne ? "tictactoe_player1.png" : "tictactoe_player2.png"));
    }
    colourButtons.push_back(&button);
    return button;
}

Color Mode99::colourOf(int player) const {
    return colourPairs[static_cast<std::size_t>(colourIndex)][player == 1 ? 0 : 1];
}

void Mode99::resetColors() {
    // The call from buildBoard only paints the first pair. Each later call steps on and wraps
    // round: 0, 1, 2, 0.
    if (!std::exchange(firstColourCall, false))
        colourIndex = (colourIndex + 1) % static_cast<int>(colourPairs.size());
    names[0]->setColor(colourOf(1));
    names[1]->setColor(colourOf(2));
    for (Node* button : colourButtons)
        for (const int player : {1, 2})
            button->child(firstMarkerTag + player - 1)->setColor(colourOf(player));
    // Pieces already laid are recoloured by the owner the match records for their cell; free cells
    // have no piece and are skipped.
    for (const Cell cell : {Cell{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}})
        if (Node* piece = board->child(pieceTag(cell)))
            piece->setColor(colourOf(match.at(cell)));
}

// Rounds

bool Mode99::initChess(bool first) {
    if (board)
        board->removeAllChildren();
    else
        board = &root->add<Sprite>({.at = winSize.centre(), .color = boardTint}, picture("tictactoe_bg01.png"));
    // The hint about colours belongs to the first round only: nothing here starts it again.
    unschedule("hint");
    if (first)
        match.roundStarter = match.turn = 1;
    // When this is true, the computer opens the round after a second. That single piece can
    // neither make a line nor fill the board, so the result of the check is dropped and no "check"
    // timer is needed.
    if (match.resetChessData(againstComputer()))
        scheduleOnce("computer", 1, [this] {
            musicManager->autoPlayMusic();
            place(match.getComputerNextPoint());
            match.CheckGameContinue();
        });
    // The last move of a round raises the shield, and a tie or a round that does not end the match
    // leaves it up until here.
    shieldTouches(false);
    const bool oneStarts = match.turn == 1;
    // Face to face the shade says who starts, right way up for that player.
    if (modeID == faceToFaceSubMode) {
        modeTwoTextOut("YOU FIRST", colourOf(oneStarts ? 1 : 2), oneStarts ? 0 : 180);
        return true;
    }
    if (first)
        scheduleOnce("firstTip", 0.5f, [this] { explainOut(localized("YOU FIRST", "你先下"), colourOf(1), 50); });
    else
        explainOut(oneStarts ? localized("YOU FIRST", "你先下") : localized("AI FIRST", "电脑先下"),
                   colourOf(oneStarts ? 1 : 2), 50);
    return true;
}

// Input must be open, the round running and neither the shield nor the "YOU FIRST" overlay up.
// Against the computer it must also be player one's turn, which keeps taps out while a computer
// move is pending.
bool Mode99::takesTap() const {
    return inputOpen && !match.roundOver && !touchShield && !overlay && (!againstComputer() || match.turn == 1);
}

Vec2 Mode99::cellPoint(Cell cell) const {
    const Size size = board->size();
    // Cell centres lie at odd sixths of the board: on a board 600 wide and high, cell {2, 0} is
    // centred at (500, 100), before the change to world coordinates.
    return board->toWorld({(2.0f * cell.x + 1) * size.width / 6, (2.0f * cell.y + 1) * size.height / 6});
}

bool Mode99::onTouchBegan(const Touch& touch) {
    if (!takesTap())
        return true;
    // Each cell's tap area is 10 points smaller than the cell, so a tap within 5 points of a
    // border counts for neither neighbour.
    const Size pad{board->width() / 3 - 10, board->height() / 3 - 10};
    for (const Cell cell : match.freeCells()) {
        const Vec2 centre = cellPoint(cell);
        if (std::abs(touch.location.x - centre.x) < pad.width / 2 &&
            std::abs(touch.location.y - centre.y) < pad.height / 2) {
            // Raised before the piece is laid, so no second tap is taken until checkFuncForTip has
            // judged this move.
            shieldTouches(true);
            place(cell);
            musicManager->autoPlayMusic();
            match.CheckGameContinue();
            scheduleOnce("check", 0.25f, [this] { checkFuncForTip(); });
            // roundOver is read after CheckGameContinue, so no reply is scheduled to a move that
            // ended the round. The half second also lets the "check" timer, at 0.25 s, run before
            // the computer moves.
            if (againstComputer() && !match.roundOver)
                scheduleOnce("computer", 0.5f, [this] { computerMove(); });
            return true;
        }
    }
    return true;
}

void Mode99::place(Cell cell) {
    // Only a message at rest in the middle is sent away; explainOut ends its slide at exactly this
    // x.
    if (tip->x() == winSize.width / 2)
        explainHide();
    // The player is read before createChessData records the move, as the picture below depends on
    // who made it.
    const int player = match.turn;
    const int colour = match.createChessData(player, cell);
    const Size size = board->size();
    auto& piece =
        board->add<Sprite>({.at = {(2.0f * cell.x + 1) * size.width / 6, (2.0f * cell.y + 1) * size.height / 6},
                            .tag = pieceTag(cell),
                            .scale = 0.1f,
                            .color = colourOf(colour)},
                           picture(player == 1 ? "tictactoe_player1.png" : "tictactoe_player2.png"));
    piece.run(act::sequence(act::scaleTo(0.15f, 1.2f), act::scaleTo(0.1f, 1)));
}

void Mode99::computerMove() {
    shieldTouches(true);
    place(match.getComputerNextPoint());
    musicManager->autoPlayMusic();
    match.CheckGameContinue();
    scheduleOnce("check", 0.25f, [this] { checkFuncForTip(); });
}

// Judges the board once the new piece has finished its 0.25 s pop. Only a game that goes on lowers
// the shield at once.
void Mode99::checkFuncForTip() {
    switch (match.CheckGameContinue()) {
    case Outcome::goesOn:
        shieldTouches(false);
        inputOpen = true;
        return;
    case Outcome::lineOfOne:
        return endRound(1);
    case Outcome::lineOfTwo:
        return endRound(2);
    case Outcome::tie:
        inputOpen = false;
        // Passing false keeps the vanishing pieces from opening input; the timer below does that
        // just before the new round.
        clearPieces(false);
        explainOut(localized("IT'S A TIE", "平局"), colors::white, isChinese ? 75 : 60);
        // Both stages use the name "round", so a single unschedule in resetGame stops whichever
        // one is pending.
        scheduleOnce("round", messageSeconds, [this] {
            explainHide();
            scheduleOnce("round", roundPause, [this] {
                inputOpen = true;
                initChess(false);
            });
        });
        return;
    }
}

void Mode99::endRound(int player) {
    inputOpen = false;
    createLineWin();
    // The win is counted at once, before checkShowGameOver asks whether it ends the match. The
    // label shows it about 0.35 s later, when the line is drawn and the number has swollen.
    match.countWin(player);
    const bool isOne = player == 1;
    if (!match.checkShowGameOver()) {
        explainOut(isOne ? localized("YOU WIN THIS ROUND", "该局获胜") : localized("AI WIN THIS ROUND", "该局失败"),
                   colourOf(player),
                   isChinese ? 75
                   : isOne   ? 55
                             : 60);
        scheduleOnce("round", messageSeconds, [this] {
            explainHide();
            scheduleOnce("round", roundPause, [this] { initChess(false); });
        });
        return;
    }
    shieldTouches(false);
    scheduleOnce("round", roundPause, [this, isOne] {
        explainOut(isOne ? localized("YOU WIN", "你获胜啦") : localized("YOU FAILED", "你输啦"), colourOf(1),
                   isChinese ? 75 : 60);
        // Runs beside the slide that explainOut has just started; the half-second delay lets that
        // slide, 0.35 s long, finish before the blinking.
        tip->run(act::sequence(act::delay(0.5f), act::blink(1.2f, 8)));
    });
    scheduleOnce("gameOver", gameOverDelay, [this] { GameOver(); });
}

// Draws the line from the winning line's start to its end, and its action then sets off addScore
// and with it the clearing of the pieces. The start must be the lower cell, or the left one in a
// row, because the line grows only upwards or to the right from there.
void Mode99::createLineWin() {
    const auto [start, end] = match.winLine;
    const int owner = match.at(start);
    Node* from = board->child(pieceTag(start));
    Node* to = board->child(pieceTag(end));
    if (!from || !to)
        return;
    const Vec2 a = from->position();
    const float distance = std::hypot(to->x() - a.x, to->y() - a.y);
    const float w = from->size().width;
    const bool isColumn = start.x == end.x;
    const bool isRow = start.y == end.y;
    const bool risesRight = !isColumn && !isRow && start.x < end.x;
    const float rotation = isColumn ? 0.0f : isRow ? 90.0f : risesRight ? 45.0f : -45.0f;
    float length = distance;
    Vec2 at = a;
    // Player one's line reaches past the centres of the outer pieces, while player two's runs from
    // centre to centre. In a column with w 100 and distance 200 it starts 46 below the first
    // centre and is 292 long, so it ends 46 above the last.
    if (owner == 1) {
        length = distance + w - 8;
        if (isColumn)
            at = {a.x, a.y + 4 - w / 2};
        else if (isRow)
            at = {a.x + 4 - w / 2, a.y};
        else if (risesRight)
            at = {a.x + 24 - w / 2, a.y + 24 - w / 2};
        else
            at = {a.x - 24 + w / 2, a.y + 24 - w / 2};
    }
    auto& line = board->add<Sprite>(
        {.at = at, .anchor = anchor::bottom, .tag = lineTag, .rotation = rotation, .color = colourOf(owner)},
        picture("tictactoe_line.png"));
    // Flat at first, then stretched from its bottom anchor until the picture's height matches the
    // wanted length.
    line.setScale(1, 0);
    line.run(act::sequence(act::scaleTo(0.2f, 1, length / line.size().height), [this, owner] { addScore(owner, 1); }));
}

// The second argument is not used: the label takes its number from match.wins.
void Mode99::addScore(int player, int) {
    if (player != 1 && player != 2)
        return;
    Label& label = *scores[player - 1];
    label.run(act::sequence(
        act::scaleTo(0.15f, 3),
        [this, &label, player] {
            musicManager->getScoreSound();
            label.setNumber(match.wins[player - 1]);
        },
        act::scaleTo(0.15f, 1),
        [this] {
            // Passing true makes each piece open input as it vanishes, which endRound had closed.
            clearPieces(true);
            if (Node* line = board->child(lineTag))
                line->run(act::sequence(act::delay(0.5f), act::fadeTo(0.2f, 0)));
        }));
}

// The pieces only shrink to nothing and remain children of the board until initChess removes them.
// The line is left out, since addScore fades it.
void Mode99::clearPieces(bool opensInput) {
    for (Node* piece : board->children())
        if (piece->tag() != lineTag)
            piece->run(
                act::sequence(act::delay(0.5f), act::scaleTo(0.15f, 1.2f), act::scaleTo(0.15f, 0), [this, opensInput] {
                    if (opensInput)
                        inputOpen = true;
                }));
}

// Messages

void Mode99::explainOut(const std::string& text, Color color, int size) {
    // A slide or blink still running would fight the new one, and the blink or explainHide may
    // have left the label hidden.
    tip->stopAllActions();
    tip->setVisible(true);
    tip->setText(text);
    tip->setColor(color);
    tip->setFont(isChinese ? fonts::body : fonts::rounded);
    tip->setFontSize(static_cast<float>(size));
    // Placed after text, font and size are set, because the starting point beyond the right edge
    // depends on the label's width.
    tip->setPosition({winSize.width + tip->width(), tipY});
    tip->run(act::sequence(act::moveTo(0.2f, {winSize.width / 2 - 30, tipY}), act::moveBy(0.15f, {30, 0})));
}

void Mode99::explainHide() {
    tip->stopAllActions();
    tip->run(act::sequence(act::moveBy(0.2f, {30, 0}), act::moveTo(0.3f, {-tip->width(), tipY}), act::hide()));
}

void Mode99::modeTwoTextOut(const std::string& text, Color color, float rotation) {
    // Any earlier shade goes first. While the new one stands, for 1.5 s in all, takesTap refuses
    // taps; its last action discards it.
    overlay.discard();
    auto& shade = add<Layer>({.z = 3});
    shade.setTouchEnabled(true);
    shade.add<ColorLayer>({.opacity = 80}, colors::black, winSize);
    auto& words = shade.add<Label>({.rotation = rotation, .color = color}, text, fonts::rounded, 60);
    const float y = winSize.height / 2;
    words.setPosition({winSize.width + words.width(), y});
    words.run(act::sequence(act::moveTo(0.3f, {winSize.width / 2 - 30, y}), act::moveTo(0.2f, {winSize.width / 2, y}),
                            act::delay(0.5f), act::moveBy(0.2f, {30, 0}), act::moveTo(0.3f, {-words.width(), y}),
                            [this] { overlay.discard(); }));
    overlay = shade;
}

void Mode99::explainLabelOut() {
    if (match.roundOver)
        return;
    auto& hint = root->add<Label>({.at = {winSize.width / 2 + 150, winSize.height - 150}, .anchor = anchor::bottom},
                                  "Tap to Swap Color", fonts::body, 22);
    hint.setWrapWidth(130);
    hint.setAlignment(TextAlign::Centre);
    hint.run(act::sequence(act::spawn(act::moveBy(2.5f, {0, 60}), act::fadeTo(2.5f, 0)), act::removeSelf()));
    // The hint calls itself again every 5 to 7 seconds until it finds the round over or initChess
    // cancels the timer. Each label fades and removes itself after 2.5 s, so two never overlap.
    scheduleOnce("hint", static_cast<float>(randomInt(5, 7)), [this] { explainLabelOut(); });
}

// The end

void Mode99::resetGame() {
    // A match that has just been won ends no more, and the new one takes taps at once.
    unschedule("gameOver");
    // These timers belong to the old match and would otherwise end a round or lay a piece in the
    // new one. They must go before initChess, which may schedule "computer" afresh.
    unschedule("round");
    unschedule("check");
    unschedule("computer");
    unschedule("firstTip");
    inputOpen = true;
    match.resetGame(false);
    for (Label* score : scores) {
        // A score caught in mid-swell would keep its odd scale, and its pending action would write
        // over the 0.
        score->stopAllActions();
        score->setScale(1);
        score->setText("0");
    }
    initChess(false);
}

void Mode99::GameOver() {
    shieldTouches(true);
    if (helpPanel)
        helpPanel->setVisible(false);
    if (againstComputer())
        return GameOverShow(earnedDiamonds(), match.wins[0] > match.wins[1], false);
    GameOverForBattle(match.playerTwoWon, match.playerOneWon);
    hideAds();
}

int Mode99::earnedDiamonds() const {
    // Ten for each round player one won, up to the limit: 3 wins give 30, and 12 give 100.
    return std::min(diamondsPerRound * match.wins[0], mostDiamonds);
}

// The bot

std::optional<Cell> Mode99::bestCell() const {
    if (match.freeCells().empty())
        return std::nullopt;
    std::array<int, 9> cells{};
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            cells[3 * y + x] = match.at({x, y});
    // On an empty board the middle is taken without a search: every opening ties under best play,
    // and the middle comes first among equals.
    int best = 4;
    if (match.freeCells().size() < 9)
        bestOutcome(cells, match.turn, &best);
    // Undoes the numbering 3 * y + x: 7 becomes {1, 2}.
    return Cell{best % 3, best / 3};
}

Move Mode99::moveOnBoard() const {
    const std::optional<Cell> cell = takesTap() ? bestCell() : std::nullopt;
    return cell ? Move{{cellPoint(*cell)}} : Move{};
}

// Picks a cell that helps the player to move as little as possible: first one that completes a
// line for neither side, then one that merely blocks the opponent, and a winning cell only when
// nothing else is free.
Move Mode99::losingMove() const {
    if (!takesTap())
        return {};
    const int player = match.turn;
    const auto completes = [&](Cell cell, int who) {
        // Tried on a copy, so the real match keeps its cells and turn. The turn is set because the
        // opponent's move is tried out of turn.
        NoughtsAndCrosses after = match;
        after.turn = who;
        after.createChessData(who, cell);
        const Outcome outcome = after.CheckGameContinue();
        return outcome == (who == 1 ? Outcome::lineOfOne : Outcome::lineOfTwo);
    };
    std::optional<Cell> chosen;
    for (const Cell cell : match.freeCells()) {
        if (completes(cell, player))
            continue;
        if (!completes(cell, 3 - player))
            return {{cellPoint(cell)}};
        chosen = chosen.value_or(cell);
    }
    return {{cellPoint(chosen.value_or(*match.freeCells().begin()))}};
}

} // namespace nivaro
