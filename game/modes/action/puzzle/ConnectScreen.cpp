/*
 * Turns a board's rules into moving nodes: the board object decides what a touch, a refill or a
 * reshuffle does, and the code here keeps a grid of cell nodes in step with it. A touch begins a
 * chain, later ones lengthen or shorten it, and the release hands it to the board, bursts the
 * cleared nodes and starts a run of timed steps: refill, settle, then play again, a new round, a
 * reshuffle or the end. A touch-taking layer guards the board during these steps. Hint and player
 * share one set of links, bars and highlights, so a touch clears them before its chain starts.
 */
#include "game/modes/action/puzzle/ConnectScreen.h"

#include "engine/action/Actions.h"
#include "engine/animation/AnimationFiles.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Language.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/BackButton.h"
#include "game/modes/action/boards/EndBanner.h"
#include "game/modes/framework/ScorePop.h"
#include "game/shell/Fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>

namespace nivaro {
namespace {

using Cell = ConnectBoard::Cell;

// Bars lie at 2 and links at 3, under the cells. New cells come in at 4, below the plain survivors
// of the last move at 5, and a cell with an arrow stands above both.
constexpr int cellZ = 4;
constexpr int restingCellZ = 5;
constexpr int lineCellZ = 7;
constexpr const char* burstFile = "image/ModeConnect120/effect/xiaochu_bao.plist";
constexpr int pictureTag = 1;
constexpr int highlightTag = 10;
constexpr int bannerTextTag = 10;
// The row or column number is added to these bases, so row 3 is 1003 and column 3 is 2003.
// deleteLineEffect tells the two apart by whether the tag is below 2000.
constexpr int rowBarTag = 1000;
constexpr int columnBarTag = 2000;
constexpr float restingScale = 0.95f;
/// From a cell node's foot to the middle of its cell.
constexpr float pictureRise = 40;
constexpr float bannerHeight = 250;
constexpr Size rowBar{481, 76};
constexpr Size columnBar{76, 641};
/// Seconds between one cleared cell and the next.
constexpr float clearStagger = 0.03f;
constexpr float refillWait = 0.2f;
/// Points a second: a fall, a reshuffle, the mirror of a new round.
constexpr float fallSpeed = 1000;
constexpr float mirrorSpeed = 1500;
constexpr float hintWait = 10;
constexpr float hintAgain = 5;
constexpr float hintTick = 0.2f;
constexpr float hintShown = 2;
constexpr float levelStartDelay = 0.3f;
constexpr float bannerShown = 1.2f;
constexpr float endDelay = 0.3f;
constexpr float reshuffleDelay = 0.5f;
/// The chain sounds go up to this number.
constexpr std::size_t highestNote = 8;

const char* const effects[] = {"xiaochu_guangquan", "xiaochu_jiantou", "xiaochu_tiao", "xiaochu_lianxian"};

/// The settle of a cell: down, up, and to rest, a tenth of a second each.
Action bounce() {
    std::vector<Action> steps;
    for (const float scale : {1.05f, 0.85f, 1.0f, 0.9f, 0.97f, restingScale})
        steps.push_back(act::scaleTo(0.1f, scale));
    return act::sequence(std::move(steps));
}

Action popIn() {
    return act::sequence(act::scaleTo(0.2f, 1.05f), act::scaleTo(0.1f, 0.85f), act::scaleTo(0.1f, restingScale));
}

// The format must take a string and then an int. Text beyond 63 characters is cut off, not written
// past the buffer.
std::string formatted(const char* format, const char* word, int number) {
    char text[64];
    std::snprintf(text, sizeof text, format, word, number);
    return text;
}

// The zero is part of the fixed text, so the names fit one-digit numbers only; playChainSound
// keeps the number at 8 or below.
std::string chainSound(std::size_t number) {
    return "music/musicOther/Connect0" + std::to_string(number) + ".mp3";
}

// Plays once and removes itself when done, so the returned reference is meant for setting it up at
// once, not for keeping.
Armature& addEffect(Node& parent, const Place& place, const char* name) {
    auto& effect = parent.add<Armature>(place, name);
    effect.play(0, Looping::Once);
    effect.removeOnComplete();
    return effect;
}

} // namespace

// The board is declared before the look and so is built first, from the parameter, before that is
// moved from. The look holds its rules by reference, so they must outlive the screen.
ConnectScreen::ConnectScreen(ConnectLook look) : board(look.rules), look(std::move(look)) {}

// Set-up

void ConnectScreen::Wbody() {
    for (const char* effect : effects)
        armatureCache().add(picture("effect/") + effect + "/" + effect + ".ExportJson");
    // The chain sounds with the finger, so none may wait for its file.
    for (std::size_t note = 0; note <= highestNote; ++note)
        audio().preloadEffect(chainSound(note));
    for (const char* sound : {"ClearUp01", "ClearUp02", "ClearUp03", "MonsterOut", "MonsterClear", "Line"})
        audio().preloadEffect(std::string("music/musicOther/") + sound + ".mp3");
    // A chain lights its cells and bursts them while the song goes on by its timer, which must not wait either.
    textureCache().load(picture(look.highlightPicture));
    animationFiles().particles(burstFile);
    score = 0;
    // The score background serves only as a ruler here: its middle is kept for placing the labels
    // and buttons, and then it is hidden.
    topY = scoreBg->y();
    scoreBg->setVisible(false);
    scoreLabel->setPosition({winSize.width / 2, topY - look.movesDrop});
    scoreLabel->setTextColor(look.movesColor);
    scoreLabel->setFontSize(look.movesSize);
    loadBest();

    levelLabel = &add<Label>(
        {.at = {winSize.width / 2, topY - 80}, .z = scoreLabel->z(), .opacity = look.roundOpacity, .visible = false},
        formatted("%s %d", "ROUND", board.level), fonts::rounded, look.roundSize);
    levelLabel->setTextColor(look.roundColor);
    // Parked one window width to the right, out of sight, until LevelStart slides it in. Its
    // height is centred on 0.6 of the window: at 1136 high it starts at 681.6 - 125 = 556.6.
    levelBanner = add<ColorLayer>({.at = {winSize.width, 0.6f * winSize.height - bannerHeight / 2}, .z = 99},
                                  Color{0, 0, 0, 180}, Size{winSize.width, bannerHeight});
    // This see-through layer is the guard: while its touch is enabled the board counts as guarded.
    // It starts enabled, so play has to be opened by a later step such as LevelStartOut.
    touchLayer = &add<Layout>({.z = 9}, winSize, Color{255, 255, 255, 0});
    touchLayer->setTouchEnabled(true);
    add<ColorLayer>({.z = -1}, look.background);
    // Must come before fitToHeight, which shifts the backdrop and hides the moves' backing that
    // are set here.
    addScenery();
    addPanel();

    // Needed before any cell node is made, since footOf and the touch lookup both measure from it.
    origin = ConnectBoard::originIn({winSize.width, winSize.height});
    resetAllCell();
    refreshStep();
    fitToHeight();

    board.checkHasCanCrushCells();
    // Although this repeats by nature, checkDisappear unschedules itself on its first call, so it
    // acts as a single 10-second wait.
    schedule(&ConnectScreen::checkDisappear, hintWait);
    setTouchEnabled(true);
    beginPlay();
    schedule(&ConnectScreen::playSong, musicManager->getPlaySpeed());
    if (look.hasButtons)
        addButtons();
}

void ConnectScreen::addPanel() {
    // The height is taken from the round label, so that label must already exist.
    auto& panel = add<ImageView>(
        {.at = {winSize.width / 2, levelLabel->y() - levelLabel->size().height / 2 - 10}, .z = 9, .opacity = 0},
        look.panelPicture, Size{400, 102});
    // The panel's own picture is at opacity 0 while its two lines of text must show, so opacity
    // may not pass down to them. For the same reason onTouchBegan has to fade the lines one by
    // one.
    panel.setCascadeOpacity(false);
    const float size = isChinese ? 30 : 27;
    for (int line = 0; line < 2; ++line)
        panel.add<Label>({.at = {200, line == 0 ? 70.0f : 30.0f}, .tag = 101 + line}, look.tips[line], fonts::title(),
                         size);
    tipPanel = &panel;
}

// Only heights of exactly 1024 and 1136 change anything; at other heights the layout stays as
// built.
void ConnectScreen::fitToHeight() {
    if (winSize.height == 1024) {
        backdrop->shift({0, 55});
        tipPanel->shift({0, 55});
        for (Node* node :
             {static_cast<Node*>(levelLabel), static_cast<Node*>(scoreLabel), static_cast<Node*>(movesBacking)})
            node->setVisible(false);
    } else if (winSize.height == 1136) {
        levelLabel->shift({0, -30});
    }
}

// The round label was made hidden at every height, so it fades in on each window. The moves were
// hidden by fitToHeight at 1024 alone, so only there do they need bringing back.
void ConnectScreen::revealAtFirstTouch() {
    fadeInto(levelLabel, look.roundOpacity);
    if (winSize.height != 1024)
        return;
    fadeInto(movesBacking, 127);
    fadeInto(scoreLabel);
}

void ConnectScreen::addButtons() {
    // The target screen is copied into the callback, so leaving needs nothing from this object;
    // the reset callback below does use it.
    add<BackButton>(
        {.at = {look.backOffset.x, topY - look.backOffset.y}, .color = look.backTint, .opacity = look.backOpacity},
        BackButton::Ask{
            .onPress = true, .tip = look.backTip, .onYes = [screen = look.backTo] { BackButton::leaveTo(screen); }},
        look.backPicture);
    auto& reset = add<BackButton>({.at = {winSize.width - 20, topY - look.backOffset.y}},
                                  BackButton::Ask{.onPress = true,
                                                  .clicks = false,
                                                  .tip = localized("Do you want to RESET?", "是否重新开始?"),
                                                  .cancelText = look.resetNo,
                                                  .onYes = [this] { ReStart(); }},
                                  picture("chongzhi.png"));
    reset.setAnchor(anchor::right);
}

void ConnectScreen::scheduleLevelStart() {
    scheduleOnce(&ConnectScreen::LevelStart, levelStartDelay);
}

void ConnectScreen::addbgTiles() {
    struct Tile {
        float fromMiddle;
        float y;
        bool fromTop, fromMiddleY, white;
    };
    // Rows of tiles from the top down; y counts from the top, the middle or the bottom of the window.
    const Tile tiles[] = {
        {-182, 44, true, false, true},   {-263, 132, true, false, true},  {72, 132, true, false, false},
        {-272, 59, false, true, false},  {-99, 59, false, true, true},    {69, 59, false, true, false},
        {224, 59, false, true, true},    {-179, -29, false, true, false}, {-6, -29, false, true, true},
        {162, -29, false, true, false},  {317, -29, false, true, true},   {-101, 222, false, false, false},
        {257, 222, false, false, true},  {-170, 134, false, false, true}, {179, 134, false, false, true},
        {336, 134, false, false, false}, {-254, 47, false, false, false},
    };
    // On a window 640 by 1136 the first tile, at -182 and 44 from the top, lands at x 320 - 182 =
    // 138 and y 1136 - 44 = 1092. One at -29 from the middle lands at y 568 - 29 = 539.
    for (const auto& [fromMiddle, y, fromTop, fromMiddleY, white] : tiles) {
        const float at = fromTop ? winSize.height - y : fromMiddleY ? winSize.height / 2 + y : y;
        add<ImageView>(
            {.at = {winSize.width / 2 + fromMiddle, at}, .color = white ? colors::white : colors::black, .opacity = 25},
            picture("sanxiao_zhuangshi.png"), Size{146, 73});
    }
}

void ConnectScreen::fadeInto(Node* node, int opacity) {
    // A null node is passed over, so callers need not check for one.
    if (!node)
        return;
    node->setVisible(true);
    node->setOpacity(0);
    node->run(act::fadeTo(0.5f, opacity));
}

// The board's nodes

Vec2 ConnectScreen::footOf(Cell cell) const {
    // The node stands 40 below the cell's middle and its picture 40 above the node, so the two
    // cancel out. Scaling therefore squashes a creature towards its foot: at the resting 0.95 the
    // picture is 38 up instead of 40.
    return ConnectBoard::centreOf(cell, origin) - Vec2{0, pictureRise};
}

// In window coordinates, the reverse of the conversion in cellUnder, so a point given to the bot
// leads back to the same cell.
Vec2 ConnectScreen::cellCentre(Cell cell) const {
    return toWorld(ConnectBoard::centreOf(cell, origin));
}

// Overwrites the cell's entry in the grid without removing a node already there. A caller must
// first have removed that node, moved it or started it on its way out.
Node& ConnectScreen::addCellNode(Cell cell, Vec2 at, int kind) {
    auto& node = add<Node>({.at = at, .z = cellZ, .scale = restingScale});
    // Kinds count from 1 and the colours from 0, hence the minus one. The ghost has no colour in
    // that table and so must take the other branch.
    if (*look.tintedCreature && kind != ConnectBoard::ghost) {
        node.add<Sprite>({.at = {0, pictureRise}, .z = 5, .tag = pictureTag, .color = look.kindColors[kind - 1]},
                         picture(look.tintedCreature));
    } else {
        char name[64];
        std::snprintf(name, sizeof name, look.creature, kind);
        node.add<Sprite>({.at = {0, pictureRise}, .z = 5, .tag = pictureTag}, picture(name));
    }
    // The second bound is passed as one past the last cap: with 3 caps the draw is made with (1,
    // 4).
    if (*look.capStem && kind != ConnectBoard::ghost)
        node.add<Sprite>({.at = {0, pictureRise}, .z = 6},
                         picture(numbered(look.capStem, getRandomNumber(1, look.caps + 1)) + ".png"));
    nodeAt(cell) = &node;
    return node;
}

void ConnectScreen::resetAllCell() {
    const std::vector<Cell> ghosts = board.resetAllCell();
    for (int x = 0; x < ConnectBoard::columns; ++x)
        for (int y = 0; y < ConnectBoard::rows; ++y) {
            const Cell cell{x, y};
            // A ghost pops up where a creature shrinks away.
            const bool isGhost = board.at(cell).kind == ConnectBoard::ghost;
            // The board already holds a ghost here; the random kind is only a picture to shrink
            // away and is never told to the board.
            const int kind = isGhost ? getRandomNumber(1, ConnectBoard::kinds + 1) : board.at(cell).kind;
            addCellNode(cell, footOf(cell), kind).run(act::sequence(act::delay(0.2f), bounce()));
        }
    for (const Cell cell : ghosts)
        showGhost(cell, true);
}

void ConnectScreen::showGhost(Cell cell, bool shrinkFirst) {
    if (Node* old = nodeAt(cell)) {
        // A bounce or a fall still running would go on changing the node while it shrinks.
        old->stopAllActions();
        if (shrinkFirst)
            old->run(act::sequence(act::scaleTo(0.2f, 0), act::removeSelf()));
        else
            old->remove();
    }
    // The new node takes over the grid entry at once, so the old one may still be shrinking for
    // 0.2 s without any later step finding it through the grid.
    auto& ghost = addCellNode(cell, footOf(cell), ConnectBoard::ghost);
    // addCellNode makes nodes at the resting scale; the pop has to begin from nothing.
    ghost.setScale(0);
    ghost.run(popIn());
    musicManager->playEffect("music/musicOther/MonsterOut.mp3");
}

// The cell must have a node. The arrow is its child, so it falls and vanishes with it, and each
// step up in the board's line value turns it a further quarter.
void ConnectScreen::addArrow(Cell cell) {
    Node* node = nodeAt(cell);
    auto& arrow = node->add<Armature>({.at = {0, pictureRise},
                                       .z = 0,
                                       .scale = 1.5f,
                                       .rotation = 90.0f * static_cast<float>(board.at(cell).line + 1)},
                                      "xiaochu_jiantou");
    arrow.play(0);
    node->setZ(lineCellZ);
}

void ConnectScreen::pulse(Node& node) {
    node.run(bounce());
}

void ConnectScreen::highlight(Cell cell) {
    Node* node = nodeAt(cell);
    // A cell inside a chain is asked for twice, once as the end of a link and once as the start of
    // the next, so an existing highlight is left alone.
    if (node && !node->child(highlightTag))
        node->add<Sprite>({.at = {0, pictureRise}, .z = 5, .tag = highlightTag}, picture(look.highlightPicture));
}

void ConnectScreen::removeHighlights() {
    for (const auto& column : cellNodes)
        for (Node* node : column)
            if (node)
                node->removeChild(highlightTag);
}

void ConnectScreen::refreshStep() {
    char text[32];
    std::snprintf(text, sizeof text, "MOVES : %d", board.step);
    scoreLabel->setText(text);
}

// Only the target is read: the node must already be filed under it, and it sets off from wherever
// it now stands. A trip 300 across and 400 down is 500 points, half a second at 1000 points a
// second.
void ConnectScreen::travel(const ConnectBoard::Travel& move, float pointsPerSecond) {
    Node* node = nodeAt(move.to);
    if (!node)
        return;
    node->stopAllActions();
    const Vec2 target = footOf(move.to);
    node->run(act::moveTo(std::hypot(node->x() - target.x, node->y() - target.y) / pointsPerSecond, target));
}

// Touches

std::optional<Cell> ConnectScreen::cellUnder(const Touch& touch) const {
    return ConnectBoard::cellAt(toLocal(touch.location), origin);
}

bool ConnectScreen::isGuarded() const {
    return touchLayer->isTouchEnabled();
}

void ConnectScreen::guard(bool on) {
    touchLayer->setTouchEnabled(on);
}

bool ConnectScreen::onTouchBegan(const Touch& touch) {
    // Neither a second finger while a chain is dragged nor any finger once the moves are spent.
    if (!board.canTouch())
        return false;
    // Any accepted touch dismisses the tip, even one off the board. Dropping the handle straight
    // away makes this happen once, though the panel goes on fading for half a second.
    if (tipPanel && tipPanel->actionCount() == 0) {
        tipPanel->run(act::sequence(act::fadeTo(0.5f, 0), act::removeSelf()));
        for (const int tag : {101, 102})
            tipPanel->child(tag)->run(act::fadeTo(0.5f, 0));
        revealAtFirstTouch();
        tipPanel = nullptr;
    }
    // The hint draws into the same lists as the player's chain. Left in place, its links would be
    // counted as the chain's, and deleteEffect would take off the wrong ones.
    stopHint();
    deleteAllEffect();
    clearAllLineEffect();
    removeHighlights();
    const std::optional<Cell> cell = cellUnder(touch);
    if (!cell || !nodeAt(*cell))
        return false;
    // Comes before the board is asked, so a cell that cannot start a chain still answers the
    // finger.
    pulse(*nodeAt(*cell));
    if (!board.beginChain(*cell))
        return false;
    checkCreateAllLineEffect(board.chain());
    playChainSound(1);
    highlight(*cell);
    return true;
}

void ConnectScreen::onTouchMoved(const Touch& touch) {
    if (const std::optional<Cell> cell = cellUnder(touch))
        cellTouched(*cell);
}

void ConnectScreen::cellTouched(Cell cell) {
    // A finger resting in one cell sends many moves; only a change of cell counts.
    if (!board.isDragging() || cell == board.chain().back())
        return;
    if (Node* node = nodeAt(cell))
        pulse(*node);
    // Must be read before the board changes the chain. After an added cell it is where the new
    // link starts; after a step back it is the cell just left.
    const Cell last = board.chain().back();
    switch (board.cellTouched(cell)) {
    case ConnectBoard::Step::added:
        playChainSound(board.chain().size());
        createEffect(last, cell);
        checkCreateAllLineEffect(board.chain());
        break;
    // With a chain of three, going back to the second cell takes the highlight off the third,
    // plays sound 2 and removes the newest link. One link is added for each added cell, so the
    // newest is the one to go.
    case ConnectBoard::Step::backedUp:
        if (Node* node = nodeAt(last))
            node->removeChild(highlightTag);
        checkCreateAllLineEffect(board.chain());
        playChainSound(board.chain().size());
        deleteEffect();
        break;
    default:
        break;
    }
}

void ConnectScreen::playChainSound(std::size_t length) {
    // A chain of 12 still plays sound 8. Sound 0 is left to the hint's opening.
    musicManager->playEffect(chainSound(std::min(length, highestNote)));
}

void ConnectScreen::onTouchEnded(const Touch& touch) {
    if (!board.isDragging())
        return;
    // The finger may lift over a cell that no move reported, so the last point is handled like a
    // move first.
    if (const std::optional<Cell> cell = cellUnder(touch))
        cellTouched(*cell);
    // Read while the chain still stands, since endChain finishes it.
    const int chainKind = board.at(board.chain().front()).kind;
    const ConnectBoard::Move move = board.endChain();
    for (std::size_t i = 0; i < move.lineCells.size(); ++i)
        musicManager->playEffect("music/musicOther/Line.mp3");
    if (move.spent())
        refreshStep();
    if (static_cast<int>(move.chain.size()) >= ConnectBoard::lineMakingMove)
        logDebug("Check _BombEffectId : {}", chainKind);

    float delay = 0;
    // Survivors lose their highlight now, while cleared cells keep theirs until they burst. Cells
    // with a line keep their higher place, so their arrows stay on top.
    for (int x = 0; x < ConnectBoard::columns; ++x)
        for (int y = 0; y < ConnectBoard::rows; ++y)
            if (Node* node = nodeAt({x, y});
                node && std::ranges::find(move.cleared, Cell{x, y}) == move.cleared.end()) {
                node->removeChild(highlightTag);
                if (board.at({x, y}).line == ConnectBoard::plain)
                    node->setZ(restingCellZ);
            }
    // Relies on the board listing creatures before ghosts. With 7 cells cleared and 2 of them
    // ghosts, entries 0 to 4 get a clearing sound and 5 and 6 the ghost's.
    const int creatures = static_cast<int>(move.cleared.size()) - move.ghostsKilled;
    for (int i = 0; i < static_cast<int>(move.cleared.size()); ++i) {
        const std::string sound = i < creatures
                                      ? "music/musicOther/ClearUp0" + std::to_string(getRandomNumber(1, 4)) + ".mp3"
                                      : "music/musicOther/MonsterClear.mp3";
        run(act::sequence(act::delay(delay), act::call([this, sound](Node&) { musicManager->playEffect(sound); })));
        removeSpr(move.cleared[i], delay);
        delay += clearStagger;
    }
    deleteAllEffect();
    // Bars of a move that counted turn into flashes; otherwise they just go.
    if (move.spent())
        deleteLineEffect();
    else
        clearAllLineEffect();
    guard(true);
    // Five cleared cells burst at 0 to 0.12 s and leave the delay at 0.15, so the refill starts at
    // 0.35 s. With nothing cleared it still runs, after 0.2 s, because settle is what lowers the
    // guard again.
    scheduleOnce(&ConnectScreen::checkCreateNewCells, delay + refillWait);
    schedule(&ConnectScreen::checkDisappear, hintWait);
}

// Links and bars

void ConnectScreen::createEffect(Cell from, Cell to) {
    const Vec2 middle = (footOf(from) + footOf(to)) * 0.5f + Vec2{0, pictureRise};
    // Worked out from steps between cells, not from points: a step to the right gives 90 degrees,
    // a step up 0, and one up and right 45.
    const float degrees = 90 - std::atan2(static_cast<float>(to.y - from.y), static_cast<float>(to.x - from.x)) * 180 /
                                   std::numbers::pi_v<float>;
    auto& link = add<Armature>({.at = middle, .z = 3, .rotation = degrees}, "xiaochu_lianxian");
    link.play(0);
    highlight(to);
    highlight(from);
    lineEffects.emplace_back(&link);
}

void ConnectScreen::deleteEffect() {
    if (lineEffects.empty())
        return;
    if (lineEffects.back())
        lineEffects.back()->remove();
    // The entry goes even if its node is already gone, so the list stays level with the chain.
    lineEffects.pop_back();
}

void ConnectScreen::deleteAllEffect() {
    for (auto& link : lineEffects)
        if (link)
            link->remove();
    lineEffects.clear();
}

void ConnectScreen::checkCreateAllLineEffect(const std::vector<Cell>& cells) {
    // The bars are built afresh from the whole list of cells each time, so a chain that backs up
    // loses those it no longer fires.
    clearAllLineEffect();
    const ConnectBoard::Lines lines = board.linesFiredBy(cells);
    const auto addBar = [&](int tag, Vec2 at, Size size) {
        // The shape picks the picture: 481 by 76 is a row, 76 by 641 a column.
        const char* bar = size.width > size.height ? look.rowBarPicture : look.columnBarPicture;
        bombLines.emplace_back(&add<ImageView>({.at = at, .z = 2, .tag = tag}, picture(bar), size));
    };
    for (const int y : lines.rows)
        addBar(rowBarTag + y, {winSize.width / 2, origin.y + ConnectBoard::cellSize.y * static_cast<float>(y)}, rowBar);
    for (const int x : lines.columns)
        addBar(columnBarTag + x, {origin.x + ConnectBoard::cellSize.x * static_cast<float>(x), origin.y + 280},
               columnBar);
}

void ConnectScreen::clearAllLineEffect() {
    for (auto& bar : bombLines)
        if (bar)
            bar->remove();
    bombLines.clear();
}

void ConnectScreen::deleteLineEffect() {
    for (auto& bar : bombLines) {
        if (!bar)
            continue;
        const bool isRow = bar->tag() < columnBarTag;
        // Place and direction are copied because the bar is removed at once, while its flash comes
        // 0.15 s later.
        const Vec2 at = bar->position();
        run(act::sequence(act::delay(0.15f), act::call([this, at, isRow](Node&) {
                              auto& flash = addEffect(*this, {.at = at, .z = 10, .rotation = isRow ? 0.0f : 90.0f},
                                                      "xiaochu_tiao");
                              flash.setScale(isRow ? 0.5f : 0.7f, 0.9f);
                          })));
        bar->remove();
    }
    bombLines.clear();
}

void ConnectScreen::removeSpr(Cell cell, float delay) {
    // The grid lets go of the node now, though it stays on screen until it has burst and shrunk.
    // The refill can then fill the cell while the old node is still shrinking.
    Node* node = std::exchange(nodeAt(cell), nullptr);
    if (!node)
        return;
    node->stopAllActions();
    node->run(
        act::sequence(act::delay(delay), act::call([](Node& cleared) {
                          // The burst and the ring are added beside the node, not to it, or they
                          // would shrink and vanish with it.
                          Node& parent = *cleared.parent();
                          const Vec2 centre = cleared.position() + Vec2{0, pictureRise};
                          parent.add<ParticleSystem>({.at = centre, .z = cleared.z() + 2, .scale = 1.3f}, burstFile);
                          addEffect(parent, {.at = centre, .z = cleared.z() + 1, .scale = 1.2f}, "xiaochu_guangquan");
                      }),
                      act::scaleTo(0.3f, 0), act::removeSelf()));
}

// After a move

void ConnectScreen::checkCreateNewCells() {
    const ConnectBoard::Refill refill = board.checkCreateNewCells();
    float longest = 0;
    const auto fall = [&](Node& node, Cell to) {
        node.stopAllActions();
        const Vec2 target = footOf(to);
        // Falls are straight down, so height alone sets the time: 160 points take 0.16 s. The
        // bounce is not counted in the longest time, so the board settles when the last cell
        // lands, not when it comes to rest.
        const float seconds = (node.y() - target.y) / fallSpeed;
        node.run(act::sequence(act::easeOut(act::moveTo(seconds, target), 0.6f), bounce()));
        longest = std::max(longest, seconds);
    };
    for (const auto& [from, to] : refill.falls) {
        // Follows the board's order as given. The target's entry is overwritten, so it must have
        // been emptied by then, and the source must hold a node.
        nodeAt(to) = std::exchange(nodeAt(from), nullptr);
        fall(*nodeAt(to), to);
    }
    for (const auto& [cell, above] : refill.drops) {
        // Row 7 is the top one, so a count of 1 starts a row above the board and 2 starts two rows
        // above, each a further 40 up. New cells in a column thus come down one behind another.
        const Vec2 start{footOf(cell).x, origin.y + ConnectBoard::cellSize.y * static_cast<float>(7 + above) + 40};
        fall(addCellNode(cell, start, board.at(cell).kind), cell);
    }
    // Has to wait for the falls and drops, since the cell's node may only just have been moved or
    // made.
    if (refill.lineCell)
        addArrow(*refill.lineCell);
    scheduleOnce(&ConnectScreen::settle, longest);
}

// Where the board's verdict on the move is carried out. A won round leaves early, because winRound
// keeps the guard up and has its own steps.
void ConnectScreen::settle() {
    const ConnectBoard::Settle settled = board.settle();
    if (settled.outcome == ConnectBoard::Outcome::roundWon)
        return winRound(settled);
    // With the moves spent the guard stays up until the result shows.
    guard(settled.outcome == ConnectBoard::Outcome::outOfMoves);
    for (const Cell cell : settled.newGhosts)
        showGhost(cell, true);
    if (settled.outcome == ConnectBoard::Outcome::outOfMoves)
        scheduleOnce(&ConnectScreen::StepOver, endDelay);
    else if (settled.outcome == ConnectBoard::Outcome::reshuffle)
        run(act::sequence(act::delay(reshuffleDelay), act::call([this](Node&) { checkChangePosToGetThree(); })));
}

void ConnectScreen::winRound(const ConnectBoard::Settle& settled) {
    score = board.score;
    levelLabel->setText(formatted("%s:%d", "ROUND", board.level));
    levelLabel->run(pop::score());
    for (const Cell cell : settled.round.ghosts)
        showGhost(cell, false);
    refreshStep();
    float longest = 0;
    for (const auto& [a, b] : settled.round.swaps) {
        // The grid entries change places first, then each node travels to the cell it is now filed
        // under. Both cover the same distance: 300 points take 0.2 s at 1500 points a second.
        std::swap(nodeAt(a), nodeAt(b));
        for (const Cell cell : {a, b})
            travel({cell, cell}, mirrorSpeed);
        longest = std::max(longest, std::hypot(footOf(a).x - footOf(b).x, footOf(a).y - footOf(b).y) / mirrorSpeed);
    }
    guard(true);
    scheduleLevelStart();
    // Copied because the settle result belongs to the caller and is gone by the time the delayed
    // call runs.
    const bool needsReshuffle = settled.needsReshuffle;
    run(act::sequence(act::delay(longest + 0.1f), act::call([this, needsReshuffle](Node&) {
                          if (needsReshuffle)
                              return checkChangePosToGetThree();
                          // Starts the 10-second hint wait over, so the new round gets a full one.
                          unschedule(&ConnectScreen::checkDisappear);
                          schedule(&ConnectScreen::checkDisappear, hintWait);
                      })));
}

void ConnectScreen::checkChangePosToGetThree() {
    const ConnectBoard::Reshuffle reshuffle = board.checkChangePosToGetThree();
    // Without a possible reshuffle no chain can be offered, so the game ends by the same step as
    // when the moves run out.
    if (!reshuffle.possible) {
        logInfo("不可以交换位置 游戏结束");
        guard(true);
        scheduleOnce(&ConnectScreen::StepOver, endDelay);
        return;
    }
    for (const auto& [a, b] : reshuffle.swaps) {
        std::swap(nodeAt(a), nodeAt(b));
        travel({a, a}, fallSpeed);
        travel({b, b}, fallSpeed);
    }
    guard(false);
}

// The banner slides in for 0.2 s and stands for about a second, as LevelStartOut comes 1.2 s after
// the start. The label of the round before is removed so that texts do not pile up.
void ConnectScreen::LevelStart() {
    levelBanner->setX(winSize.width);
    levelBanner->run(act::sineOut(act::moveBy(0.2f, {-winSize.width, 0})));
    levelBanner->removeChild(bannerTextTag);
    auto& text = levelBanner->add<Label>({.at = {winSize.width / 2, bannerHeight / 2}, .tag = bannerTextTag},
                                         formatted("%s %d", "ROUND", board.level), fonts::rounded, 72);
    text.setTextColor(look.bannerColor);
    musicManager->startInSound();
    scheduleOnce(&ConnectScreen::LevelStartOut, bannerShown);
}

void ConnectScreen::LevelStartOut() {
    levelBanner->run(act::sineIn(act::moveBy(0.15f, {-winSize.width, 0})));
    musicManager->startOutSound();
    // Touches open as the banner starts to leave, unless the game is already over.
    if (!board.isOver())
        guard(false);
    scheduleOnce(&ConnectScreen::finishMove, 0.2f);
}

void ConnectScreen::finishMove() {
    // Back to the right-hand side for the next round: on a window 640 wide the banner has gone
    // from 640 to 0 to -640, and adding 1280 returns it to 640. The 0.2 s wait outlasts the 0.15 s
    // slide.
    levelBanner->setX(levelBanner->x() + 2 * winSize.width);
}

void ConnectScreen::StepOver() {
    if (!levelBanner)
        return;
    // Timers and actions still pending could move the banner away, lower the guard or start a hint
    // over the ending, so they are stopped before the banner is put in place.
    unscheduleAll();
    stopAllActions();
    levelBanner->stopAllActions();
    levelBanner->setPosition({0, 0.6f * winSize.height - bannerHeight / 2});
    musicManager->overSound();
    endBanner::writeOn(*levelBanner, endWords::outOfMoves, [this] {
        guard(false);
        const ConnectBoard::Result result = board.result();
        score = result.score;
        GameOverShow(result.diamonds, true, false);
    });
}

void ConnectScreen::playSong() {
    musicManager->autoPlayMusic();
}

// The hint

void ConnectScreen::checkDisappear() {
    // Each hint starts from the first cell. The ticks take over from here, and the wait that led
    // to this call is ended.
    hintStep = 0;
    schedule(&ConnectScreen::chckeShowPerHint, hintTick);
    unschedule(&ConnectScreen::checkDisappear);
}

// Draws one link a tick. For a path of three cells the first tick plays sounds 0 and 1, the second
// links cells 0 and 1, the third links 1 and 2, and the fourth sets the closing 2 s later. An
// empty path goes straight to the last branch with nothing drawn.
void ConnectScreen::chckeShowPerHint() {
    const std::vector<Cell>& hint = board.hintPath();
    const int length = static_cast<int>(hint.size());
    if (hintStep == 0 && length > 0) {
        musicManager->playEffect(chainSound(0));
        hintStep = 1;
        musicManager->playEffect(chainSound(1));
    } else if (hintStep >= 1 && hintStep < length) {
        for (const Cell cell : {hint[hintStep - 1], hint[hintStep]})
            if (Node* node = nodeAt(cell))
                pulse(*node);
        createEffect(hint[hintStep - 1], hint[hintStep]);
        // Covers the path up to the cell just linked, so the bars appear as they would for a
        // player who had dragged that far.
        checkCreateAllLineEffect({hint.begin(), hint.begin() + hintStep + 1});
        ++hintStep;
        playChainSound(static_cast<std::size_t>(hintStep));
    } else if (hintStep >= length && !isScheduled(&ConnectScreen::checkHintClose)) {
        scheduleOnce(&ConnectScreen::checkHintClose, hintShown);
    }
}

void ConnectScreen::checkHintClose() {
    deleteAllEffect();
    clearAllLineEffect();
    removeHighlights();
    schedule(&ConnectScreen::checkDisappear, hintAgain);
}

// All three must go together, since each starts the next: the wait starts the ticks, the ticks the
// closing, and the closing a new wait.
void ConnectScreen::stopHint() {
    unschedule(&ConnectScreen::checkDisappear);
    unschedule(&ConnectScreen::chckeShowPerHint);
    unschedule(&ConnectScreen::checkHintClose);
}

// The bot

Move ConnectScreen::chooseMove() const {
    if (board.isOver() || isGuarded() || gameOverLayer)
        return {};
    if (board.isDragging()) {
        // The path is worked out again from the chain's first cell, and the chain's length is the
        // index of the next cell. In a path of 4, a chain of 1 slides to index 1 and holds on; a
        // chain of 3 slides to index 3 and lets go, as that is the last.
        const std::vector<Cell> path = board.checkAllDirCellsVal(board.chain().front());
        const std::size_t next = std::min(board.chain().size(), path.size() - 1);
        return {.points = {cellCentre(path[next])}, .holds = next + 1 < path.size(), .slides = true};
    }
    if (!board.canTouch())
        return {};
    const std::vector<Cell> chain = board.chainAgainstGhosts();
    if (chain.empty())
        return {};
    // Only the first cell is pressed, and held; later calls find the chain being dragged and go on
    // from there.
    return {.points = {cellCentre(chain.front())}, .holds = true};
}

} // namespace nivaro
