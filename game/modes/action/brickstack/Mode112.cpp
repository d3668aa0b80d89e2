/*
 * Sets up the white brick stack and fills in the steps that its base class leaves open. makeRow
 * turns random draws into a Node112, whose kind and stages then steer the rest: keepsRow decides
 * whether a full row stays for another fill, and afterClear lets a cleared row change the front
 * row of the stack. The energy bar and the score label only display values kept by the base.
 */
#include "game/modes/action/brickstack/Mode112.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/modes/action/boards/BackButton.h"
#include "game/shell/Fonts.h"

#include <fmt/core.h>

namespace nivaro {
namespace {

constexpr Color lineGrey{150, 150, 150};
constexpr float lineWidth = 2;

} // namespace

// inBlack is tested first and wins over the drawn kind: such a row looks black but keeps the kind
// and stages set by the base, so it does not act as a black one. The filled list starts with the
// three columns beside the gap.
Node112::Node112(int gap, BrickRows::Kind drawn, bool inBlack) : BrickStackRow(colors::white, 0) {
    add<ColorLayer>({.at = {0, -lineWidth / 2}}, lineGrey, Size{BrickStackMode::rowSize().width, lineWidth});
    Color color = colors::white;
    if (inBlack)
        color = colors::black;
    else if (drawn == BrickRows::ice)
        color = colors::red, kind = red, stages = 2;
    else if (drawn == BrickRows::stone)
        color = colors::black, kind = black;
    else if (drawn == BrickRows::knock)
        color = {255, 0, 255}, kind = magenta;
    for (int column = 0; column < 4; ++column) {
        tiles[column]->setColor(color);
        if (column == gap)
            tiles[column]->setVisible(false);
        else
            filled.push_back(column);
    }
}

void Node112::crack(float delay) {
    for (StackBrick* tile : tiles)
        tile->run(act::sequence(act::delay(delay), act::call([](Node& brick) {
                                    brick.setColor(colors::red);
                                    brick.setOpacity(150);
                                })));
}

void Mode112::addBackdrop() {
    add<ColorLayer>({}, lineGrey, winSize);
}

void Mode112::buildBoard() {
    buildStack(colors::white, 0);
    resolvesBeforeClearing = true;
    drawLine();
    energyBarSprite = &add<Sprite>({.at = {winSize.width / 2, 50}, .z = 9}, "image/BrickStone112Res/pix.png");
    energyBarSprite->setVisible(false);
    levelLabel = &add<Label>({.at = {winSize.width / 2, 50}, .z = 10, .color = colors::red}, "Lv:1", fonts::body, 40);
    // The label is refreshed by polling, so it may trail the score by about a tenth of a second.
    schedule(&Mode112::rushScore, 0.1f);

    // The restart takes the score's corner; the score moves to the middle.
    scoreLabel->setX(winSize.width / 2);
    auto& reset = add<Button>({.z = 10}, "Icon_reset.png");
    // The place depends on the button's own size, which is known only once it has been made.
    reset.setPosition({winSize.width - reset.width(), winSize.height - reset.height()});
    reset.onTap([this] { goToGame(gameID, modeID, Slide::none); });
    add<Button>({.at = {20, scoreBg->y()}, .anchor = {0, 0.5f}}, BackButton::picture).onPress([] {
        BackButton::leaveTo(Screen::modeBrowser);
    });
}

void Mode112::drawLine() {
    // Three lines part the four columns, each moved left by half its width to sit centred on the
    // border: on a screen 640 wide the first starts at 160 - 1 = 159.
    for (int line = 1; line < 4; ++line)
        add<ColorLayer>({.at = {line * winSize.width / 4 - lineWidth / 2, 0}}, lineGrey,
                        Size{lineWidth, winSize.height});
}

BrickStackRow& Mode112::makeRow() {
    const int gap = randomInt(0, 3);
    const int draw = randomInt(1, 10);
    // The row is built from the gap and kind in the generator's answer, not from the raw draws.
    // previousKind is read only after this call.
    const BrickRows::Row made = generator.make(BrickRows::drawnTenth(score, draw), gap);
    return stack->add<Node112>({}, made.gap, made.kind, generator.previousKind == BrickRows::afterStone);
}

bool Mode112::keepsRow(BrickStackRow& row) {
    if (row.kind != Node112::red || row.stages != 1)
        return false;
    // The first brick of a red row scores, and its gap opens again.
    pointScored();
    // The gap's column was the last one added, so dropping the last entry leaves the three
    // original bricks.
    row.filled.pop_back();
    return true;
}

void Mode112::afterClear(BrickStackRow& row) {
    // Without a row left there is no front() to change.
    if (rows.empty())
        return;
    // A negative lastShown means that there is no column to knock out.
    if (row.kind == Node112::black)
        rows.front()->fillAll();
    else if (row.kind == Node112::magenta && row.lastShown >= 0)
        rows.front()->hideTile(row.lastShown);
}

void Mode112::bombEffect(Vec2 at, bool) {
    add<ParticleSystem>({.at = at, .z = 9}, "image/BrickStone112Res/Nivaro5_dazhuankuai_zha.plist");
}

void Mode112::showEnergy(bool rose) {
    // A shrink from showEnergyCut may still be running; left alone, it would hide the bar after
    // this update.
    energyBarSprite->stopAllActions();
    energyBarSprite->setVisible(!rose);
    energyBarSprite->run(act::scaleTo(0.2f, energy.count * winSize.width / BrickEnergy::full, 1));
}

void Mode112::showEnergyCut() {
    energyBarSprite->stopAllActions();
    energyBarSprite->run(act::sequence(act::scaleTo(0.2f, 0, 1), act::hide()));
}

void Mode112::rushScore() {
    scoreLabel->setNumber(score);
}

std::string Mode112::levelText(int level) const {
    return fmt::format("LV:{}", level);
}

} // namespace nivaro
