/*
 * Runs a two-sided reaction game in which pairs of monsters fall on two pieces and each must find
 * its piece in the state it asks for. Touches change the states in MatchingPieces at once, and the
 * pictures and turns on the board only follow them. createMonster sends a pair down, and the end
 * of each fall calls arrive, which compares the states and then scores or loses. In the turning
 * style arrive also starts the next pair, while in the holding style ModeTwoUpdate does so by
 * distance. A loss sets `over`, which stops new pairs and touches until funcOK clears it.
 */
#include "game/modes/action/match/Mode104.h"

#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/action/boards/PlayEffects.h"
#include "game/modes/action/boards/TintedBurst.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/modes/framework/HelpPanel.h"
#include "game/modes/framework/changeColorLayer.h"
#include "game/shell/Fonts.h"

#include <algorithm>

namespace nivaro {
namespace {

constexpr const char* ringFile = "action/baiquan/baiquan.ExportJson";
constexpr const char* ballPicture = "image/universal/bigBallWhite.png";
constexpr const char* halfPicture = "image/ModeLeftRightLeft04/twoBrains_circle.png";
/// The shape of state 0 and that of state 1.
constexpr std::array shapePictures{"action/merged/merged00.png", ballPicture};
// Indexed by state like shapePictures: a piece in state 0 has white on top, and after a half turn,
// in state 1, red.
constexpr std::array ballColours{Color{255, 255, 255}, Color{251, 12, 12}};
constexpr float pieceY = 220;
constexpr float pieceWidth = 95;
constexpr float monsterScale = 0.45f;
/// Degrees a second.
constexpr float turnSpeed = 1600;
// Marks the half turn alone, so the untagged pulse of getScoreAct on the same piece does not count
// as turning.
constexpr int turnTag = 100;
constexpr int pieceZ = 3;

} // namespace

// The rules

bool MatchingPieces::tap(int side, bool turning) {
    // A tap on a resting piece takes the count from 0 to 1, flips the state and leaves 1 % 2 - 1 =
    // 0. One tap made during a turn leaves 1, so the next brings 2, flips and leaves -1, and the
    // tap after that only brings the count back to 0.
    int& pending = pendingTurns[side];
    ++pending;
    if (pending < 1 || turning)
        return false;
    states[side] = 1 - states[side];
    pending = pending % 2 - 1;
    return true;
}

// Each bound is exclusive: a score of 4 gives 600, 5 gives 650 and 40 gives 800. From 41 on the
// loop finds nothing, and the styles differ only above 50.
float MatchingPieces::fallSpeed(int score, Style style) {
    constexpr std::array<std::pair<int, float>, 5> steps{{{5, 600}, {10, 650}, {16, 700}, {21, 750}, {41, 800}}};
    for (const auto& [below, speed] : steps)
        if (score < below)
            return speed;
    return score <= 50 || style == Style::turn ? 850 : 900;
}

// Scores 5 to 9 give 12/13 of the room, 10 to 15 give 11/13, and above 80 it stays at 4/13. With a
// room of 780, a score of 12 gives 780 * 11 / 13 = 660.
float MatchingPieces::spawnGap(int score, float room) {
    if (score < 5)
        return room - 2;
    // A thirteenth less for each band passed.
    constexpr std::array tops{9, 15, 20, 40, 50, 60, 70, 80};
    const auto passed = std::ranges::count_if(tops, [score](int top) { return score > top; });
    const auto thirteenths = 12 - passed;
    return room * static_cast<float>(thirteenths) / 13;
}

int MatchingPieces::diamonds(int score) {
    return scoreShare(score, 0.3, 300);
}

// Building

void Mode104::initBaseModeStruct() {
    if (modeID == 1)
        scoreBoardId = "com.quillmere.NV4_Mode104_1";
    // Every modeID other than 2 plays the turning style.
    style = modeID == 2 ? MatchingPieces::Style::hold : MatchingPieces::Style::turn;
    firstTouchOnlyResumes = false;
    showsBanner = false;
}

void Mode104::buildBoard() {
    // The file must be in the cache before the rings below are built from it; GameOver takes it
    // out again.
    armatureCache().add(ringFile);
    scoreLabel->setTextColor({248, 243, 231});
    bgLayer = &add<changeColorLayer>({}, changeColorLayer::Style::withBackdrop);
    bgLayer->changColor();
    playLayer = &add<Node>();
    const float room = winSize.height - pieceY;
    spawnGap = room - 2;
    for (const int side : {0, 1}) {
        const Vec2 at{winSize.width * (side == 0 ? 0.25f : 0.75f), pieceY};
        Sprite& piece = playLayer->add<Sprite>({.at = at, .z = pieceZ}, shapePictures[0]);
        sides[side] = &piece;
        if (turns()) {
            // A white upper half and a red lower half; the square beneath them only holds them.
            piece.setOpacity(0);
            const Vec2 middle = piece.size().centre();
            // Both halves hang from the middle of their lower edge, so mirroring the second one
            // vertically puts it below the first. As children of the piece they turn with it.
            piece.add<Sprite>({.at = middle, .anchor = {0.5f, 0}, .color = ballColours[0]}, halfPicture);
            piece.add<Sprite>({.at = middle, .anchor = {0.5f, 0}, .color = ballColours[1]}, halfPicture)
                .setScale(1, -1);
        } else {
            showState(side);
            playLayer->add<ColorLayer>({.at = {at.x - 2.5f, 0}, .opacity = 80}, colors::white, Size{5, winSize.height});
        }
        auto& ring = playLayer->add<Armature>({.at = at, .z = pieceZ + 1, .visible = false}, "baiquan");
        // The ring hides itself after each play and is kept, so arrive can show the same one
        // again.
        ring.setOnComplete([&ring] { ring.setVisible(false); });
        ringEffects[side] = &ring;
    }
    burst = &playLayer->add<TintedBurst>();
    const HintLine line = turns() ? HintLine{{"Tap to change direction", 30}, {"点击改变方向", 34}, {}}
                                  : HintLine{{"Hold to change shap", 30}, {"按住改变形状", 34}, {}};
    helpFinger =
        &addFingerHint(*this, {.at = {winSize.width / 2, winSize.height * 0.65f}, .z = 9}, {line}, fonts::title());
    // Only the holding style looks each frame for room for a new pair.
    if (!turns())
        whileUnderWay(&Mode104::ModeTwoUpdate);
}

void Mode104::RealStart() {
    // std::min can only lower the finger; where the panel stands high enough, it keeps the place
    // given in buildBoard.
    ActionMode::RealStart();
    // The written bar stands across the finger's middle: clear of the foot of the help.
    if (helpPanel && helpPanel->isVisible())
        helpFinger->setY(std::min(helpFinger->y(), helpPanel->y() - 40));
}

void Mode104::showState(int side) {
    Sprite& piece = *sides[side];
    piece.setPicture(shapePictures[pieces.states[side]]);
    // The scale is worked out after the picture is changed, because it depends on the new width: a
    // picture 190 wide gets 0.5, and either shape ends up 95 wide.
    piece.setScale(pieceWidth / piece.width());
}

// Touches

int Mode104::sideOf(const Touch& touch) const {
    return touch.location.x < winSize.width / 2 ? MatchingPieces::left : MatchingPieces::right;
}

// The touch that starts the run is not used up by that and also acts on its side. The pieces begin
// in state 0 and the first pair asks for 1, so this touch already counts.
bool Mode104::onTouchBegan(const Touch& touch) {
    if (!started) {
        start();
        fadeFingerHint(*helpFinger);
    }
    if (over)
        return true;
    const int side = sideOf(touch);
    if (turns()) {
        // The state flips here, while the turn itself takes 180 / 1600 = 0.1125 seconds; a monster
        // that lands in between is judged by the new state.
        if (pieces.tap(side, isTurning(side)))
            roteAction(side);
    } else {
        pieces.hold(side, true);
        showState(side);
    }
    return true;
}

void Mode104::onTouchEnded(const Touch& touch) {
    if (turns() || over)
        return;
    const int side = sideOf(touch);
    pieces.hold(side, false);
    showState(side);
}

bool Mode104::isTurning(int side) const {
    return sides[side]->hasAction(turnTag);
}

void Mode104::roteAction(int side) {
    // When the turn ends it is still the running action, so a tap made during it waits for the next tap.
    sides[side]->run(act::rotateBy(180 / turnSpeed, 180), turnTag);
}

// Play

void Mode104::onStart() {
    changeBgColor();
    createMonster();
}

void Mode104::onRun() {
    playSongOnTimer(true);
}

// Each call books the next one after a random wait of at least 12 seconds, so a single call from
// onStart keeps the colour changing.
void Mode104::changeBgColor() {
    bgLayer->tintDuration = 3;
    bgLayer->changColor();
    scheduleOnce("colour", static_cast<float>(getRandomNumber(12, 16)), [this] { changeBgColor(); });
}

void Mode104::createMonster() {
    if (over)
        return;
    for (const int side : {0, 1}) {
        const Sprite& piece = *sides[side];
        Sprite& monster = playLayer->add<Sprite>({.scale = monsterScale}, ballPicture);
        // Half the scaled height above the top edge, so that the monster starts just out of sight.
        const float startY = winSize.height + monster.height() / 2 * monsterScale;
        monster.setPosition({piece.x(), startY});
        const int state = pieces.stateFor(randomInt(0, 1));
        // Both monsters of a pair start together at the same speed, so the left one stands for the
        // pair in ModeTwoUpdate.
        if (side == 0)
            lastLeftMonster = &monster;
        // New entries go to the back, which keeps the list oldest first; nextAsked relies on that
        // order.
        monsters.push_back({&monster, state, side});
        const auto arrival = [this, &monster, side] { arrive(monster, side); };
        if (turns()) {
            monster.setColor(ballColours[state]);
            // The time is reckoned to 20 above the piece, but the path ends 2 above it. From a
            // start at 1240 with speed 600 the fall takes 1000 / 600 seconds for 1018 points,
            // about 611 a second.
            monster.run(
                act::sequence(act::moveTo((startY - (pieceY + 20)) / fallSpeed, {piece.x(), pieceY + 2}), arrival));
        } else {
            monster.setOpacity(200);
            monster.run(act::sequence(act::moveTo((startY - pieceY) / fallSpeed, piece.position()), arrival));
            monster.setPicture(shapePictures[state]);
            monster.setScale(pieceWidth / monster.width());
        }
    }
}

void Mode104::ModeTwoUpdate() {
    if (!over && lastLeftMonster && lastLeftMonster->y() + spawnGap < winSize.height)
        createMonster();
}

// The pointer holds only until the list next grows or shrinks.
Mode104::Mode104Data* Mode104::getMonsterDataByNode(const Node& node) {
    const auto found = std::ranges::find(monsters, &node, &Mode104Data::node);
    return found == monsters.end() ? nullptr : &*found;
}

void Mode104::arrive(Sprite& monster, int side) {
    Mode104Data* data = getMonsterDataByNode(monster);
    // One that left the list never loses.
    const bool lost = data && pieces.mismatches(data->state, side);
    // Marked before the steps below, since createMonster and loseAt change the list and can leave
    // `data` dangling.
    if (data)
        data->arrived = true;
    if (!over) {
        if (lost) {
            loseAt(monster);
        } else if (side == MatchingPieces::right) {
            // Only the right monster scores, so a pair is worth one point. The new speed is set
            // before createMonster uses it for the next pair.
            rushScore(1);
            if (turns())
                createMonster();
        }
        if (!lost && !turns())
            callFunDeleteMonster(monster);
    }
    if (turns()) {
        // The entry goes before the node does, so the list never points at a monster that has been
        // removed.
        std::erase_if(monsters, [&](const Mode104Data& entry) { return entry.node == &monster; });
        if (lost) {
            burst->burstAt(monster.position(), monster.color());
            playBoomPartical(*playLayer, monster.position(), monster.color(), 1.25f);
            monster.remove();
        } else {
            getScoreAct(side);
            monster.run(
                act::sequence(act::moveTo(0.15f, sides[side]->position()), act::scaleTo(0.15f, 0), act::removeSelf()));
        }
    }
    if (!lost) {
        ringEffects[side]->setVisible(true);
        ringEffects[side]->play(0, Looping::Once);
    }
}

void Mode104::loseAt(Sprite& monster) {
    if (!turns()) {
        // Everything else stops and goes; the one that met the wrong shape bobs up and blinks.
        for (const Mode104Data& other : monsters)
            if (other.node != &monster)
                other.node->remove();
        // The loser stays as the only entry, which is how the delayed clearing below finds it at
        // the front.
        std::erase_if(monsters, [&](const Mode104Data& entry) { return entry.node != &monster; });
        monster.stopAllActions();
        monster.run(act::moveBy(0.15f, {0, 120}));
        monster.run(act::blink(1.2f, 8));
    }
    shieldTouches(true);
    CameraShockBig(2.5f);
    if (turns())
        return lose(Loss::wrongTap, 1.2f, 0.0f);
    lose(Loss::wrongTap, 1.2f, 1.0f);
    if (reliveOffered)
        scheduleOnce("clear", 1.0f, [this] {
            if (!monsters.empty())
                monsters.front().node->remove();
            monsters.clear();
        });
}

void Mode104::callFunDeleteMonster(Sprite& monster) {
    monster.setVisible(false);
    // The hidden node lives on for half a second because ModeTwoUpdate still measures it. With the
    // opening gap of room - 2, the left monster may pass that test only on the frame after it has
    // landed.
    monster.run(act::sequence(act::delay(0.5f), [this, &monster] { deleteMonster(monster); }));
}

void Mode104::deleteMonster(Sprite& monster) {
    std::erase_if(monsters, [&](const Mode104Data& entry) { return entry.node == &monster; });
    monster.remove();
}

void Mode104::getScoreAct(int side) {
    const float s = sides[0]->scale();
    sides[side]->run(act::sequence(act::scaleTo(0.04f, s + 0.2f), act::scaleTo(0.05f, s - 0.1f),
                                   act::scaleTo(0.05f, s + 0.1f), act::scaleTo(0.03f, s)));
}

void Mode104::rushScore(int points) {
    scoreAt(sides[MatchingPieces::right]->worldBox().centre(), points);
    // stateFor reads this copy, so state 0 can be asked for only after the first point has been
    // passed on here.
    pieces.score = score;
    fallSpeed = MatchingPieces::fallSpeed(score, style);
    spawnGap = MatchingPieces::spawnGap(score, winSize.height - pieceY);
}

// The loss and the continue

void Mode104::onHalt() {
    over = true;
    playSongOnTimer(false);
}

void Mode104::funcOK() {
    halted = false;
    shieldTouches(false);
    // Must be cleared before createMonster below, which does nothing while it is set.
    over = false;
    resumeRun();
    if (!turns())
        for (const int side : {0, 1}) {
            // A finger lifted after the loss was ignored by onTouchEnded, so both sides are put
            // back to the released shape.
            pieces.hold(side, false);
            showState(side);
        }
    createMonster();
}

void Mode104::GameOver() {
    armatureCache().remove(ringFile);
    shieldTouches(true);
    ActionMode::GameOver();
}

int Mode104::earnedDiamonds() const {
    return MatchingPieces::diamonds(score);
}

// The bot

std::optional<int> Mode104::nextAsked(int side) const {
    for (const Mode104Data& monster : monsters)
        if (monster.side == side && !monster.arrived)
            return monster.state;
    return {};
}

Vec2 Mode104::touchPoint(int side) const {
    return {sides[side]->x(), winSize.height * 0.4f};
}

Move Mode104::moveOnBoard() const {
    if (!isTouchEnabled() || over)
        return {};
    if (!started)
        return {{touchPoint(MatchingPieces::left)}};
    Move move;
    bool changes = false;
    for (const int side : {0, 1}) {
        // A side with no monster on its way keeps its present state and asks for no change.
        const int wanted = nextAsked(side).value_or(pieces.states[side]);
        changes = changes || wanted != pieces.states[side];
        // Turning taps only a resting piece in the wrong state. Holding lists each side that wants
        // state 1, even one already in it, so that a new move does not leave it out.
        if (turns() ? wanted != pieces.states[side] && !isTurning(side) : wanted == 1)
            move.points.push_back(touchPoint(side));
    }
    if (!changes || (turns() && move.points.empty()))
        return {};
    // Shapes: the sides that must show the ball are held, and a quick tap lets both go.
    if (!turns())
        move.holds = !move.points.empty();
    if (move.points.empty())
        move.points.push_back(touchPoint(MatchingPieces::left));
    return move;
}

} // namespace nivaro
