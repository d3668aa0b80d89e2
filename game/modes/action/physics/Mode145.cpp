/*
 * Runs a land-cutting game: a ball bounces inside a board, and the player drops a cutter whose two
 * lines grow out to the edges. Control passes from the touch methods through placeCutter and
 * startCut to cutProgress, which after each world step may take a life or split the board.
 * refreshBarSp compares the lost area with the level's goal and starts the move to the next level.
 * The flags touching, placing, cutting and levelTransition keep these stages apart. Walls, fill
 * and area are rebuilt from the board's corners, and the bot tries cuts against the ball's
 * foreseen path.
 */
#include "game/modes/action/physics/Mode145.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/DrawNode.h"
#include "engine/io/Settings.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/audio/MusicManager.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/action/boards/BodyParts.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/action/physics/PolygonTools.h"
#include "game/shell/Diamonds.h"
#include "game/shell/Fonts.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

constexpr const char* ballPicture = "image/universal/ball63.png";
constexpr const char* fastPicture = "image/Mode145/scale_002.png";
constexpr const char* speedPicture = "image/Mode145/scale_007.png";
constexpr const char* speedUsedPicture = "image/Mode145/scale_008.png";
constexpr const char* shownTimesKey = "MODE145_TIMES";

constexpr float halfBoard = 300;
/// The ball is shown 40 points wide, and bounces 330 points a second.
constexpr float ballRadius = 20;
constexpr Vec2 ballStartVelocity{260, 200};
constexpr float cutterBodyRadius = 8;
constexpr float grabReach = 200;
constexpr float dragLeast = 20;
/// The cutter rides this far above the finger, so that a finger low on the screen can place it.
constexpr Vec2 carried{0, 200};
constexpr float wallHalf = 2;
constexpr float goalStep = 0.02f;
constexpr float highestGoal = 0.7f;
constexpr int priceStep = 20;
constexpr int highestPrice = 100;
constexpr int startingLives = 3;
constexpr int topCombo = 5;
constexpr int rotateTag = 9;
constexpr int cutterZ = 10;
constexpr int playZ = 9;
constexpr int fillZ = 2;
constexpr int shopZ = 9999999;
/// The board takes this long to grow to full size between levels.
constexpr float levelMoveSeconds = 1;
constexpr float nextLevelAfter = 1.5f;
constexpr Color lostLife{60, 60, 60};
constexpr Color lifeColour{255, 0, 0};

constexpr PhysicsMaterial material{.density = 0.1f, .restitution = 1, .friction = 0};
constexpr BodyMasks ballMasks{.category = 2, .contactTest = 2, .collision = 3};
constexpr BodyMasks wallMasks{.category = 2, .contactTest = 2, .collision = 3, .still = true};
// Collision 8 matches neither the 2 of ball and walls nor the cutter's own 6 (4 + 2), so the
// cutter bars nothing, while contactTest 2 still gets the ball's touch reported to onContactBegin.
constexpr BodyMasks cutterMasks{.category = 6, .contactTest = 2, .collision = 8, .name = "BUTTON"};

/// A row of the four palettes: the board's fill, the background, the image at the foot and the progress bar.
struct Palette {
    Color board, background, bottom, bar;
};
constexpr std::array<Palette, 13> palettes{{
    {{225, 82, 136}, {83, 30, 116}, {247, 111, 163}, {255, 130, 177}},
    {{226, 122, 95}, {166, 54, 66}, {226, 159, 95}, {255, 169, 147}},
    {{231, 209, 126}, {154, 96, 25}, {231, 212, 162}, {255, 247, 124}},
    {{92, 204, 158}, {31, 123, 70}, {105, 217, 183}, {116, 255, 198}},
    {{66, 228, 191}, {31, 162, 112}, {87, 222, 191}, {66, 255, 173}},
    {{80, 154, 229}, {27, 51, 123}, {59, 170, 166}, {55, 227, 252}},
    {{231, 88, 76}, {147, 41, 41}, {229, 126, 88}, {255, 127, 116}},
    {{233, 168, 84}, {163, 74, 57}, {229, 160, 107}, {255, 198, 124}},
    {{221, 194, 65}, {126, 46, 31}, {224, 200, 88}, {255, 246, 104}},
    {{139, 201, 83}, {41, 119, 91}, {86, 215, 147}, {175, 255, 103}},
    {{79, 180, 137}, {44, 109, 78}, {64, 194, 154}, {104, 255, 191}},
    {{67, 167, 183}, {59, 59, 133}, {95, 161, 208}, {108, 253, 255}},
    {{204, 92, 166}, {128, 40, 98}, {217, 105, 203}, {255, 154, 221}},
}};

/// The bot's safety: the ball stays this far outside the reach of a line, and it waits this long for the cut.
constexpr float botMargin = 14;
constexpr float botPlacingSeconds = 0.27f;
constexpr float botGrid = 40;

bool isBar(CutDirection type) {
    return type == CutDirection::upDown || type == CutDirection::leftRight;
}

Vec2 lerp(Vec2 from, Vec2 to, float share) {
    return from + (to - from) * share;
}

} // namespace

// The cutter

Button145::Button145(CutDirection type, bool isRota)
    : Sprite("image/Mode145/scale_003.png"), type(type), isRota(isRota) {
    setCascadeOpacity(true);
    add<Sprite>({.at = size().centre()}, isBar(type) ? "image/Mode145/scale_005.png" : "image/Mode145/scale_004.png");
    setRotation(rotationOf(type));
}

// Gives the type after a quarter turn clockwise. The two bars swap, while the corner types step
// through consecutive values and upLeft leads back to upRight. Repeated calls return to the
// starting type, which bestPlan relies on to end its loop.
CutDirection Button145::turned(CutDirection type) {
    switch (type) {
    case CutDirection::upDown:
        return CutDirection::leftRight;
    case CutDirection::leftRight:
        return CutDirection::upDown;
    case CutDirection::upLeft:
        return CutDirection::upRight;
    default:
        return static_cast<CutDirection>(static_cast<int>(type) + 1);
    }
}

float Button145::rotationOf(CutDirection type) {
    constexpr std::array<float, 6> rotations{0, 90, 0, 90, 180, 270};
    return rotations[static_cast<int>(type) - 1];
}

// Building

void Mode145::initBaseModeStruct() {
    playsOnAfterContinue = 0.0f;
    frame.world = {.gravity = {}, .updatesWhileOver = true, .stepsWhileOver = true};
    frame.song.resumesAfterContinue = false;
    frame.ending = {.once = true, .delay = 0.5f};
    frame.back = {.below = 6, .tint = {163, 163, 163}, .opacity = 153};
    // The game keeps the banner away while it runs.
    showsBanner = false;
}

void Mode145::buildGame() {
    const float w = winSize.width, h = winSize.height;
    const bool isShort = h == 1024;
    backdrop = &addColourBackdrop(colors::white);
    bottomImage = &add<Sprite>({.at = {w / 2, 0}, .anchor = {0.5f, 0}, .z = -1}, "image/Mode91Res/stack_bg2.png");
    bottomImage->setScaleX(60);
    scoreLabel->setColor({248, 243, 231});
    scoreLabel->setPosition({w / 2, h - 50});
    hideAds();
    // Has to follow the backdrop and the foot image, which it colours, and to precede the bar,
    // which takes its colour from the palette chosen here, and createButton, which shows the label
    // made here.
    infoData();

    const float levelY = (scoreBg ? scoreBg->y() : h - 50);
    levelLabel = isShort ? &add<Label>({.at = {(w - (scoreBg ? scoreBg->width() : 240)) / 2 - 105, levelY}, .z = 10},
                                       "Lv:1", fonts::rounded, 52)
                         : &add<Label>({.at = {w / 2, levelY - 70}, .z = 10}, "LEVEL:1", fonts::rounded, 52);
    rushLifeItem(lives_);
    addItemButtons();

    rotateHint =
        &add<Sprite>({.at = {w / 2, isShort ? 185.0f : 213.0f}, .scale = cutterScale, .opacity = 130, .visible = false},
                     "action/merged/merged_rotate.png");
    rotateHint->run(act::forever(act::rotateBy(7, 360)));
    if (!settings().getBool(shownTimesKey)) {
        // The hand accompanies the first three cutters. The setting is stored right away, so a
        // later game goes without it even if this one is cut short.
        tutorialCount = 3;
        tutorialHand = &add<Sprite>({.z = 99, .visible = false}, "image/Mode145/howtoplay_14.png");
        settings().setBool(shownTimesKey, true);
    }
    addCutLines();
    createButton(false);

    const float barY = isShort ? 925 : 967;
    add<Sprite>({.at = {w / 2 - boardSize / 2, barY}, .anchor = {0, 0.5f}, .color = Color{38, 42, 78}, .opacity = 76},
                "image/Mode145/pix10.png")
        .setScaleX(boardSize);
    barFill =
        &add<Sprite>({.at = {w / 2 - boardSize / 2, barY}, .anchor = {0, 0.5f}, .color = palettes[colorIndex].bar},
                     "image/Mode145/pix10.png");
    barFill->setScaleX(0);

    refreshPosData();
    createBall();
    refreshLine();
    drawPolygon();
    createBaseNode();
    helpFinger = &addFingerHint(*this, {.at = {w / 2, h / 2 + 220}, .z = playZ},
                                {{{"Drag the Cutter to Board", 28}, {"拖动并摆放图形", 28}, {0, 20}},
                                 {{"Avoid the Ball", 28}, {"切割地盘", 28}, {0, -20}}},
                                fonts::title());
    for (const char* sound : {"OK01", "OK02", "OK03", "OK04", "OK05", "PUT"})
        audio().preloadEffect(fmt::format("music/musicOther/scale/{}.mp3", sound));
    audio().preloadEffect("music/musicOther/USEDIAMOND.mp3");
}

void Mode145::infoData() {
    const float w = winSize.width, h = winSize.height;
    cutterScale = h == 1024 ? 0.8f : 0.9f;
    boardCentre = {w / 2, h == 1024 ? 600.0f : 643.0f};
    // The outline of the level's start lies under the fill.
    baseNode = &add<DrawNode>({.z = fillZ});
    colorHolder = &add<DrawNode>({.z = fillZ});
    setColorIndex();
    // While the run lasts, score holds the level number, counted from 1. The points shown are 5 ×
    // level - 5, and GameOver makes the conversion at the end.
    score = 1;
    rotateLabel = &add<Label>({.at = {w / 2, boardCentre.y - 325}, .z = playZ, .visible = false},
                              localized("tap to rotate", "点击旋转"), "", 30);
    board = CutBoard::square(boardCentre, halfBoard);
}

Button& Mode145::addItemButton(const char* picture, Vec2 at, Vec2 anchor, int price) {
    auto& button = add<Button>({.at = at, .anchor = anchor}, picture);
    button.add<Label>({.at = {28, 23}, .name = "LABEL"}, std::to_string(price), "", 24);
    button.add<Sprite>({.at = {73, 24}, .name = "DIAMOND", .scale = 0.5f}, "Icon_Diamond.fw.png");
    button.setTouchEnabled(true);
    return button;
}

void Mode145::addItemButtons() {
    const float y = winSize.height == 1024 ? 150 : 197;
    speedButton = &addItemButton(speedPicture, {0, y}, {0, 0}, speedPrice_);
    speedButton->onTap([this] { buySpeed(); });
    cutterButton = &addItemButton("image/Mode145/scale_006.png", {winSize.width, y}, {1, 0}, cutterPrice_);
    cutterButton->onTap([this] { buyCutter(); });
}

void Mode145::addCutLines() {
    const auto head = [this](float scale, Color colour) {
        return &add<Sprite>({.z = playZ, .scale = scale, .color = colour, .visible = false}, ballPicture);
    };
    cutHeadA = head(0.1f, colors::white);
    cutHeadB = head(0.1f, colors::white);
    cutOriginMarker = head(0.2f, colors::white);
    cutLineA = &add<DrawNode>({.z = playZ});
    cutLineB = &add<DrawNode>({.z = playZ});
}

void Mode145::createBall() {
    ball_ = &add<Sprite>({.at = winSize.centre(), .z = playZ}, ballPicture);
    // The picture may be drawn at any size; the ball is always 40 points wide.
    const float scale = 2 * ballRadius / ball_->width();
    ball_->setScale(scale);
    // The body is scaled along with the sprite, so the radius is divided by the scale first: a
    // picture 80 points wide gets scale 0.5 and a radius of 40, which comes out as 20.
    setMasks(setPhysicsBody(*ball_, PhysicsBody::createCircle(ballRadius / scale, material)), ballMasks)
        .setVelocity(ballStartVelocity);
}

// The board

void Mode145::refreshPosData() {
    currentArea = board.area();
}

// Replaces the walls with one still body for each edge. Edges have to be level or upright, as only
// one coordinate is measured. Each wall is lengthened by half its thickness at both ends so that
// corners close without a gap: an edge of 600 gives a wall of 604 by 4.
void Mode145::refreshLine() {
    for (Node* wall : lineNodes)
        wall->remove();
    lineNodes.clear();
    for (int i = 0; i < static_cast<int>(board.corners.size()); ++i) {
        const Vec2 a = board.corners[i], b = board.cornerAfter(i);
        const bool horizontal = a.x != b.x;
        const float h = (horizontal ? std::abs(a.x - b.x) : std::abs(a.y - b.y)) / 2 + wallHalf;
        const Size size = horizontal ? Size{2 * h, 2 * wallHalf} : Size{2 * wallHalf, 2 * h};
        auto& wall = add<DrawNode>({.at = (a + b) / 2});
        wall.drawRect({-size.width / 2, -size.height / 2, size.width, size.height}, colors::white);
        setMasks(setPhysicsBody(wall, PhysicsBody::createBox(size, material)), wallMasks);
        lineNodes.push_back(&wall);
    }
}

void Mode145::drawPolygon() {
    std::vector<Vec2> triangles;
    PolygonTools::Process(board.outline(), triangles);
    colorHolder->clear();
    // Drawn white so that the node's own colour, which setColorIndex sets and fades, tints it. The
    // border in the same white covers the seams between the triangles.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3)
        colorHolder->drawPolygon({triangles[t], triangles[t + 1], triangles[t + 2]}, colors::white, 1, colors::white);
}

void Mode145::refreshBoard() {
    refreshPosData();
    refreshLine();
    drawPolygon();
}

// Touches

bool Mode145::isReady() const {
    // Stricter than the check in onTouchBegan: the cutter also has to be free of actions, since
    // the bot's swipe starts from the place where it rests.
    return cutter_ && !cutting && !placing && !levelTransition && !isOver && !touching &&
           !cutter_->hasAction(rotateTag) && cutter_->actionCount() == 0;
}

bool Mode145::onTouchBegan(const Touch& touch) {
    // Nothing moves the cutter from its drop to the end of its cut, nor between levels.
    if (cutting || placing || levelTransition || touching || isOver)
        return false;
    start();
    dragged = false;
    touching = true;
    touchStart = toLocal(touch.location);
    // A cutter 200 points away or more isn't picked up, but the touch is still taken and still
    // starts the run.
    grabbed = cutter_ && cutter_->position().distanceTo(touchStart) < grabReach;
    return true;
}

void Mode145::onTouchMoved(const Touch& touch) {
    if (!grabbed || !touching)
        return;
    const Vec2 at = toLocal(touch.location);
    // Once past 20 points the touch stays a drag, even if the finger comes back; a smaller wobble
    // still counts as a tap.
    if (at.distanceTo(touchStart) > dragLeast)
        dragged = true;
    else if (!dragged)
        return;
    if (tutorialHand) {
        tutorialHand->stopAllActions();
        tutorialHand->setVisible(false);
    }
    cutter_->stopAllActions();
    cutter_->setPosition(at + carried);
    cutter_->setOpacity(150);
    cutter_->setScale(cutterScale * 1.2f);
    rotateHint->setVisible(false);
    rotateLabel->setVisible(false);
    // Tested at the cutter, which rides 200 above the finger, and kept for onTouchEnded to decide
    // on the drop.
    insideBoard = board.isInPolygon(cutter_->position());
}

void Mode145::onTouchEnded(const Touch&) {
    if (!touching)
        return;
    touching = false;
    if (!grabbed)
        return;
    grabbed = false;
    if (!dragged) {
        if (!cutter_->getIsRota())
            return;
        cutter_->stopAction(rotateTag);
        const CutDirection next = Button145::turned(cutter_->getType());
        // The type changes at once and the turn merely shows it. Starting 90 degrees short of the
        // new angle and turning by 90 ends exactly on it, even when a quick second tap breaks off
        // the turn before.
        cutter_->setRotation(Button145::rotationOf(next) - 90);
        cutter_->setType(next);
        cutter_->run(act::rotateBy(0.2f, 90), rotateTag);
        return;
    }
    if (!insideBoard || ballOnCutter)
        return sendCutterHome();
    placeCutter();
}

void Mode145::sendCutterHome() {
    cutter_->stopAllActions();
    cutter_->run(act::spawn(act::moveTo(0.2f, rotateHint->position()), act::scaleTo(0.2f, cutterScale)));
    rotateHint->setVisible(rotatable);
    cutter_->setOpacity(255);
}

void Mode145::placeCutter() {
    // Holds off touches and cutter swaps until startCut clears it. The callback that does so is
    // one of the cutter's own actions, so stopping those in the meantime would leave the flag set.
    placing = true;
    cutter_->stopAllActions();
    cutter_->run(act::sequence(act::spawn(act::scaleTo(0.1f, cutterScale * 0.7f), act::fadeTo(0.1f, 255)),
                               act::scaleTo(0.1f, cutterScale * 0.8f), act::call([this](Node&) { startCut(); })));
    cutter_->run(act::after(0.6f, act::fadeOut(0.2f)));
    musicManager->playEffect("music/musicOther/scale/PUT.mp3");
}

// Puts a fresh cutter of random type at the home place and removes the old one. About half of them
// can be turned by a tap; forceRotatable makes sure of it, as for a bought cutter.
void Mode145::createButton(bool forceRotatable) {
    if (tutorialCount > 0)
        teaching();
    rotatable = forceRotatable || randomInt(1, 2) != 1;
    if (cutter_) {
        cutter_->stopAllActions();
        cutter_->remove();
    }
    const auto type = static_cast<CutDirection>(randomInt(1, 6));
    cutter_ =
        &add<Button145>({.at = rotateHint->position(), .z = cutterZ, .scale = cutterScale * 0.5f}, type, rotatable);
    cutter_->run(act::sequence(act::scaleTo(0.1f, cutterScale * 1.1f), act::scaleTo(0.05f, cutterScale * 0.9f),
                               act::scaleTo(0.05f, cutterScale)));
    setMasks(setPhysicsBody(*cutter_, PhysicsBody::createCircle(cutterBodyRadius, material)), cutterMasks)
        .setGravityEnable(false);
    rotateHint->setVisible(rotatable);
    rotateLabel->setVisible(rotatable);
    // The speed item outlasts a failed cut, so a new cutter may need the fast picture from the
    // start.
    if (speedActive)
        cutter_->setPicture(fastPicture);
}

void Mode145::teaching() {
    --tutorialCount;
    const Vec2 from = rotateHint->position() + Vec2{40, -40};
    // The hand appears large beside the cutter's home, shrinks as if pressing, and moves up
    // towards the board. It repeats until onTouchMoved stops it at the player's first drag.
    tutorialHand->run(
        act::forever(act::sequence(act::scaleTo(0, 1.5f), act::show(), act::place(from), act::scaleTo(0.2f, 1),
                                   act::moveBy(1, {100, 350}), act::delay(0.5f), act::hide())));
}

// Items

bool Mode145::pay(int& price, Button& item) {
    ModeBaseData& player = ModeBaseData::GetInstance();
    if (player.getCurCoinNum() <= price) {
        openDiamondShop(*this, shopZ);
        return false;
    }
    player.setCurCoinNum(player.getCurCoinNum() - price);
    price = std::min(price + priceStep, highestPrice);
    dynamic_cast<Label&>(*item.child("LABEL")).setNumber(price);
    return true;
}

void Mode145::buySpeed() {
    musicManager->playEffect("music/musicOther/USEDIAMOND.mp3");
    // pay stands last because it takes diamonds or opens the shop; the tests before it have to
    // rule out a useless purchase first.
    if (speedActive || cutting || levelTransition || !pay(speedPrice_, *speedButton))
        return;
    cutter_->setPicture(fastPicture);
    // Doubled here and halved in endSpeed. speedActive keeps the two in pairs, so the speed
    // returns to its former value.
    cutSpeed_ *= 2;
    showSpeedItem(true);
}

void Mode145::endSpeed() {
    showSpeedItem(false);
    cutSpeed_ *= 0.5f;
}

void Mode145::showSpeedItem(bool used) {
    speedActive = used;
    const char* picture = used ? speedUsedPicture : speedPicture;
    speedButton->setPicture(picture);
    speedButton->setPressedPicture(picture);
    for (const char* part : {"LABEL", "DIAMOND"})
        speedButton->child(part)->setVisible(!used);
}

void Mode145::buyCutter() {
    musicManager->playEffect("music/musicOther/USEDIAMOND.mp3");
    // A cutter on its way to the board is no longer the player's to swap.
    if (cutting || placing || levelTransition || !pay(cutterPrice_, *cutterButton))
        return;
    // Lets go of the old cutter, so that lifting a finger still on the screen neither turns nor
    // drops the new one.
    touching = grabbed = false;
    createButton(true);
}

// The cut

void Mode145::startCut() {
    placing = false;
    headsArrived = 0;
    cutPath = board.getCutPoint(cutter_->getType(), cutter_->position());
    // A spot that yields no cut costs no life; the cutter is simply replaced.
    if (!cutPath) {
        createButton(false);
        return;
    }
    nodeMoveToPoint(*cutHeadA, cutPath->a);
    nodeMoveToPoint(*cutHeadB, cutPath->b);
}

void Mode145::nodeMoveToPoint(Sprite& head, Vec2 to) {
    const Vec2 from = cutPath->origin;
    cutOriginMarker->setPosition(from);
    cutOriginMarker->setVisible(true);
    cutting = true;
    head.setPosition(from);
    head.setVisible(true);
    head.stopAllActions();
    // Both heads travel at the same speed, so the nearer end is reached first. headsArrived lets
    // cutProgress wait for the other.
    head.run(act::sequence(act::moveTo(from.distanceTo(to) / cutSpeed_, to), act::hide(),
                           act::call([this](Node&) { ++headsArrived; })));
}

bool Mode145::touchesLine(Vec2 head) const {
    return CutPath::meets(cutPath->origin, head, ball_->position(), hitReach);
}

// Runs after each world step while a cut grows. The ball is checked against both lines, from
// origin to head, before arrivals are counted, so a touch on the very step in which the last head
// arrives still loses the cut.
void Mode145::cutProgress() {
    constexpr Color lineColour{255, 255, 255, 77};
    for (const auto& [line, head] : {std::pair{cutLineA, cutHeadA}, std::pair{cutLineB, cutHeadB}}) {
        line->clear();
        line->drawLine(cutPath->origin, head->position(), lineColour, 6);
    }
    if (touchesLine(cutHeadA->position()) || touchesLine(cutHeadB->position()))
        return deleteLine();
    if (headsArrived < 2)
        return;
    // Has to come before endCut, because createButton there picks the new cutter's picture by
    // speedActive.
    if (speedActive)
        endSpeed();
    musicManager->playEffect(fmt::format("music/musicOther/scale/OK0{}.mp3", cutCombo));
    cutCombo = std::min(cutCombo + 1, topCombo);
    cutOriginMarker->setVisible(false);
    endCut();
    refreshScene();
}

void Mode145::endCut() {
    cutting = false;
    cutLineA->clear();
    cutLineB->clear();
    createButton(false);
}

void Mode145::refreshScene() {
    // split gets the ball's place at this moment along with the path, which endCut has left
    // untouched. The new area reaches the progress bar on the next step, as onStepped refreshes
    // the bar before it advances a cut.
    board = board.split(*cutPath, ball_->position());
    refreshBoard();
}

void Mode145::deleteLine() {
    add<ParticleSystem>({.at = ball_->position(), .z = 10}, "SlidingDown_tx.plist");
    cutCombo = 1;
    lives_ = std::max(lives_ - 1, 0);
    rushLifeItem(lives_);
    for (Sprite* marker : {cutHeadA, cutHeadB, cutOriginMarker}) {
        // Stopping the heads also drops their arrival callbacks, which could otherwise count
        // towards the next cut.
        marker->stopAllActions();
        marker->setVisible(false);
    }
    endCut();
    headsArrived = 0;
    if (lives_ == 0)
        gameOver();
}

bool Mode145::isBallAndCutter(PhysicsContact& contact) const {
    const Node* a = contact.nodeA();
    const Node* b = contact.nodeB();
    const bool hasBall = a == ball_ || b == ball_;
    return hasBall && (contact.bodyA().name() == "BUTTON" || contact.bodyB().name() == "BUTTON");
}

bool Mode145::onContactBegin(PhysicsContact& contact) {
    if (isOver)
        return true;
    if (ball_)
        physicsBody(*ball_)->resetForces();
    // Only the ball's touch counts: a wall beside the cutter leaves it free to be placed.
    if (isBallAndCutter(contact))
        ballOnCutter = true;
    return true;
}

void Mode145::onContactSeperate(PhysicsContact& contact) {
    if (isBallAndCutter(contact))
        ballOnCutter = false;
}

// Levels

void Mode145::update(float dt) {
    // The world stands still while the board moves between levels.
    isStepping = !levelTransition || isOver;
    if (!isStepping)
        moveBetweenLevels(dt);
}

void Mode145::onStepped() {
    // The state before refreshBarSp tells a move that has just begun from one under way: the step
    // that begins it only rebuilds the board, and later ones advance it.
    const bool wasMoving = levelTransition;
    refreshBarSp(1.0f / 60);
    if (levelTransition && !wasMoving)
        refreshBoard();
    else if (levelTransition)
        moveBetweenLevels(1.0f / 60);
    if (cutting)
        cutProgress();
}

// The bar grows by at most one full width a second towards the share of the goal reached. With a
// starting area of 360000 and a goal of 180000, losing 90000 aims at half the bar. Going past the
// full width starts the next level without waiting for the bar to catch up, and levelTransition
// keeps that from happening twice.
void Mode145::refreshBarSp(float dt) {
    barValue += dt * boardSize;
    float target = boardSize * (startArea_ - currentArea) / cutTarget_;
    if (target > boardSize) {
        target = boardSize;
        if (!levelTransition)
            refreshCenterPoint();
    }
    barValue = std::min(barValue, target);
    if (!levelTransition)
        barFill->setScale(barValue, 1);
}

void Mode145::refreshCenterPoint() {
    levelTransition = true;
    baseNode->clear();
    ++score;
    const Vec2 at = ball_->position();
    if (!newBestShown && best != 0 && best < score * 5)
        beyondBest(at, *this, at.x < winSize.width / 3);
    setColorIndex();
    // The same fit maps the corners and the ball, so the ball keeps its place within the board as
    // it grows.
    const CutBoard::Fit fit = board.fitTo(boardCentre, boardSize);
    movingFrom = movingTo = board;
    for (Vec2& corner : movingTo.corners)
        corner = fit(corner);
    ballFrom = at;
    ballTo = fit(at);
    ballVelocity = physicsBody(*ball_)->velocity();
    moveSeconds = 0;
    barFill->stopAllActions();
    barFill->run(act::scaleTo(0.3f, boardSize, 1));
    barFill->run(act::sequence(act::delay(1), act::scaleTo(0.6f, 1, 1), act::call([this](Node&) { showLevel(); })));
    // The wait of 1.5 seconds is longer than the one second of growing, so the board has its final
    // size when nextLevel measures it and gives the ball its velocity back.
    scheduleOnce(&Mode145::nextLevel, nextLevelAfter);
}

// Works from the two saved ends, not from the last frame's corners, so rounding doesn't build up,
// and the share, capped at 1, finishes on the fitted board. The corners have to keep their number
// and order throughout the move.
void Mode145::moveBetweenLevels(float dt) {
    moveSeconds = std::min(moveSeconds + dt, levelMoveSeconds);
    const float share = moveSeconds / levelMoveSeconds;
    for (std::size_t i = 0; i < board.corners.size(); ++i)
        board.corners[i] = lerp(movingFrom.corners[i], movingTo.corners[i], share);
    ball_->setPosition(lerp(ballFrom, ballTo, share));
    refreshBoard();
}

void Mode145::showLevel() {
    barFill->setColor(palettes[colorIndex].bar);
    musicManager->perfectScoreSound();
    levelLabel->setText((winSize.height == 1024 ? "Lv:" : "LEVEL:") + std::to_string(score));
    scoreLabel->setNumber(score * 5 - 5);
    levelLabel->run(act::sequence(act::scaleTo(0.1f, 1.3f), act::scaleTo(0.1f, 0.8f), act::scaleTo(0.1f, 1)));
}

void Mode145::nextLevel() {
    levelTransition = false;
    physicsBody(*ball_)->setVelocity(ballVelocity);
    barValue = 0;
    createBaseNode();
}

void Mode145::createBaseNode() {
    // One see-through shape: triangles drawn one by one would show their seams where their soft edges overlap.
    baseNode->clear();
    baseNode->drawPolygon(board.outline(), {255, 255, 255, 77});
    // The goal is a share of the area at this moment, so the board has to be at full size already.
    // The share rises by 0.02 a level up to 0.7: coming from 0.5, a board of 360000 asks for
    // 187200.
    startArea_ = board.area();
    goalFraction = std::min(goalFraction + goalStep, highestGoal);
    cutTarget_ = startArea_ * goalFraction;
}

void Mode145::setColorIndex() {
    int next = colorIndex;
    while (next == colorIndex)
        next = randomInt(0, static_cast<int>(palettes.size()) - 1);
    colorIndex = next;
    const Palette& palette = palettes[colorIndex];
    // The first colour is set at once. Later ones wait a second, while the board grows, and then
    // fade in.
    if (firstColor) {
        colorHolder->setColor(palette.board);
        firstColor = false;
    } else {
        colorHolder->run(act::sequence(act::delay(1), act::tintTo(0.5f, palette.board)));
    }
    bottomImage->setColor(palette.bottom);
    backdrop->setColor(palette.background);
}

void Mode145::rushLifeItem(int count) {
    for (int i = 0; i < startingLives; ++i) {
        if (!lifeIcons[i]) {
            lifeIcons[i] = &add<Sprite>({.anchor = {1, 1}, .z = 3, .scale = 0.8f}, "ui/gameOverScene/favorites_on.png");
            // A step of 0.6 of the picture's width would lay the hearts over each other.
            lifeIcons[i]->setPosition({winSize.width - 10 - i * lifeIcons[i]->width() * 0.85f, winSize.height - 20});
        }
        // The hearts are laid out from right to left, so a count of 1 leaves the rightmost one
        // lit.
        lifeIcons[i]->setColor(i >= count ? lostLife : lifeColour);
    }
}

// The end

void Mode145::onGameOver() {
    ball_->setVisible(false);
}

Node* Mode145::restore() {
    // deleteLine has already cleared the lines and set out a new cutter, so what a continue has to
    // bring back is a life and the ball.
    lives_ = 1;
    rushLifeItem(lives_);
    ball_->setVisible(true);
    return ball_;
}

void Mode145::GameOver() {
    finalLevel = score;
    // The base class is to see points, not the level, so level 4 becomes 15 before the call.
    score = 5 * finalLevel - 5;
    PhysicsBoard::GameOver();
}

// The bot

std::optional<Mode145::Plan> Mode145::judge(const std::vector<Vec2>& path, Vec2 at, CutDirection type,
                                            bool wantsHit) const {
    const std::optional<CutPath> cut = board.getCutPoint(type, at);
    if (!cut)
        return {};
    // Widened by 14 so that near misses are turned down as well, or narrowed by 4 when a hit is
    // wanted, so that small errors in the forecast spoil neither.
    const float reach = hitReach + (wantsHit ? -4 : botMargin);
    const auto meets = [&](Vec2 end, Vec2 ball, float length) {
        const Vec2 head = at + (end - at).normalized() * std::min(length, at.distanceTo(end));
        return CutPath::meets(at, head, ball, reach, wantsHit ? 0 : botMargin);
    };
    const float longest = std::max(at.distanceTo(cut->a), at.distanceTo(cut->b));
    Vec2 ballAtEnd = path.back();
    for (std::size_t frame = 0; frame < path.size(); ++frame) {
        // How far each line has grown at this frame, negative while the cutter is still being
        // placed. At 300 points a second, frame 30 gives (0.5 - 0.27) × 300 = 69 points.
        const float length = (frame / 60.0f - botPlacingSeconds) * cutSpeed_;
        if (length < 0)
            continue;
        if (meets(cut->a, path[frame], length) || meets(cut->b, path[frame], length))
            return wantsHit ? std::optional<Plan>(Plan{at, type, 0}) : std::nullopt;
        // Both lines are complete by now, so the ball's place at this frame is the one to split
        // the board with. If the path ends sooner, its last place is used.
        if (length > longest + botMargin) {
            ballAtEnd = path[frame];
            break;
        }
    }
    if (wantsHit)
        return {};
    return Plan{at, type, currentArea - board.split(*cut, ballAtEnd).area()};
}

std::optional<Mode145::Plan> Mode145::bestPlan(bool wantsHit) const {
    // Follows the ball for as long as a cut across the whole board would take: the placing, two
    // half boards at the present speed and a little over.
    const std::vector<Vec2> path =
        board.ballPath(ball_->position(), physicsBody(*ball_)->velocity(),
                       botPlacingSeconds + 2 * halfBoard / cutSpeed_ + 0.2f, ballRadius, wallHalf);
    std::vector<CutDirection> types{cutter_->getType()};
    if (rotatable)
        for (CutDirection type = Button145::turned(types[0]); type != types[0]; type = Button145::turned(type))
            types.push_back(type);
    std::optional<Plan> best;
    const Vec2 low = boardCentre - Vec2{halfBoard, halfBoard} * 1.1f;
    // Tries 17 by 17 spots, 40 points apart, over a square a tenth larger than the full board.
    // Spots outside the polygon are skipped, and so are those within 60 points of the ball, where
    // the cutter might touch it and be sent home. The largest area removed wins, but the first hit
    // found is enough when a hit is wanted.
    for (float x = low.x; x < low.x + 2.2f * halfBoard; x += botGrid)
        for (float y = low.y; y < low.y + 2.2f * halfBoard; y += botGrid) {
            const Vec2 at{std::round(x), std::round(y)};
            if (!board.isInPolygon(at) || at.distanceTo(ball_->position()) < 3 * ballRadius)
                continue;
            for (const CutDirection type : types) {
                const std::optional<Plan> plan = judge(path, at, type, wantsHit);
                if (plan && (!best || plan->removed > best->removed))
                    best = plan;
                if (best && wantsHit)
                    return best;
            }
        }
    return best;
}

// A cutter of another type gets one tap, which is one quarter turn; the next call plans again from
// the ball's new place. With the right type the finger is aimed 200 below the spot, as the cutter
// rides that far above it: a spot at height 643 needs the finger at 443.
Move Mode145::moveFor(const Plan& plan) const {
    const Vec2 home = toWorld(cutter_->position());
    if (plan.type != cutter_->getType())
        return {.points = {home}};
    return {.points = {home}, .swipe = toWorld(plan.at - carried) - home};
}

Move Mode145::moveOnBoard() const {
    if (!isTouchEnabled() || !isReady())
        return {};
    const std::optional<Plan> plan = bestPlan(false);
    return plan ? moveFor(*plan) : Move{};
}

Move Mode145::failingMove() const {
    if (!isReady())
        return {};
    const std::optional<Plan> plan = bestPlan(true);
    return plan ? moveFor(*plan) : Move{};
}

} // namespace nivaro
