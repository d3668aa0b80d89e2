/*
 * Runs a timed tapping game in which objects come out of nine holes, wait and sink back. A timer
 * calls mouseTurnUp to fill free holes, the frame update sinks objects whose show time is over,
 * and a touch goes through onTouchesBegan to strike, which scores, changes the time and clears the
 * hole. These paths meet in `mice`, the objects still in play, and in the `occupied` flag of the
 * holes, so whatever takes an object away has to update both. Spawning begins with the board, but
 * the time stands still until the first hit.
 */
#include "game/modes/action/strike/StrikeMouseGame.h"

#include "engine/action/Actions.h"
#include "engine/animation/AnimatedLayout.h"
#include "engine/animation/Armature.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/draw/Progress.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/BackButton.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/framework/ModeFactory.h"
#include "game/shell/Fonts.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace nivaro {

using whack::Hole;
using whack::Mouse;

namespace {

constexpr const char* sounds = "music/musicOther/WSJ/";
constexpr float fullTime = 60;
// Cap on the time after a clock is hit: with 57 seconds left, 57 + 5 is cut to 59.
constexpr float maxTime = 59;
constexpr float spawnSeconds = 1.5f;
constexpr float hitRadius = 80;
constexpr float hitHeight = 57;
constexpr float aboveHole = 40;
constexpr int holeCount = 9;
constexpr int effectZ = 12;
/// Games alive that have registered the effects.
int gamesWithEffects = 0;

struct HolePlace {
    Vec2 phone;
    Vec2 tablet;
    int variant;
    bool mirrored;
};

// The index in this table is also the index in `holes` and the number an object keeps as its
// mousePos, so the order ties the three together.
constexpr std::array<HolePlace, holeCount> holePlaces{{
    {{144, 680}, {160, 595}, 1, false},
    {{300, 602}, {375, 524}, 2, false},
    {{484, 694}, {568, 602}, 1, true},
    {{128, 503}, {155, 409}, 2, true},
    {{319, 434}, {383, 341}, 1, false},
    {{535, 526}, {598, 442}, 2, true},
    {{134, 310}, {169, 216}, 1, true},
    {{327, 226}, {370, 155}, 2, true},
    {{549, 376}, {616, 263}, 2, false},
}};

// playOnce and createShield ask for these by the bare file name, without folder and extension, so
// the files must be in the armature cache first.
constexpr std::array<const char*, 8> effects{
    "image/Whack/dadishu_naozhong/dadishu_naozhong.ExportJson", "image/Whack/dadishu_xigua/dadishu_xigua.ExportJson",
    "image/Whack/dadishu_zhadan/dadishu_zhadan.ExportJson",     "image/Whack/dadishu_zhujue/dadishu_zhujue.ExportJson",
    "image/Whack/dadishu_paopao/dadishu_paopao.ExportJson",     "image/Whack/dadishu_dianji/dadishu_dianji.ExportJson",
    "image/Whack/dadishu_siwang/dadishu_siwang.ExportJson",     "image/Whack/dayu_zhadan.ExportJson",
};

std::string sound(const char* name) {
    return std::string(sounds) + name;
}

/// An effect that plays its first movement once and goes.
Armature& playOnce(Node& parent, const char* name, Vec2 at, int z) {
    auto& effect = parent.add<Armature>({.at = at, .z = z}, name);
    effect.play(0, Looping::Once);
    effect.removeOnComplete();
    // Meant for setting up at once, such as a tint: the node removes itself when the movement
    // ends, so the reference must not be kept.
    return effect;
}

} // namespace

// A hole

Hole::Hole(int variant, bool mirrored) {
    body = &add<AnimatedLayout>({}, fmt::format("action/wanshengjie/dongkou0{}.csb", variant));
    if (mirrored)
        body->setScale(-1, 1);
}

void Hole::puff() {
    body->play("1", Looping::Once);
}

// An object

Mouse::Mouse(E_MouseType type) {
    addActionBody(type);
    mouseType = type;
}

void Mouse::addActionBody(E_MouseType type) {
    const char* file = type == clock  ? "action/wanshengjie/shijian.csb"
                       : type == bomb ? "action/wanshengjie/zhadan.csb"
                                      : "action/wanshengjie/nanguachusheng.csb";
    body = &add<AnimatedLayout>({}, file);
    body->play("1", Looping::Once);
}

// Drives the life of an object: appearing leads to waiting by itself, waiting lasts until someone
// asks for sinking, and the end of sinking is reported through `onSunk`. The hit state falls back
// to waiting.
void Mouse::setMouseAction(E_MouseState next) {
    state = next;
    switch (next) {
    case appearing:
        body->play("1", Looping::Once);
        body->setOnComplete([this] { setMouseAction(waiting); });
        break;
    case waiting:
        // Drops the handler of the clip before, which has done its work by leading here; the
        // waiting clip loops.
        body->setOnComplete({});
        body->play("2", Looping::Forever);
        if (shield)
            shield->play(1, Looping::Forever);
        break;
    case sinking:
        body->play("3", Looping::Once);
        body->setOnComplete([this] {
            if (onSunk)
                onSunk();
        });
        // The bubble is a sibling, not a child, so it has to be sent off separately. It removes
        // itself after its clip, and the pointer is cleared now so that hasShield and deleteShield
        // no longer see it.
        if (shield) {
            shield->play(3, Looping::Once);
            shield->removeOnComplete();
            shield = nullptr;
        }
        break;
    case hit:
        body->play("4", Looping::Once);
        body->setOnComplete([this] { setMouseAction(waiting); });
        break;
    }
}

void Mouse::updateData(float dt) {
    showTime = std::max(0.0f, showTime - dt);
}

void Mouse::createShield() {
    // Copies position and z as they are now, so the object must already have its parent, place and
    // z.
    shield = &parent()->add<Armature>({.at = position(), .z = z() + 2}, "dadishu_paopao");
    shield->play(0, Looping::Once);
    kickTimes = 2;
}

void Mouse::deleteShield() {
    if (!shield)
        return;
    // The upper edge of the bubble, taken through world coordinates into the parent's space. It
    // must be worked out before the bubble is removed.
    const Vec2 top = parent()->toLocal(shield->toWorld({0, shield->height() / 2}));
    auto& burst = playOnce(*parent(), "dadishu_siwang", top, effectZ);
    burst.setColor({144, 255, 173});
    shield->remove();
    shield = nullptr;
}

// Building

std::unique_ptr<Scene> StrikeMouseGame::createScene(int gameID, int modeID) {
    return ModeBase::scene(makeMode<StrikeMouseGame>, gameID, modeID);
}

// `loadedEffects` is tested first, so a game destroyed before its board was built does not lower a
// count it never raised.
StrikeMouseGame::~StrikeMouseGame() {
    // A replay builds the next game before this one goes: the last one out takes the effects with it.
    if (loadedEffects && --gamesWithEffects == 0)
        for (const char* file : effects)
            armatureCache().remove(file);
}

void StrikeMouseGame::onAgainGame() {
    restart();
}

// The order matters: infoData empties the lists before infoBg fills `holes`, and the holes and the
// time bar must exist before spawning and the frame update are scheduled.
void StrikeMouseGame::buildBoard() {
    infoData();
    loadEffect();
    infoBg();
    scoreLabel->setTextColor(colors::white);
    scoreLabel->setOpacity(153);
    scoreLabel->setY(winSize.height - 150);
    scoreLabel->setScale(1.3f);
    // Takes the place and z of the score label, so it comes after that label has been moved.
    // strike writes the score to both.
    pointsLabel = &add<BitmapLabel>({.at = scoreLabel->position(), .z = scoreLabel->z()}, "0", "ui/WSJ/WSJ_shuzi.fnt");
    hideScore();
    addTimeBar();
    add<BackButton>({.at = {20, scoreBg->y()}, .anchor = {0, 0.5f}, .z = 9, .opacity = 204},
                    BackButton::Ask{.onPress = true, .onYes = [] { BackButton::leaveTo(Screen::halloweenMenu); }},
                    "image/ConnectGame/fanhui.png");
    addFingerHint();
    for (const char* name : {"Whack_Shield.mp3", "Whack_pumpkin.mp3", "Whack_clock.mp3", "Earth_bomb.mp3"})
        audio().preloadEffect(sound(name));
    setTouchMode(TouchMode::AllAtOnce);
    // Spawning runs from the start, while timeLeft stays at 60 until the first hit, so a waiting
    // player sees the opening mix of objects.
    schedule(&StrikeMouseGame::mouseTurnUp, spawnSeconds);
    scheduleUpdate();
    playSongOnTimer(true);
}

void StrikeMouseGame::infoData() {
    mice.clear();
    holes.clear();
    relivesLeft = 0;
    gameEnded = continued = clockRunning = false;
    score = 0;
    spawnCount = 0;
    timeLeft = fullTime;
}

// Raises the shared count once for this game; the destructor lowers it once, and a second call
// here would keep the effects in the cache for good.
void StrikeMouseGame::loadEffect() {
    for (const char* file : effects)
        armatureCache().add(file);
    loadedEffects = true;
    ++gamesWithEffects;
}

void StrikeMouseGame::infoBg() {
    // Only a width of exactly 640 takes the phone pictures and places; any other width gets the
    // tablet ones.
    const bool phone = winSize.width == 640;
    const char* size = phone ? "iph5" : "ipad";
    add<Sprite>({.at = winSize.centre()}, fmt::format("image/Whack/dadishu_3_{}.png", size));
    for (const HolePlace& place : holePlaces)
        holes.push_back(&add<Hole>({.at = phone ? place.phone : place.tablet}, place.variant, place.mirrored));
    add<Sprite>({.anchor = {0, 0}, .z = 2}, fmt::format("image/Whack/dadishu_4_{}.png", size));
}

void StrikeMouseGame::addTimeBar() {
    auto& frame = add<Sprite>({.at = {winSize.width / 2, winSize.height - 50}, .z = 9, .opacity = 153},
                              "image/Whack/dadishu_7.png");
    timeBar = &frame.add<BarProgress>({.at = frame.size().centre()}, "image/Whack/dadishu_6.png");
    // Pinned at its left edge and changing only in width, the bar drains from right to left.
    timeBar->setMidpoint({0, 0.5f});
    timeBar->setChangeRate({1, 0});
    timeBar->setPercentage(100);
    frame.add<Sprite>({.at = frame.size().centre(), .z = 9}, "image/Whack/dadishu_8.png");
}

void StrikeMouseGame::addFingerHint() {
    // Qualified, because the member function of the same name hides the free one.
    helpFinger = &nivaro::addFingerHint(
        *this, {.at = winSize.at({0.5f, 0.78f}), .z = 9},
        {{{"Hit the pumpkins", 28}, {"点击南瓜", 30}, {0, 20}}, {{"Avoid the TNT", 27}, {"规避炸弹", 30}, {0, -20}}},
        fonts::title());
}

// Spawning

Mouse::E_MouseType StrikeMouseGame::typeFor(float secondsLeft, int roll, int chosen) {
    // No bombs while 40 seconds or more are left, and a clock only on a roll of 1, one in twenty,
    // from the eleventh object on.
    if (secondsLeft >= 40)
        return roll == 1 && chosen > 10 ? Mouse::clock : Mouse::pumpkin;
    // Of twenty rolls, 15 give a pumpkin, 2 a clock and 3 a bomb.
    if (secondsLeft >= 20)
        return roll <= 15 ? Mouse::pumpkin : roll <= 17 ? Mouse::clock : Mouse::bomb;
    // In the last stretch 17 rolls give a pumpkin, 2 a clock and only a 20 a bomb.
    return roll <= 17 ? Mouse::pumpkin : roll <= 19 ? Mouse::clock : Mouse::bomb;
}

Mouse::E_MouseType StrikeMouseGame::getNextMouseType() {
    // Counted before the choice, so the current object is included: the eleventh passes 11, the
    // first value above 10.
    ++spawnCount;
    return typeFor(timeLeft, randomInt(1, 20), spawnCount);
}

void StrikeMouseGame::mouseTurnUp() {
    // These are tries, not objects: one that lands on an occupied hole is lost, so fewer may come
    // up, and the more holes are full, the more tries fail.
    const int attempts = timeLeft > 45   ? randomInt(2, 3)
                         : timeLeft > 30 ? randomInt(3, 4)
                         : timeLeft > 15 ? randomInt(4, 5)
                                         : randomInt(5, 7);
    // Shrinks with the time, from 1 second at 60 left to 0.5 at 10. With a spread of 0.5 at 60
    // left, a clock shows for 1.5 seconds and the others for 2.5.
    const float base = timeLeft / 100 + 0.4f;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const int index = randomInt(0, holeCount - 1);
        Hole& hole = *holes[index];
        if (hole.occupied)
            continue;
        hole.puff();
        Mouse& mouse = createMouse(getNextMouseType());
        mouse.setPosition(hole.position() + Vec2{0, aboveHole});
        mouse.setZ(hole.z());
        const float spread = randomReal();
        mouse.setShowTime(mouse.getMouseType() == Mouse::clock ? base + spread : base + 3 * spread);
        mouse.setMouseAction(Mouse::appearing);
        mouse.setMousePos(index);
        mice.push_back(&mouse);
        hole.occupied = true;
        // One pumpkin in six gets a bubble, created after the position and z are set because it
        // copies them. The name outlives the bubble and tells strike later to give 4 points
        // instead of 1.
        if (mouse.getMouseType() == Mouse::pumpkin && randomInt(1, 6) == 1) {
            mouse.createShield();
            mouse.setName("shield");
        }
    }
}

Mouse& StrikeMouseGame::createMouse(Mouse::E_MouseType type) {
    return add<Mouse>({}, type);
}

// The frame and the clock

void StrikeMouseGame::update(float dt) {
    // Walks a copy, so that a callback erasing from `mice` cannot upset the loop.
    for (Mouse* mouse : std::vector(mice)) {
        mouse->updateData(dt);
        // Show time runs from the spawn, but an object still coming out is left to finish first.
        // One already sinking is passed over too, so sinking starts once.
        if (mouse->getShowTime() > 0 || mouse->getState() != Mouse::waiting)
            continue;
        Hole& hole = *holes[mouse->getMousePos()];
        hole.run(act::sequence(act::delay(0.3f), [&hole] { hole.puff(); }));
        mouse->onSunk = [this, mouse] {
            // The hole is freed only when the sinking clip has ended, so nothing new comes out
            // while the old object is on its way down.
            setHoleEmpty(mouse->getMousePos());
            std::erase(mice, mouse);
            mouse->onSunk = nullptr;
            mouse->run(act::removeSelf());
        };
        mouse->setMouseAction(Mouse::sinking);
    }
    if (clockRunning)
        refreshTime(dt);
}

void StrikeMouseGame::refreshTime(float dt) {
    if (!gameEnded) {
        timeLeft -= dt;
        // Cut to 0 before the end, so the bar below is drawn empty rather than with a negative
        // value.
        if (timeLeft <= 0) {
            timeLeft = 0;
            gameOver();
        }
    }
    timeBar->setPercentage(timeLeft * 100 / fullTime);
}

void StrikeMouseGame::refreshProgress() {
    if (!gameEnded)
        timeBar->setPercentage(timeLeft * 100 / fullTime);
}

void StrikeMouseGame::setHoleEmpty(int hole) {
    holes[hole]->occupied = false;
}

// Hits

Vec2 StrikeMouseGame::hitPoint(const Mouse& mouse) {
    // An object stands 40 above its hole, so the point lies 97 above the hole: for the first phone
    // hole at (144, 680) it is (144, 777).
    return mouse.position() + Vec2{0, hitHeight};
}

void StrikeMouseGame::onTouchesBegan(const Touches& touches) {
    if (gameEnded)
        return;
    helpFinger->setVisible(false);
    for (const Touch& touch : touches) {
        const Vec2 at = toLocal(touch.location);
        playOnce(*this, "dadishu_dianji", at, 10);
        // Takes the first match in spawn order, not the nearest. Objects still coming out can be
        // hit; sinking ones cannot.
        const auto target = std::ranges::find_if(mice, [&](const Mouse* mouse) {
            return mouse->getState() != Mouse::sinking && hitPoint(*mouse).distanceTo(at) < hitRadius;
        });
        if (target == mice.end())
            continue;
        // Any hit starts the clock, even one on a bomb or a bubble; a tap that hits nothing does
        // not.
        if (!clockRunning) {
            clockRunning = true;
            start();
        }
        // After a bubble bursts the rest of the event is dropped, so a second finger landing with
        // the first cannot also take the pumpkin inside.
        if (!strike(**target))
            return;
    }
}

bool StrikeMouseGame::strike(Mouse& mouse) {
    const Vec2 at = mouse.position();
    const Vec2 gainAt = at + Vec2{0, 130};
    const Vec2 burstAt = at + Vec2{0, aboveHole};
    switch (mouse.getMouseType()) {
    case Mouse::pumpkin:
        // Only the bubble goes: the pumpkin stays in `mice` and its hole stays occupied, waiting
        // for the tap that scores.
        if (mouse.hasShield()) {
            musicManager->playEffect(sound("Whack_Shield.mp3"));
            mouse.deleteShield();
            return false;
        }
        musicManager->playEffect(sound("Whack_pumpkin.mp3"));
        score += mouse.name() == "shield" ? 4 : 1;
        showGain(mouse.name() == "shield" ? "image/Whack/jiasi.png" : "image/Whack/jiayi.png", gainAt, 1.5f);
        scoreLabel->setNumber(score);
        pointsLabel->setNumber(score);
        setEffect(Mouse::pumpkin, burstAt);
        break;
    case Mouse::clock:
        musicManager->playEffect(sound("Whack_clock.mp3"));
        timeLeft = std::min(timeLeft + 5, maxTime);
        showGain("image/Whack/shijianjiawu.png", gainAt, 2);
        setEffect(Mouse::clock, burstAt);
        break;
    case Mouse::bomb:
        musicManager->playEffect(sound("Earth_bomb.mp3"));
        // The floor of 1 keeps a bomb from ending the game by itself: with 3 seconds left, 3 - 5
        // becomes 1.
        timeLeft = std::max(timeLeft - 5, 1.0f);
        showGain("image/Whack/jianwu.png", gainAt, 2);
        playOnce(*this, "dayu_zhadan", burstAt, effectZ);
        CameraShockBig(5);
        break;
    }
    // A struck object skips the sinking clip, so the hole is freed here, and the object leaves
    // `mice` before it is removed, lest the list keep a pointer to it.
    Hole& hole = *holes[mouse.getMousePos()];
    hole.occupied = false;
    hole.puff();
    std::erase(mice, &mouse);
    mouse.remove();
    return true;
}

void StrikeMouseGame::showGain(const char* picture, Vec2 at, float scale) {
    // Hops 50 up and down on the spot, stays for 0.4 seconds and goes.
    auto& gain = add<Sprite>({.at = at, .z = 10, .scale = scale}, picture);
    gain.run(act::sequence(act::jumpBy(0.2f, {0, 0}, 50, 1), act::delay(0.4f), act::removeSelf()));
}

void StrikeMouseGame::setEffect(Mouse::E_MouseType type, Vec2 at) {
    // Indexed by the value of the type, so a pumpkin takes the second entry and a clock the third.
    static constexpr std::array<Color, 6> tints{Color{0, 0, 0},  {241, 153, 3},  {135, 255, 245},
                                                {135, 255, 245}, {125, 203, 24}, {144, 255, 173}};
    const auto index = static_cast<std::size_t>(type);
    playOnce(*this, "dadishu_siwang", at, effectZ).setColor(index < tints.size() ? tints[index] : tints[0]);
}

// The end

void StrikeMouseGame::gameOver() {
    // Set first, so touches are ignored from here on and refreshTime cannot end the game twice.
    gameEnded = true;
    unschedule(&StrikeMouseGame::mouseTurnUp);
    unscheduleUpdate();
    playSongOnTimer(false);
    CameraShockBig(2.5f);
    lose(Loss::crash, 0.5f);
}

Node* StrikeMouseGame::prepareResume() {
    // The continue screen is never offered, for the game has none; were it taken, the clock would start at 20.
    if (continued)
        return nullptr;
    // clockRunning needs no reset: the game ends only from refreshTime, which runs with the clock
    // going, so the countdown carries on at once.
    gameEnded = false;
    timeLeft = 20;
    schedule(&StrikeMouseGame::mouseTurnUp, spawnSeconds);
    scheduleUpdate();
    continued = true;
    musicManager->reliveSound(4);
    run(act::sequence(act::delay(0.5f), [this] { playSongOnTimer(true); }));
    return nullptr;
}

// Offers the first waiting object that is not a bomb, in world coordinates. A pumpkin in a bubble
// counts as well and is offered again once the bubble has burst.
Move StrikeMouseGame::moveOnBoard() const {
    if (gameEnded || !isTouchEnabled())
        return {};
    for (const Mouse* mouse : mice)
        if (mouse->getMouseType() != Mouse::bomb && mouse->getState() == Mouse::waiting)
            return {.points = {toWorld(hitPoint(*mouse))}};
    return {};
}

} // namespace nivaro
