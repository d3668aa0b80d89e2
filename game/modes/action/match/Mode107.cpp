/*
 * Runs a climb in which two coloured pieces, side by side, pass rows of two coloured bars, and a
 * tap swaps the pieces' colours. Pieces, rows and fading copies share one container, which update
 * moves down while the pieces rise inside it. The front row is taken off the list when it meets
 * the pieces, and meetRow scores or loses by the left colour. updateRoleData then fits the pieces
 * to the next row, so that a single swap is enough at most. After a loss, funcOK brings the same
 * pieces back and resumes the run.
 */
#include "game/modes/action/match/Mode107.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/action/boards/PiecePalette.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/modes/framework/HelpPanel.h"
#include "game/shell/Fonts.h"

namespace nivaro {
namespace {

constexpr float dividerWidth = 10;
constexpr float barHeight = 30;
constexpr int roleZ = 2;
constexpr int burstZ = 10;
constexpr int fewestRows = 3;
// Added once a frame during the climb to roleHeight, whatever the length of the frame.
constexpr float climbGain = 30;
constexpr float topSpeed = 420;
constexpr float belowHelp = 60;

} // namespace

Color Mode107::getcolorByType(const int& type) {
    return type >= 0 && type < static_cast<int>(piecePalette.size()) ? piecePalette[static_cast<std::size_t>(type)]
                                                                     : colors::white;
}

// The two types always differ. A draw of 4 and 4 becomes 4 and 5; a draw of 9 and 9 would give 10,
// so the second is drawn again from 0 to 8.
void Mode107::getRandomColorType(int& a, int& b) {
    a = randomInt(0, 9);
    b = randomInt(0, 9);
    if (b == a && ++b > 9)
        b = randomInt(0, 8);
}

void Mode107::initBaseModeStruct() {
    if (modeID == 1)
        scoreBoardId = "com.quillmere.NV4_Mode107_1";
    // Play goes on once the pieces are back.
    firstTouchOnlyResumes = false;
}

void Mode107::addBackdrop() {
    auto& panel = add<ColorLayer>({}, Color{250, 248, 239}, winSize);
    panel.add<ColorLayer>({.at = {winSize.width / 2 - dividerWidth / 2, 0}}, Color{232, 226, 221},
                          Size{dividerWidth, winSize.height});
    // The container's x of 0 is the divider's left edge and dividerWidth its right edge; pieces
    // and bars are placed outward from these two.
    container = &panel.add<Node>({.at = {winSize.width / 2 - dividerWidth / 2, 0}});
}

void Mode107::buildBoard() {
    roleHeight = 0.55f * winSize.height;
    // The pieces come before the rows, since createMonsters takes colours from roleTypes.
    addCopyRoles(0, 1, 250, true);
    for (int i = 0; i < 4; ++i)
        createMonsters();
    helpFinger = &addFingerHint(*this, {.at = winSize.at({0.5f, 0.6f}), .z = 9},
                                {{{"Tap to match the color", 30}, {"点击屏幕 适配颜色", 34}, {}}}, fonts::title());
    if (helpPanel && helpPanel->isVisible())
        helpFinger->setY(std::min(helpFinger->y(), helpPanel->y() - belowHelp));
    whileUnderWay(&Mode107::update);
}

void Mode107::addCopyRoles(int left, int right, float y, bool isRole) {
    std::array<Sprite*, 2> made{};
    for (const int side : {0, 1})
        made[side] = &container->add<Sprite>({.at = {side == 0 ? 0 : dividerWidth, y},
                                              .anchor = side == 0 ? anchor::topRight : anchor::topLeft,
                                              .z = isRole ? roleZ : 1,
                                              .color = getcolorByType(side == 0 ? left : right)},
                                             "image/Mode1010_86/kuai_1010.png");
    // The playing pieces are only recorded; a copy goes on to fade, sink by 40 and join the list
    // that update clears from the front.
    if (isRole) {
        roleTypes = {left, right};
        pieces = made;
        return;
    }
    for (Sprite* piece : made)
        piece->run(act::spawn(act::fadeTo(0.5f, 150), act::moveBy(0.8f, {0, -40})));
    copies.push_back({{left, right}, made});
}

// About half the rows get a random pair and the rest the pieces' present colours, straight or
// crossed. Each row stands 30% of the window's height above the last.
void Mode107::createMonsters() {
    std::array<int, 2> types{};
    if (randomInt(0, 1) == 0)
        getRandomColorType(types[0], types[1]);
    else
        types = randomInt(0, 1) == 0 ? roleTypes : std::array{roleTypes[1], roleTypes[0]};
    // The first row shows the role's colours crossed over, so that the first tap sets them right.
    const bool isFirst = monsters.empty();
    if (isFirst)
        types = {roleTypes[1], roleTypes[0]};
    const float y = isFirst ? winSize.height - 180 : monsters.back().bars[0]->y() + 0.3f * winSize.height;
    // This leaves 10 points free at either edge of the window: at a width of 640 the bars are 305
    // wide and run from 10 to 315 and from 325 to 630.
    const Size size{winSize.width / 2 - 15, barHeight};
    Mode107MonsterData row{types, {}};
    for (const int side : {0, 1})
        row.bars[side] = &container->add<ColorLayer>({.at = {side == 0 ? -size.width : dividerWidth, y}},
                                                     getcolorByType(types[side]), size);
    monsters.push_back(row);
}

// Taps and switches

bool Mode107::onTouchBegan(const Touch&) {
    if (!started) {
        start();
        fadeFingerHint(*helpFinger);
    }
    if (switches.tap())
        changeTypeFunc();
    return true;
}

// Both pieces shrink and grow back in 0.1 seconds, but only the left one's sequence carries the
// swap, so it happens once. Until 0.06 seconds have passed, a row is still judged by the old
// colours.
void Mode107::changeTypeFunc() {
    pieces[1]->run(act::sequence(act::scaleTo(0.06f, 0.6f), act::scaleTo(0.04f, 1)));
    pieces[0]->run(act::sequence(
        act::scaleTo(0.06f, 0.6f),
        [this] {
            std::swap(roleTypes[0], roleTypes[1]);
            showRoleColours();
        },
        act::scaleTo(0.04f, 1),
        [this] {
            // A further switch starts only after this one has finished, so two never swap the
            // colours at the same time.
            if (switches.flipEnded())
                changeTypeFunc();
        }));
}

void Mode107::showRoleColours() const {
    for (const int side : {0, 1})
        pieces[side]->setColor(getcolorByType(roleTypes[side]));
}

// Pieces in 1 and 2 are left alone before a row of 2 and 1, since a tap can put them right. Before
// a row of 3 and 7 they take those two colours in random order.
void Mode107::updateRoleData() {
    if (monsters.empty())
        return;
    const auto [a, b] = monsters.front().types;
    if ((roleTypes[0] == a && roleTypes[1] == b) || (roleTypes[0] == b && roleTypes[1] == a))
        return;
    roleTypes = randomInt(0, 1) == 0 ? std::array{a, b} : std::array{b, a};
    showRoleColours();
}

// Each frame

float Mode107::onScreen(float y) const {
    return container->toWorld({0, y}).y;
}

void Mode107::update(float dt) {
    float rise = 0;
    // Below roleHeight the pieces gain on the moving container and climb the window. Once there,
    // they rise by exactly what the container sinks, so they stand still on the screen while the
    // rows come down.
    if (onScreen(pieces[0]->y()) < roleHeight) {
        if (climbSpeed < speed + 300)
            climbSpeed += climbGain;
        rise = climbSpeed * dt;
    } else {
        if (static_cast<int>(monsters.size()) < fewestRows)
            createMonsters();
        // Adding dt raises the speed by one point a second for each second played at full height.
        if (speed < topSpeed)
            speed += dt;
        rise = speed * dt;
    }
    for (Sprite* piece : pieces)
        piece->shift({0, rise});
    trailDistance += rise;
    container->shift({0, -speed * dt});

    const float threshold = copies.size() >= 2 && copies.size() <= 4 ? 97 : 72;
    if (trailDistance >= threshold) {
        // The remainder is carried over to keep the spacing even: at 80 with a threshold of 72,
        // the next copy starts from 8.
        trailDistance -= threshold;
        addCopyRoles(roleTypes[0], roleTypes[1], pieces[0]->y(), false);
    }
    if (!copies.empty() && onScreen(copies.front().pieces[0]->y()) < -100) {
        for (Sprite* piece : copies.front().pieces)
            piece->remove();
        copies.erase(copies.begin());
    }
    // Both heights are in the container's coordinates, so they compare directly; a piece's y is
    // its top edge.
    if (!monsters.empty() && monsters.front().bars[0]->y() < pieces[0]->y())
        meetRow();
}

void Mode107::meetRow() {
    const Mode107MonsterData row = monsters.front();
    monsters.erase(monsters.begin());
    // The left side is enough: the row holds the same two different colours as the pieces, so if
    // the left one matches, the right one does too.
    if (row.types[0] == roleTypes[0]) {
        musicManager->getScoreSound();
        scoreAt({winSize.width / 2, container->toWorld(pieces[0]->position()).y});
        for (ColorLayer* bar : row.bars)
            bar->run(act::sequence(act::spawn(act::fadeOut(0.2f), act::moveBy(0.22f, {0, 150})), act::removeSelf()));
    } else {
        // The row has already left the list, so this keeps its bars within reach of funcOK.
        killers = row.bars;
        lose(Loss::wrongTap, 0.8f);
    }
    updateRoleData();
}

void Mode107::onHalt() {
    shieldTouches(true);
    playSongOnTimer(false);
    CameraShockBig(2.5f);
    for (const int side : {0, 1}) {
        pieces[side]->setVisible(false);
        monsterDieFunc(*this, toLocal(pieces[side]->worldBox().centre()), burstZ, getcolorByType(roleTypes[side]), 1);
    }
}

// The continue and the end

void Mode107::funcOK() {
    halted = false;
    for (const int side : {0, 1}) {
        Sprite& piece = *pieces[side];
        addReliveAct(*this, burstZ, toLocal(piece.worldBox().centre()), 0.4f);
        // Only the left piece carries the callback, so touches and play come back once, and not
        // before its return has ended.
        roleOut(piece, 1,
                side == 0 ? std::function<void()>([this] {
                    shieldTouches(false);
                    resumeRun();
                })
                          : std::function<void()>());
    }
    for (ColorLayer* half : killers) {
        if (!half)
            continue;
        // Two bursts a bar, at a third and two thirds of its width, so a bar of 300 bursts at 100
        // and 200.
        for (const float share : {1.0f / 3, 2.0f / 3})
            monsterDieFunc(*this, toLocal(half->toWorld({half->width() * share, half->height() / 2})), burstZ,
                           half->color(), 1);
        half->setOpacity(0);
    }
}

void Mode107::GameOver() {
    shieldTouches(true);
    if (helpPanel)
        helpPanel->setVisible(false);
    ActionMode::GameOver();
}

int Mode107::earnedDiamonds() const {
    return scoreShare(score, 0.3, 300);
}

Move Mode107::moveOnBoard() const {
    if (!isTouchEnabled() || touchShield)
        return {};
    if (!started)
        return Move{{winSize.centre()}};
    // Judged by the left colour, as in meetRow. The tap waits for a count of 0, because roleTypes
    // keeps the old order during the first part of a switch.
    const bool wrong = !monsters.empty() && monsters.front().types[0] != roleTypes[0];
    return isUnderWay() && switches.count == 0 && wrong ? Move{{winSize.centre()}} : Move{};
}

} // namespace nivaro
