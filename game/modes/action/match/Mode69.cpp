/*
 * Slides a line of shapes through the middle of the window and asks whether each shape matches the
 * one before it. boxLineMove() closes the answers, shifts the line by one window width, and on
 * arrival advances `current`, refills the clock and opens the answers. A right button calls it
 * again; a wrong button or an empty clock calls fail(), after which boxBackMove() shows the two
 * compared shapes side by side. A continue rebuilds the line from the earlier of those shapes.
 * `answerOpen` and `dead` decide together whether touches and the clock count.
 */
#include "game/modes/action/match/Mode69.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/shell/Fonts.h"

#include <limits>

namespace nivaro {
namespace {

constexpr float stepSeconds = 0.3f;
constexpr float revealDelay = 0.3f;
/// From the failure to the continue screen or the result.
constexpr float settleDelay = revealDelay + 1.5f;
/// The shapes' pictures share a size that other games need; here they show at 216 points.
constexpr float boxScale = 0.6f;
// Comes to 0.42, so both shapes shrink a little as they move apart.
constexpr float revealScale = 0.7f * boxScale;
constexpr int judgedTag = 101;
constexpr int redTag = 102;
constexpr int earlierTag = 1001;
constexpr int blinkTag = 7;
constexpr Color pressed{155, 155, 155};
constexpr Color plainBackground{253, 247, 230};

} // namespace

int ShapeRecall::diamonds(int score) {
    return scoreShare(score, 0.5, std::numeric_limits<int>::max(), 1);
}

// Shape 3 gives box03.png; the fixed zero suits shapes of one digit.
std::string Box69::pictureOf(int shape) {
    return "image/universal/box0" + std::to_string(shape) + ".png";
}

Box69::Box69(int shape) : Sprite(pictureOf(shape)), shape(shape) {}

// Building

void Mode69::initBaseModeStruct() {
    constexpr std::array boards{"com.quillmere.NV4_Mode69_1", "com.quillmere.NV4_Mode69_2",
                                "com.quillmere.NV4_Mode69_3"};
    scoreBoardId = forSubMode(boards);
}

void Mode69::addBackdrop() {
    if (background && background->name() == "is_not_picture")
        add<ColorLayer>({}, plainBackground, winSize);
}

void Mode69::buildBoard() {
    for (const int tag : {ShapeRecall::yes, ShapeRecall::no}) {
        const float x = tag == ShapeRecall::yes ? winSize.width / 4 : winSize.width * 3 / 4;
        // The tags are 1 and 2, so tag - 1 is the slot. rightButton() and wrongButton() depend on
        // this.
        buttons[tag - 1] =
            &add<Sprite>({.at = {x, 200}, .z = 1, .tag = tag},
                         tag == ShapeRecall::yes ? "image/ModeMemory69/dui01.png" : "image/ModeMemory69/cuo01.png");
    }
    // Loads the pictures before the first box needs one.
    for (int shape = 1; shape <= ShapeRecall::shapes; ++shape)
        shapePictures.push_back(textureCache().load(Box69::pictureOf(shape)));
    // Must be set before timeStep() runs, since that divides by fullTime.
    timeLeft = fullTime = ShapeRecall::fullTime(winSize.width);
    if (colorManage->colorMode == ColorManage::perTileMode)
        colorManage->getRandomTileColors(colorManage->colorNum);
    tileColour = colorManage->currentTileColor;
    scoreBg->setVisible(false);
    scoreLabel->setZ(10);
    timeBar = CandleBar::add(*this, {20, winSize.height - 26});

    const char* font = isChinese ? fonts::chineseTitle : "Oduda-Bold.otf";
    const std::array hints{
        std::pair{Color{0, 148, 255}, HintLine{{"Same Shapes\n    Hit YES!", 35}, {"若相同 点勾", 38}, {}}},
        std::pair{Color{255, 41, 13}, HintLine{{"Different Shapes\n        Hit NO!", 35}, {"若不同 点叉", 38}, {}}}};
    // Slot 0 is the YES button on the left, so the order of the hints must match that of the
    // buttons.
    for (int side = 0; side < 2; ++side) {
        const auto& [colour, line] = hints[side];
        GestureHint& hint = addFingerHint(*this, {.at = {buttons[side]->x(), 350}, .z = 9, .opacity = 0}, {line}, font);
        hint.setColor(colour);
        hint.child<Label>(101)->setTextColor(colour);
        (side == 0 ? helpFinger : hintOfNo) = &hint;
    }
    initBoxLine();
    whileUnderWay(&Mode69::timeStep);
}

void Mode69::initBoxLine() {
    // Only true after a continue, when the old line has to go. The list is emptied as well,
    // because its pointers are to children of that line.
    if (boxLine) {
        judgedCopy.discard();
        boxes.clear();
        boxLine->remove();
        current = 0;
        answerOpen = false;
        dead = false;
    }
    // The line's origin is in the middle of the window, so box 0 is in view and boxes 1 and 2 wait
    // one and two widths to the right.
    boxLine = &add<Node>({.at = {winSize.width / 2, winSize.height / 2 + 80}, .z = 1});
    const int first = continued ? previousShape : randomInt(1, ShapeRecall::shapes);
    // A fresh game asks YES first; after a continue a new shape follows the one before the failure.
    addBox(first);
    addBox(continued ? randomInt(1, ShapeRecall::shapes) : first);
    addBox(randomInt(1, ShapeRecall::shapes));
    continued = false;
}

Box69& Mode69::addBox(int shape) {
    // The place comes from the count of boxes so far: box 3 stands three widths along and reaches
    // the middle after three slides. Removed boxes therefore keep their slots in the list as null.
    Box69& box = boxLine->add<Box69>(
        {.at = {static_cast<float>(boxes.size()) * winSize.width, 0}, .scale = boxScale, .color = tileColour}, shape);
    boxes.push_back(&box);
    return box;
}

// Play

void Mode69::onStart() {
    fadeFingerHint(*helpFinger);
    fadeFingerHint(*hintOfNo);
    musicManager->autoPlayMusic();
    // Starting the game calls this just as a right answer does.
    rushScore();
}

void Mode69::onRun() {
    // A run opens with a slide, which brings box 1 to the middle to be compared with box 0.
    boxLineMove();
}

void Mode69::boxLineMove() {
    // One box joins the far end for each slide, so two more already wait to the right when a slide
    // ends.
    addBox(getRandomNumber(1, ShapeRecall::shapes + 1));
    // Closed for the 0.3 seconds of the slide, so a second tap is not judged and the clock does
    // not drain.
    answerOpen = false;
    boxLine->run(act::sequence(act::moveBy(stepSeconds, {-winSize.width, 0}), [this] {
        answerOpen = true;
        ++current;
        timeLeft = fullTime;
        // The shape two steps back has slid out of sight for good.
        if (current >= 2 && boxes[current - 2]) {
            // At current = 3 box 1 goes, while box 2 stays for the next comparison.
            boxes[current - 2]->remove();
            boxes[current - 2] = nullptr;
        }
    }));
}

void Mode69::timeStep(float seconds) {
    if (dead)
        return;
    // Requiring time to be left lets the clock fail the player only once as it crosses zero.
    if (answerOpen && timeLeft > 0) {
        timeLeft -= seconds * ShapeRecall::drainPerSecond(winSize.width);
        if (timeLeft <= 0)
            fail();
    }
    timeBar.show(timeLeft / fullTime);
}

bool Mode69::onTouchBegan(const Touch& touch) {
    if (!started)
        start();
    if (dead || !answerOpen)
        return true;
    for (Sprite* button : buttons) {
        if (!button->worldBox().contains(touch.location))
            continue;
        button->setColor(pressed);
        // answer() gives the tag of the right button, which is compared with the one touched.
        if (ShapeRecall::answer(boxes[current]->shape, boxes[current - 1]->shape) == button->tag()) {
            boxLineMove();
            rushScore();
            musicManager->autoPlayMusic();
        } else {
            // Restored here, because onTouchEnded() leaves the buttons alone once `dead` is set.
            button->setColor(colors::white);
            fail();
        }
        break;
    }
    return true;
}

void Mode69::onTouchEnded(const Touch&) {
    if (dead)
        return;
    for (Sprite* button : buttons)
        button->setColor(colors::white);
}

void Mode69::rushScore() {
    scoreAt({winSize.width / 2, winSize.height / 2 + 200});
}

// The loss and the continue

void Mode69::fail() {
    // Set first, so that touches and the clock stop counting while the loss plays. The shapes part
    // after 0.3 seconds, the loss settles at 1.8 and the blinking may stop at 1.95.
    dead = true;
    CameraShockBig(2.5f);
    scheduleOnce("reveal", revealDelay, [this] { boxBackMove(); });
    lose(Loss::wrongTap, settleDelay);
    // The judged shape stops blinking once the continue screen stands over it.
    scheduleOnce("still", settleDelay + 0.15f, [this] {
        if (reliveOffered && judgedCopy) {
            // The blink can be stopped while the shape is red, so its colour is put back too.
            judgedCopy->stopAllActions();
            judgedCopy->setColor(tileColour);
        }
    });
}

void Mode69::onHalt() {
    answerOpen = false;
}

void Mode69::boxBackMove() {
    // Both shapes are read before the children go, as the boxes are among them. previousShape is
    // kept for initBoxLine() after a continue.
    previousShape = boxes[current - 1]->shape;
    const int judgedShape = boxes[current]->shape;
    boxLine->removeAllChildren();
    boxes.clear();
    const float y = winSize.height / 2 + 80;
    // The copies belong to the mode and not to the line, so they outlive the line when a continue
    // replaces it.
    Box69& earlier = add<Box69>({.z = 9, .tag = earlierTag, .scale = boxScale, .color = tileColour}, previousShape);
    // Starts a whole shown width beyond the left edge: at 216 points wide its centre is at -216,
    // out of sight.
    earlier.setPosition({-earlier.width() * boxScale, y});
    earlier.run(act::scaleTo(stepSeconds, revealScale));
    earlier.run(act::sineInOut(act::moveTo(stepSeconds, {winSize.width / 4, y})));
    earlierCopy = &earlier;

    // Stands exactly where the judged box was, at the line's own height, so the exchange does not
    // show.
    Box69& judged = add<Box69>({.at = {winSize.width / 2, y},
                                .z = 9,
                                .tag = judgedTag,
                                .name = "box_last_Mode69",
                                .scale = boxScale,
                                .color = tileColour},
                               judgedShape);
    judged.run(act::scaleTo(stepSeconds, revealScale));
    // The endless part must come last, since nothing after it in the sequence would run.
    judged.run(act::sequence(act::sineInOut(act::moveTo(stepSeconds, {winSize.width * 3 / 4, y})),
                             act::forever(act::sequence(
                                 act::delay(0.1f),
                                 [this, &judged] {
                                     // The tag remembers the colour now shown: judgedTag for the
                                     // tile colour, redTag for red. Each 0.1 seconds swaps both.
                                     const bool red = judged.tag() == judgedTag;
                                     judged.setTag(red ? redTag : judgedTag);
                                     judged.setColor(red ? Color{255, 0, 0} : colorManage->currentTileColor);
                                 }))),
               blinkTag);
    judgedCopy = &judged;
}

void Mode69::funcOK() {
    timeLeft = fullTime;
    timeBar.show(1);
    if (judgedCopy) {
        monsterDieFunc(*this, judgedCopy->position(), 10, judgedCopy->color(), 2);
        judgedCopy->remove();
    }
    // The new line starts from the shape before the failure, which flies back to the middle first.
    continued = true;
    // Needs `continued` set and previousShape filled in, and clears `dead`, so play can be judged
    // again.
    initBoxLine();
    if (earlierCopy) {
        // The new line's first box has the same shape, place and scale as the copy flying back, so
        // the line can appear as the copy is removed.
        boxLine->setVisible(false);
        Box69& earlier = *earlierCopy;
        earlier.stopAllActions();
        earlier.run(act::scaleTo(stepSeconds, boxScale));
        earlier.run(act::sequence(act::sineInOut(act::moveTo(stepSeconds, boxLine->position())), [this, &earlier] {
            earlier.remove();
            boxLine->setVisible(true);
        }));
    }
    ActionMode::funcOK();
}

void Mode69::GameOver() {
    shieldTouches(true);
    // The blink has no end of its own.
    if (judgedCopy)
        judgedCopy->stopAllActions();
    ActionMode::GameOver();
}

int Mode69::earnedDiamonds() const {
    return ShapeRecall::diamonds(score);
}

// The bot

const Sprite& Mode69::rightButton() const {
    // Reads the box at current - 1, so it may be used only after the first slide has ended.
    return *buttons[ShapeRecall::answer(boxes[current]->shape, boxes[current - 1]->shape) - 1];
}

const Sprite& Mode69::wrongButton() const {
    // Picks the other slot: answer 1 gives slot 1, and answer 2 gives slot 0.
    return *buttons[2 - ShapeRecall::answer(boxes[current]->shape, boxes[current - 1]->shape)];
}

Move Mode69::moveOnBoard() const {
    if (!isTouchEnabled() || dead)
        return {};
    if (!started)
        return {{{winSize.width / 2, winSize.height / 2}}};
    // Offers no tap during a slide, when it would not be judged.
    return isAnswerOpen() ? Move{{rightButton().worldBox().centre()}} : Move{};
}

} // namespace nivaro
