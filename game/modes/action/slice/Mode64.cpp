/*
 * Runs a fruit-slicing game: objects are thrown up from both sides and a sliding finger cuts them
 * into halves. buildBoard() ends in modeStart(), which sets the timers going, and gameStart() then
 * begins the throws and the clock. From there frameStep() drives the game, moving what flies,
 * settling combos and testing lives and time, while touches reach cut(), which scores and swaps a
 * fruit for its halves. The lists fruits and splits hold plain pointers to nodes of the scene, so
 * an object has to leave its list as it is removed. GameOver() and overSceneShow() close the game.
 */
#include "game/modes/action/slice/Mode64.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/MotionStreak.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Language.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"
#include "game/audio/MusicManager.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/action/boards/BackButton.h"
#include "game/modes/action/boards/BackDialog.h"
#include "game/modes/action/slice/Mode64Look.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/ScorePop.h"

#include <algorithm>
#include <fmt/format.h>

namespace nivaro {

using namespace slice;
using namespace slice::look;

namespace {

/// Seconds between regular throws from each side.
constexpr float throwInterval = 1.5f;
/// The shade behind the back question.
constexpr int backShadeTag = 1011;
/// Below the window, where every throw waits.
constexpr float launchY = -80;
// Thrown at 1200 against a gravity of 1200, an object climbs for one second and rises 600 points,
// so from y = -80 it tops out near 520 before createBox() applies its random factor.
constexpr float throwSpeed = 1200;
constexpr float gravity = -1200;
constexpr int flightZ = 2;
constexpr const char* plateClock = "image/universal/numBgs.png";

// A macro rather than a constant, because adjacent string literals are joined at compile time and
// the table needs whole paths.
#define FRUITS "image/FruitsCutRes/"
// Each row gives a kind's number, the base of its picture names and the base of its particle file.
// createBox() appends "1.png" for the whole object, and boxSplit() appends 2 and 3 for the halves.
// A kind without a row cannot be thrown: createBox() answers null for it.
constexpr std::array classicKinds{
    Kind{5, FRUITS "Fruits_banana", FRUITS "boluoParticle"},
    Kind{6, FRUITS "Fruits_BingBanana", FRUITS "xiangjiaoBParticle"},
    Kind{14, FRUITS "Fruits_zizhadan", ""},
    Kind{15, FRUITS "Fruits_zhadan", ""},
    Kind{31, FRUITS "Fruits_boluo", FRUITS "boluoParticle"},
    Kind{32, FRUITS "Fruits_caomei", FRUITS "caomeiParticle"},
    Kind{33, FRUITS "Fruits_ningmeng", FRUITS "ningmengParticle"},
    Kind{34, FRUITS "Fruits_xigua", FRUITS "xiguaParticle"},
    Kind{35, FRUITS "Fruits_mihoutao", FRUITS "mihoutaoParticle"},
    Kind{36, FRUITS "Fruits_yezi", FRUITS "yeziParticle"},
    Kind{37, FRUITS "Fruits_apple", FRUITS "pingguoParticle"},
    Kind{38, FRUITS "Fruits_banana_S", FRUITS "xiangjiaoParticle"},
    Kind{39, FRUITS "Fruits_MangGuo", FRUITS "mangguoParticle"},
};
#undef FRUITS

/// -1 or 1.
int anySign() {
    return randomInt(0, 1) == 0 ? -1 : 1;
}

} // namespace

// The flying objects

Box64::Box64(std::string_view picture) : Sprite(picture), launchDelay(static_cast<float>(rand31() % 100) / 100) {}

// Counts the delay down and moves nothing until it has run out. The delay then doubles as a flag
// for the throw sound, and it goes on shrinking while the object flies.
void Box64::step(float seconds) {
    launchDelay -= seconds;
    if (launchDelay > 0)
        return;
    // Setting -101 puts the delay below this window for good, so the sound is played once for each
    // object.
    if (launchDelay > -100 && launchDelay < 0) {
        MusicManager::getInstance().playEffect(sound::throwFruit);
        launchDelay = -101;
    }
    angle += seconds * spinSpeed;
    setRotation(angle);
    // Velocity changes before position, so the new speed already counts for this frame.
    // BoxSplit::step() keeps the same order.
    velocity += acceleration * seconds;
    shift(velocity * seconds);
}

// Flies like Box64::step() but without a delay. spinDirection is 1 or -1 and turns the two halves
// of one fruit opposite ways; left at 0 the half would not spin.
void BoxSplit::step(float seconds) {
    angle += seconds * spinSpeed * static_cast<float>(spinDirection);
    setRotation(angle);
    velocity += acceleration * seconds;
    shift(velocity * seconds);
}

const Skin& slice::classicSkin() {
    // Static because the mode keeps a reference to its skin, not a copy, so the skin has to
    // outlive the game.
    static const Skin skin{.scoreBoard = "com.quillmere.NV4_Mode64_",
                           .kinds = classicKinds,
                           .lastFruit = lastFruitKind,
                           .leftScaleLow = 70,
                           .leftScaleHigh = 100,
                           .scoreColor = {248, 243, 231},
                           .rightFusesTwice = true,
                           .othersPlayAsFirst = false};
    return skin;
}

Mode64::Mode64() : Mode64(classicSkin()) {}

// The caller's skin is held by reference and must live at least as long as this mode; a temporary
// would leave it dangling.
Mode64::Mode64(const Skin& skin) : skin(skin) {}

// Valid once buildClock() has made the label; before that timerLabel is null.
const std::string& Mode64::timerText() const {
    return timerLabel->text();
}

// Set-up

void Mode64::initBaseModeStruct() {
    const bool isListed = modeID >= 1 && modeID <= 3;
    // Picks the rules for a mode number outside 1 to 3. With othersPlayAsFirst set, mode 5 plays
    // as 1; without it, 5 is clamped to 3. The score board below uses the clamped number either
    // way, so mode 5 reports to board 3 even when it plays as 1.
    playedAs = isListed || !skin.othersPlayAsFirst ? std::clamp(modeID, 1, 3) : 1;
    rules = &subModeOf(playedAs);
    scoreBoardId = numbered(skin.scoreBoard, std::clamp(modeID, 1, 3));
    tally.hasLives = rules->hasLives;
}

void Mode64::buildBoard() {
    for (const char* effect : sound::all)
        audio().preloadEffect(effect);
    for (const char* name : {"Fruits_shiliuZhi", "Fruits_DaoGuang", "pix1", "box64", "Fruits_BingDong", "Fruits_freeze",
                             "Fruits_xiaoDaoGuang", "Fruits_shiliu_guang2"})
        ModeBaseData::GetInstance().addPicInModesToVector(name, false);
    frenzySecond = getRandomNumber(35, 40);
    const int frozenCount = randomInt(1, 3);
    // Takes the first frozenCount ranges in order, so the seconds come out ascending. A count of 2
    // gives one second drawn from 5 to 10 and one from 15 to 25.
    for (const auto& [low, high] : {std::pair{5, 10}, {15, 25}, {30, 45}})
        if (std::ssize(frozenSeconds) < frozenCount)
            frozenSeconds.push_back(randomInt(low, high));

    add<ColorLayer>({.z = -2}, colors::white, winSize);
    showHint("helpFinger_basic.png", winSize.centre());
    hintLabel = &addTitleText(*helpFinger, {.at = helpFinger->size().centre(), .tag = 101}, {"Just Cut The Fruit", 38},
                              {"尽情切水果吧", 38});
    // The hint is a child of the finger, so with cascading on it fades together with it when
    // gameStart() runs the fade.
    helpFinger->setCascadeOpacity(true);
    buildHitsNode();
    buildClock();
    frost = &add<Sprite>({.at = winSize.centre(), .z = 10, .visible = false}, picture("Fruits_BingDong"));
    freezeLabel = &add<Sprite>({.at = {winSize.width / 2, winSize.height * 0.8f + 20}, .z = 10, .visible = false},
                               word("Fruits_freeze"));

    scorePicturePosition = winSize.centre();
    if (rules->hasLives)
        rushLifeItem(Tally::fullLives);
    knifeTrail =
        &add<MotionStreak>({.z = 13, .visible = false}, 0.2f, 3, 30, colors::white, picture("Fruits_DaoGuang"));
    // Starts fully transparent and is stretched to four times the window each way. The max with 1
    // keeps a picture of zero size from causing a division by zero.
    whiteFlash = &add<Sprite>({.at = winSize.centre(), .z = 20, .opacity = 0}, "image/universal/pix1.png");
    whiteFlash->setScale(4 * winSize.width / std::max(whiteFlash->width(), 1.0f),
                         4 * winSize.height / std::max(whiteFlash->height(), 1.0f));
    buildWoodBoard();
    if (rules->hasSpecials)
        bossOverlay = &add<ColorLayer>({.at = {-winSize.width / 2, -winSize.height / 2}, .z = 6, .opacity = 0},
                                       colors::black, winSize * 2);
    // Timed modes replace the cutting hint with the length of the round, so a limit of 60 reads
    // "60 S     START".
    if (rules->timeLimit > 0) {
        hintLabel->setText(fmt::format(fmt::runtime(localized("{} S     START", "{} S     开始")), rules->timeLimit));
        hintLabel->setFontSize(50);
    }
    // Comes last, since the timers it starts use the labels, sprites and rules set up above.
    modeStart();
}

// Chooses between two backdrops. When the background is named "is_not_picture" the shade is made
// transparent and the board picture returned for buildWoodBoard() to scale. Otherwise the shade
// stays as a light dimming over the background, and null tells the caller that there is nothing to
// scale.
Sprite* Mode64::addBoard() {
    // Twice the window and shifted back by half of it: for a width of 640 it spans -320 to 960,
    // which leaves a spare border on each side when the whole mode is moved by a shake.
    auto& shade =
        add<ColorLayer>({.at = {-winSize.width / 2, -winSize.height / 2}, .opacity = 60}, colors::black, winSize * 2);
    if (background->name() != "is_not_picture")
        return nullptr;
    shade.setColor({65, 54, 43});
    shade.setOpacity(0);
    return &add<Sprite>({.at = winSize.centre()}, picture("Fruits_muban"));
}

void Mode64::buildWoodBoard() {
    Sprite* board = addBoard();
    if (!board)
        return;
    // Wider than the window, so that no edge shows while the board shakes or zooms.
    constexpr float overhang = 1.25f;
    // The larger of the two ratios makes the picture cover the window in both directions without
    // distortion. A 640 by 800 board in a 640 by 960 window has ratios 1 and 1.2, so the scale is
    // 1.25 * 1.2 = 1.5.
    board->setScale(overhang * std::max(winSize.width / std::max(board->width(), 1.0f),
                                        winSize.height / std::max(board->height(), 1.0f)));
}

// Builds the hit counter hidden, in two rows: the count sits to the left of its word, and below it
// the bonus follows its plus sign. The plus sign and the bonus are hidden on their own as well, so
// showing the node alone does not reveal them.
void Mode64::buildHitsNode() {
    hitsNode = &add<Node>({.at = winSize.centre(), .z = 12, .color = Color{150, 150, 150}, .visible = false});
    hitsNode->add<Sprite>({.at = {-15, 110}, .anchor = anchor::left, .tag = 102}, word("Fruits_HITS"));
    const auto digits = [this](std::string text, Vec2 at, Vec2 anchor, int tag) -> CharMapLabel& {
        auto& label = hitsNode->add<CharMapLabel>({.at = at, .anchor = anchor, .tag = tag}, std::move(text),
                                                  picture("Fruits_shiliuShuZi"), Size{64, 86}, U'0');
        label.setCascadeOpacity(true);
        return label;
    };
    hitCount = &digits("1", {-25, 110}, anchor::right, 101);
    hitsNode->add<Sprite>({.at = {-15, 10}, .anchor = anchor::right, .tag = 104, .visible = false},
                          picture("Fruits_shiliuJiahao"));
    hitBonus = &digits("0", {0, 10}, anchor::left, 103);
    hitBonus->setVisible(false);
}

void Mode64::buildClock() {
    scoreLabel->setPosition({winSize.width / 2, winSize.height - 50});
    scoreLabel->setTextColor(skin.scoreColor);
    scoreBg->setOpacity(180);
    if (skin.clockOnPlate) {
        // The plate is made in untimed modes too, but invisible, because timerLabel hangs on it
        // and has to exist for timeColorChange() and timerText().
        auto& plate = add<Sprite>({.z = 7, .opacity = 180, .visible = rules->timeLimit > 0}, plateClock);
        plate.setPosition({winSize.width - 20 - plate.width() / 2, winSize.height - 50});
        timerLabel = &plate.add<Label>({.at = plate.size().centre(), .z = 12}, "", "Arial-BoldMT", 40);
    } else {
        timerLabel = &add<Label>({.at = {winSize.width - 90, winSize.height - 50}, .z = 8}, "", "Arial-BoldMT", 50);
    }
    timerLabel->setTextColor({0, 255, 0});
    // The corner button belongs to timed modes alone; elsewhere backButton stays null.
    if (rules->timeLimit > 0) {
        backButton = skin.cornerBackButton
                         ? &add<Button>({.at = {50, winSize.height - 50}, .z = 9}, BackButton::picture)
                         : &add<Button>({.at = {10, scoreBg->y() - 6},
                                         .anchor = anchor::left,
                                         .z = 9,
                                         .color = Color{60, 60, 60},
                                         .opacity = 153},
                                        BackButton::roundPicture);
        backButton->onTap([this] { BacktoMainDialog(); });
    }
    // Called once by hand to raise elapsed from -1 to 0 and show the full time before the first
    // second has passed. Without it the clock would stay blank until the game starts.
    rushGameTime();
}

void Mode64::RealStart() {
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
}

void Mode64::onExit() {
    // The director outlives this scene, so a changed time scale or a pause left here would carry
    // over into the next screen.
    director().setTimeScale(1);
    if (director().isPaused())
        director().resume();
    ActionMode::onExit();
}

// The flow of a game

void Mode64::modeStart() {
    // Runs from the moment the board is built, but frameStep() returns at once until the game has
    // started.
    schedule(&Mode64::frameStep);
    schedule(&Mode64::timeColorChange, 0.5f);
    schedule(&Mode64::gameStart, 0.5f);
}

// Ticks every half second and lets the first tick pass, so the throws begin about one second after
// the board is built. It unschedules itself on starting, which keeps addBoxes() and the clock from
// being set up again.
void Mode64::gameStart() {
    if (++startTicks == 1 || started)
        return;
    unschedule(&Mode64::gameStart);
    start();
    helpFinger->run(act::spawn(act::fadeOut(0.5f), act::moveBy(1, {0, 60})));
    addBoxes();
    schedule(&Mode64::rushGameTime, 1);
}

// Counts seconds even in untimed modes, where it shows nothing. When the limit is reached it
// unschedules itself, which freezes elapsed: with a limit of 60 the time left stays at 0, and
// checkTime() goes on seeing the round as over.
void Mode64::rushGameTime() {
    ++elapsed;
    if (rules->timeLimit == 0)
        return;
    const int left = rules->timeLimit - elapsed;
    if (left >= 1)
        return timerLabel->setText(clockText(left));
    unschedule(&Mode64::rushGameTime);
    unschedule(&Mode64::timeColorChange);
    timerLabel->setText(clockText(0));
    timerLabel->run(act::blink(4, 1));
}

// Called every half second, it swaps green and red while 10 to 1 seconds remain, so one full
// colour cycle takes a second.
void Mode64::timeColorChange() {
    const int left = rules->timeLimit - elapsed;
    if (rules->timeLimit == 0 || left <= 0 || left > 10)
        return;
    const bool isRed = timerLabel->textColor() == colors::red;
    timerLabel->setTextColor(isRed ? Color{0, 255, 0} : colors::red);
}

// The order matters: flight comes before the checks, so a fruit that falls out in this frame costs
// its life before checkLives() looks, and the boss moves after all the checks have run.
void Mode64::frameStep(float seconds) {
    if (!started)
        return;
    stepFreeze(seconds);
    if (fightOn)
        swipes.fightTime += seconds;
    stepFlight(seconds);
    // Any count but zero is paid as a bonus on top of the points each cut has already given: a
    // result of 4 shows the picture for 4 and adds 4 points.
    if (const int cuts = combo.step(seconds)) {
        addScorePicByStr(comboPicture(cuts));
        rushScore(cuts);
    }
    stepBurstTimer(seconds);
    throwSpecials();
    checkLives();
    checkTime();
    if (boss)
        stepBoss(seconds);
}

// gameOver is raised first, so the ending is set going once although the check runs every frame.
// GameOver() follows when the picture has shrunk away.
void Mode64::checkLives() {
    if (tally.lives >= 1 || gameOver)
        return;
    gameOver = true;
    stopThrows();
    shieldTouches(true);
    endWithPicture("Fruits_GameOver", 12, [this] { GameOver(); });
}

void Mode64::checkTime() {
    if (gameOver || rules->timeLimit == 0)
        return;
    const int left = rules->timeLimit - elapsed;
    if (left >= 1)
        return;
    // Repeated in each frame after time is up, until the game is over. A banana or a last frenzy
    // fruit may still call addBoxes() before the boss phase, and this takes those throws back.
    stopThrows();
    // Without specials the round ends half a second later. With them the boss comes up instead,
    // and bossPhase keeps it from being called again in later frames.
    if (!rules->hasSpecials) {
        gameOver = true;
        scheduleOnce(&Mode64::GameOver, 0.5f);
    } else if (left <= 0 && !bossPhase) {
        bigBoxUp();
    }
}

// The picture shrinks to nothing but stays in the scene; `then` runs as the last step of its
// action.
void Mode64::endWithPicture(std::string_view name, int z, std::function<void()> then) {
    auto& shown = add<Sprite>({.at = winSize.centre(), .z = z, .name = "GAME_OVER_ICON", .scale = 0}, word(name));
    shown.run(act::sequence(popInAndOut(), std::move(then)));
}

Action Mode64::popInAndOut() {
    // The steps add up to 0.1 + 0.1 + 1 + 0.1 + 0.15 = 1.45 seconds, which is how long an ending
    // waits before it goes on.
    return act::sequence(act::scaleTo(0.1f, 1.2f), act::scaleTo(0.1f, 1), act::delay(1), act::scaleTo(0.1f, 1.1f),
                         act::scaleTo(0.15f, 0));
}

// Puts the mode back in a neutral state, including its position, which a shake may have left off
// the origin. A round of fruit alone then shows its time-out picture first; the other modes go to
// the result on the next frame.
void Mode64::GameOver() {
    stopAllActions();
    director().setTimeScale(1);
    stopThrows();
    shieldTouches(true);
    setPosition({0, 0});
    if (!rules->hasLives && !rules->hasSpecials) {
        shieldTouches(false);
        return endWithPicture("Fruits_TimeOut", 10, [this] { overSceneShow(); });
    }
    scheduleOnce(&Mode64::overSceneShow, 0);
}

void Mode64::overSceneShow() {
    audio().stopAllEffects();
    // Calls the base class by name. The override in this class would schedule overSceneShow()
    // again and loop.
    ActionMode::GameOver();
}

void Mode64::stopThrows() {
    unschedule(&Mode64::addBoxL);
    unschedule(&Mode64::addBoxR);
}

// Ignored after the end of the game and while a question is open, so a second tap cannot stack
// another dialog. Both answers clear backDialog, lift the shield and resume the director, undoing
// what is done here.
void Mode64::BacktoMainDialog() {
    if (gameOver || backDialog)
        return;
    audio().pauseAllEffects();
    director().pause();
    shieldTouches(true);
    backDialog = &BackDialog::open(*this, {.onYes = [this] { yesButton_callback2(); },
                                           .onNo = [this] { noButton_callback2(); },
                                           .shadeTag = backShadeTag,
                                           .titleFont = fonts::title(),
                                           .answerFont = fonts::title()});
}

void Mode64::yesButton_callback2() {
    backDialog = nullptr;
    shieldTouches(false);
    // Timers and actions are stopped before the director resumes, so the abandoned game does not
    // move on behind the change of screen.
    buttonMain_callback();
    director().resume();
}

void Mode64::noButton_callback2() {
    backDialog = nullptr;
    shieldTouches(false);
    director().resume();
    audio().resumeAllEffects();
}

// Leaves without a result: it clears all timers and actions, restores position and time scale,
// releases the mode's pictures and then switches screens.
void Mode64::buttonMain_callback() {
    stopAllActions();
    unscheduleAll();
    setPosition({0, 0});
    hideAds();
    musicManager->buttonSound();
    director().setTimeScale(1);
    ModeBaseData::GetInstance().removeRes();
    BackButton::leaveTo(Screen::modeBrowser);
}

void Mode64::scheduleNormal() {
    director().setTimeScale(1);
}

// Throws

Box64* Mode64::createBox(Vec2 velocity, Vec2 acceleration, int kind, float scale) {
    // Answers null when the skin has no such kind, so each caller has to test the result before
    // using it.
    const auto found = std::ranges::find(skin.kinds, kind, &Kind::number);
    if (found == skin.kinds.end())
        return nullptr;
    const std::string base = found->pictures;
    ModeBaseData::GetInstance().addPicInModesToVector(base + "1", false);
    // Scales speed and gravity alike, so the climb takes the same time and only the path grows. A
    // regular throw still peaks after 1200r / 1200r = 1 second, at 600r points above its start:
    // 600 for r = 1 and 900 for r = 1.5.
    const float r = static_cast<float>(getRandomNumber(100, 150)) / 100;
    auto box = std::make_unique<Box64>(base + "1.png");
    box->velocity = velocity * r;
    box->acceleration = acceleration * r;
    box->spinSpeed = static_cast<float>(getRandomNumber(90, 180));
    // A first tag that launch() overwrites; bombs and the last fruit of a frenzy get a special one
    // there.
    box->setTag(kind);
    box->setScale(scale);
    box->baseScale = scale;
    box->baseName = base;
    if (*found->particle)
        box->particle = std::string(found->particle) + ".plist";
    // The scene now owns the object, but it does not fly yet: stepFlight() moves what is in
    // fruits, and launch() puts it there.
    return &add(Place{.z = flightZ}, std::move(box));
}

// The tag given here decides what happens later: onFallenOut(), cut() and onTouchMoved() all
// choose by it, not by the picture.
Box64& Mode64::launch(Box64& box, Vec2 at, int tag) {
    box.setPosition(at);
    box.setTag(tag);
    fruits.push_back(&box);
    return box;
}

void Mode64::throwRegular(bool fromLeft) {
    const int draw = getRandomNumber(1, 10);
    // The count is read before it is raised, and left throws alone raise it. The first left throw
    // therefore tests 0, and a right throw after it tests 1.
    const bool isBomb = throwsBomb(playedAs, throwsCounted, draw);
    if (fromLeft)
        ++throwsCounted;
    if (isBomb)
        throwBomb(fromLeft);
    else
        throwVolley(fromLeft);
}

void Mode64::throwVolley(bool fromLeft) {
    const int count = randomInt(1, 3);
    for (int i = 0; i < count; ++i) {
        const int kind = randomInt(firstFruitKind, skin.lastFruit);
        // The sign sends fruit from the left to the right and the other way round, so the two
        // sides cross in the middle.
        const float across = static_cast<float>(getRandomNumber(50, 200)) * (fromLeft ? 1 : -1);
        const float scale = static_cast<float>(fromLeft ? getRandomNumber(skin.leftScaleLow, skin.leftScaleHigh)
                                                        : getRandomNumber(70, 100)) /
                            100;
        if (Box64* box = createBox({across, throwSpeed}, {0, gravity}, kind, scale)) {
            launch(*box, {volleyX(fromLeft, i, winSize.width), launchY}, kind);
            // Clears the random wait of up to a second, so the fruits of this volley leave
            // together. See stepBurstTimer() for when this holds.
            if (burstTimer > 4)
                box->launchDelay = 0;
        }
    }
}

void Mode64::throwBomb(bool fromLeft) {
    const float across = static_cast<float>(getRandomNumber(50, 200)) * (fromLeft ? 1 : -1);
    // Modes with lives throw a different bomb picture, yet both kinds get the same tag below and
    // are treated as one thing from then on.
    const int kind = rules->hasLives ? 15 : 14;
    Box64* bomb = createBox({across, throwSpeed}, {0, gravity}, kind, 1);
    if (!bomb)
        return;
    launch(*bomb, {winSize.width / 4 * (fromLeft ? 1 : 3), launchY}, tag::bomb);
    // The frame's play of the fuse and the game's own; both are stopped with the bomb.
    bomb->fuseSounds[0] = musicManager->playEffect(sound::fuse);
    // When the skin does not ask for a second fuse on the right, the second id stays 0.
    if (fromLeft || skin.rightFusesTwice)
        bomb->fuseSounds[1] = musicManager->playEffect(sound::fuse);
}

// Pours 50 fruits in from one edge at a third of the window's height. Each waits 0.2 seconds
// longer than the one before, so the last leaves after 49 * 0.2 = 9.8 seconds.
void Mode64::injectVolley(bool fromLeft) {
    constexpr int volley = 50;
    for (int i = 0; i < volley; ++i) {
        const int kind = randomInt(firstFruitKind, skin.lastFruit);
        const float across = static_cast<float>(getRandomNumber(500, 700)) * (fromLeft ? 1 : -1);
        const float rise = static_cast<float>(getRandomNumber(200, 800));
        const float scale = static_cast<float>(getRandomNumber(70, 100)) / 100;
        Box64* box = createBox({across, rise}, {0, -900}, kind, scale);
        if (!box)
            continue;
        // One fruit of the whole frenzy, the last from the left, carries the tag that starts the
        // regular throws again, whether it is cut or missed. Tagging both sides would do it twice.
        const bool isLast = fromLeft && i == volley - 1;
        launch(*box, {fromLeft ? -80 : winSize.width + 80, winSize.height / 3}, isLast ? tag::lastOfFrenzy : kind);
        // Replaces the random delay from the constructor, which would spoil the even spacing.
        box->launchDelay = static_cast<float>(i) * 0.2f;
    }
}

void Mode64::addBoxes() {
    // Once the boss is up or the game is lost, no special object brings the throws back.
    if (bossPhase || gameOver)
        return;
    // A throw already counting down keeps its time.
    schedule(&Mode64::addBoxL, throwInterval);
    schedule(&Mode64::addBoxR, throwInterval);
}

void Mode64::stepFlight(float seconds) {
    // Steps through a copy, so a change to fruits during a step could not upset the loop.
    for (Box64* box : std::vector(fruits))
        box->step(seconds);
    // Handles one fallen object a frame, because onFallenOut() removes it and may throw new ones,
    // which makes iterators into fruits invalid. Others wait for the next frame. Being on the way
    // down is required, so a new throw that starts below the window is not taken for a miss.
    const auto fallen = std::ranges::find_if(
        fruits, [this](const Box64* box) { return box->isFalling() && box->y() < -winSize.height / 5; });
    if (fallen != fruits.end())
        onFallenOut(**fallen);

    for (BoxSplit* half : splits)
        half->step(seconds);
    // Halves may sink further than whole objects, half a window instead of a fifth, before they
    // are removed, again one a frame.
    const auto gone = std::ranges::find_if(
        splits, [this](const BoxSplit* half) { return half->velocity.y <= 0 && half->y() < -winSize.height / 2; });
    if (gone != splits.end()) {
        (*gone)->remove();
        splits.erase(gone);
    }
}

// Decides the price of a miss by tag. A fruit costs a life where lives are played, and a missed
// banana brings the regular throws back, since no frenzy or freeze will follow it.
void Mode64::onFallenOut(Box64& box) {
    const int kind = box.tag();
    if (rules->hasLives && !gameOver && isFruit(kind))
        loseLife();
    else if ((kind == tag::frenzyBanana || kind == tag::frozenBanana) && !bossPhase)
        addBoxes();
    else if (kind == tag::lastOfFrenzy && !bossPhase) {
        // Throws from both sides at once, as the schedule below would first wait out a full
        // interval.
        addBoxL();
        addBoxR();
        addBoxes();
    } else if (kind == tag::bomb)
        stopFuse(box);
    // Last, because the fuse ids are kept in the object and must be read before it goes.
    removeBox(box);
}

// Redraws the timer to between 5 and 8 seconds whenever it runs out. throwVolley() drops its
// delays while it is above 4, which is the first 1 to 4 seconds of each round of the timer.
void Mode64::stepBurstTimer(float seconds) {
    if (burstTimer > 0)
        burstTimer -= seconds;
    else
        burstTimer = static_cast<float>(getRandomNumber(5, 8));
}

void Mode64::removeBox(Box64& box) {
    // Erased before the node is removed, so fruits does not keep a pointer to an object that is
    // gone.
    std::erase(fruits, &box);
    box.remove();
}

// Cutting

bool Mode64::onTouchBegan(const Touch& touch) {
    gameRunCount();
    touchDown = true;
    knifeTrail->setVisible(false);
    // Without the reset the trail would draw a line from where the last finger lifted to where
    // this one lands.
    knifeTrail->reset();
    knifeTrail->setPosition(touch.location);
    whooshAnchor = touch.location;
    if (fightOn) {
        fingerLifted = false;
        liftTimer = 0;
    }
    return true;
}

// Cutting happens here and not in onTouchBegan(), so a finger has to slide: a tap that does not
// move cuts nothing. Each move cuts one object at most.
void Mode64::onTouchMoved(const Touch& touch) {
    // After the end, what is still in the air can be cut, but bombs no longer react.
    if (gameOver && fruits.empty())
        return;
    const Vec2 finger = touch.location;
    knifeTrail->setVisible(true);
    knifeTrail->setPosition(finger);
    whoosh(finger);

    // Kept in the order of fruits, so the index of a hit names the same object in both lists.
    std::vector<Vec2> centres;
    for (const Box64* box : fruits)
        centres.push_back(box->position());
    if (const auto hit = firstWithin(centres, finger)) {
        Box64& box = *fruits[*hit];
        if (box.tag() != tag::bomb)
            cut(box, centres[*hit].distanceTo(finger));
        else if (gameOver || !onBombTouched(box))
            return;
    }
    if (boss)
        touchBoss(finger);
}

void Mode64::onTouchEnded(const Touch&) {
    touchDown = false;
    if (fightOn)
        fingerLifted = true;
}

// Sounds when the finger is more than half a window width from the last anchor, measured in a
// straight line, and then moves the anchor. In a window 640 wide that takes over 320 points, so
// small wiggles stay silent. The two sounds alternate, starting with whooshIn.
void Mode64::whoosh(Vec2 point) {
    if (whooshAnchor.distanceTo(point) <= winSize.width / 2)
        return;
    whooshAnchor = point;
    playMusicByFile(std::exchange(whooshToggle, !whooshToggle) ? sound::whooshOut : sound::whooshIn);
}

// Carries out one cut: effects, special tags, combo, sound, halves and points. Everything that
// reads the object has to come before removeBox(), while boxSplit() works from the copied data.
void Mode64::cut(Box64& box, float distance) {
    const Vec2 at = box.position();
    addDaoGuang(at);
    scorePicturePosition = at;
    if (!box.particle.empty())
        add<ParticleSystem>({.at = at, .z = 9, .scale = box.baseScale * 1.6f}, box.particle);
    // The frenzy adds to fruits while the cut is running. That is fine here because box refers to
    // the object itself and not to a slot in the list.
    if (box.tag() == tag::frenzyBanana) {
        injectionBoxL();
        injectionBoxR();
    } else if (box.tag() == tag::lastOfFrenzy) {
        addBoxes();
    } else if (box.tag() == tag::frozenBanana) {
        beginFreeze();
    }
    combo.cut();

    const bool critical = isCritical(distance);
    if (critical) {
        addScorePicByStr("Fruits_critical");
        playMusicByFile(sound::critical);
        add<ParticleSystem>({.at = at, .z = 2}, "image/universal/ballBomb2.plist").setScale(-1, -1);
    } else {
        playMusicByFile(getRandomNumber(1, 3) == 1 ? sound::splatter1 : sound::splatter2);
    }
    markNewBest(toLocal(box.worldBox().centre()));
    // Copies what the halves need, since the object is gone by the time they are made.
    const boxSplitData data{.position = at,
                            .launchHeight = at.y,
                            .color = box.color(),
                            .critical = critical,
                            .tag = box.tag(),
                            .scale = box.baseScale,
                            .baseName = box.baseName};
    removeBox(box);
    boxSplit(data);
    // A critical cut is worth 10 points, a plain one 1. Combo bonuses come separately from
    // frameStep().
    rushScore(critical ? 10 : 1);
}

void Mode64::boxSplit(const boxSplitData& data) {
    const auto angle = static_cast<float>(getRandomNumber(0, 360));
    // Draws which half picture goes left; 5 - first then gives the other, so 3 is paired with 2
    // and 2 with 3.
    const int first = randomInt(2, 3) == 2 ? 3 : 2;
    for (const int index : {first, 5 - first}) {
        const std::string name = data.baseName + std::to_string(index);
        ModeBaseData::GetInstance().addPicInModesToVector(name, false);
        const bool isFirst = index == first;
        // Both halves start at the same place and angle and drift apart from there.
        auto& half = add<BoxSplit>({.at = data.position, .anchor = anchor::centre, .z = flightZ, .rotation = angle},
                                   name + ".png");
        if (!isFirst && rand31() % 2 == 1)
            half.setFlippedX(true);
        half.angle = angle;
        half.spinDirection = isFirst ? -1 : 1;
        const float across = static_cast<float>(data.critical ? getRandomNumber(600, 1000) : getRandomNumber(100, 300));
        half.velocity.x = isFirst ? -across : across;
        half.spinSpeed = static_cast<float>(getRandomNumber(90, 270));
        // The higher the cut, the harder the halves jump: they get between half and all of the
        // cut's height as upward speed. A cut at y = 600 gives 300 to 600 points a second.
        half.velocity.y = data.launchHeight * static_cast<float>(getRandomNumber(100, 200)) / 200;
        // Works out to a pull between 800 and 2400, drawn for each half, so the two fall at
        // different rates.
        half.acceleration = {0, -static_cast<float>(getRandomNumber(100, 300) * 800) / 100};
        half.setScale(data.scale);
        splits.push_back(&half);
    }
}

void Mode64::addDaoGuang(Vec2 point) {
    auto& light = add<Sprite>({.at = point,
                               .z = 10,
                               .scale = static_cast<float>(randomInt(85, 100)) / 100,
                               .rotation = static_cast<float>(anySign() * randomInt(0, 30)),
                               .color = Color{250, 232, 211}},
                              picture("Fruits_xiaoDaoGuang"));
    // The glint removes itself through labMoveEnd() after 0.2 seconds, so no list has to track it.
    light.run(act::sequence(act::delay(0.1f), act::fadeOut(0.1f), act::call(labMoveEnd)));
}

// Score and lives

void Mode64::rushScore(int points) {
    // Tells whether these points brought a life back, in which case the hearts are drawn anew.
    const bool lifeBack = tally.add(points);
    // Copied into the base class's score, which earnedDiamonds() reads.
    score = tally.score;
    scoreLabel->setText(std::to_string(score));
    if (lifeBack)
        rushLifeItem(tally.lives);
    scoreLabel->run(pop::score());
}

// Pops up a word picture for 0.9 seconds, placed clear of those still showing. The spot it ends on
// stays in scorePicturePosition as the start for the next one, unless a cut moves it first.
void Mode64::addScorePicByStr(const std::string& name) {
    playMusicByFile(sound::combo);
    ModeBaseData::GetInstance().addPicInModesToVector(name, false);
    auto& shown = add<Sprite>({.at = scorePicturePosition, .z = 10, .scale = 0}, lettered(name));
    shown.run(act::sequence(act::scaleTo(0.05f, 1.2f), act::scaleTo(0.1f, 1), act::delay(0.5f),
                            act::scaleTo(0.1f, 1.2f), act::scaleTo(0.15f, 0),
                            act::call([this](Node& node) { scorePicRemove(node); })));
    placeScorePicture();
    fixScorePosition(150);
    shown.setPosition(scorePicturePosition);
    // Added after placing, so placeScorePicture() measures the other pictures and not this one.
    scorePictures.push_back(&shown);
}

// Moves scorePicturePosition away from the pictures already showing. With none it stays where the
// cut was, with one it goes above or below it, and with more it goes outside the box that encloses
// them all.
void Mode64::placeScorePicture() {
    Vec2& at = scorePicturePosition;
    const auto sign = static_cast<float>(anySign());
    const float gap = 150 + 50 * randomReal();
    const auto sideways = [&] { return sign * static_cast<float>(randomInt(0, 200)); };
    if (scorePictures.size() == 1) {
        const float y0 = scorePictures.front()->y();
        // Goes towards the roomier half: with a window 960 high and a gap of 170, a picture at y =
        // 300 sends the new one to 470, and one at 700 sends it to 530.
        at.y = y0 < winSize.height / 2 ? y0 + gap : y0 - gap;
        at.x += sideways();
        return;
    }
    if (scorePictures.size() < 2)
        return;
    // The bounds start reversed, minimum at the far edge and maximum at 0, so the pictures pull
    // them into place.
    float minX = winSize.width, maxX = 0, minY = winSize.height, maxY = 0;
    for (const Node* shown : scorePictures) {
        minX = std::min(minX, shown->x());
        maxX = std::max(maxX, shown->x());
        minY = std::min(minY, shown->y());
        maxY = std::max(maxY, shown->y());
    }
    // Holds for 0 to 3 out of 0 to 10, about four times in eleven, and tries below the others. If
    // there is no room there the position is left as it is. Otherwise above, left and right are
    // tried in turn, with below as the last resort.
    if (randomInt(0, 10) <= 3) {
        if (minY > 300) {
            at.y = minY - gap;
            at.x += sideways();
        }
        // The width, as the game has always measured this one.
    } else if (maxY < winSize.width - 300) {
        at.y = maxY + gap;
        at.x += sideways();
    } else if (minX > 300) {
        at.x = minX - gap;
        at.y += sideways();
    } else if (maxX < winSize.width - 300) {
        at.x = maxX + gap;
        at.y += sideways();
    } else {
        at.y = minY - gap;
        at.x += sideways();
    }
}

void Mode64::fixScorePosition(float margin) {
    // std::clamp needs its low bound not to exceed the high one, so the window must measure at
    // least twice the margin each way: 300 points for a margin of 150.
    scorePicturePosition.x = std::clamp(scorePicturePosition.x, margin, winSize.width - margin);
    scorePicturePosition.y = std::clamp(scorePicturePosition.y, margin, winSize.height - margin);
}

void Mode64::scorePicRemove(Node& shown) {
    std::erase(scorePictures, &shown);
    shown.remove();
}

// Draws the whole row again from the count instead of changing single hearts, so it serves for a
// life lost and a life regained alike.
void Mode64::rushLifeItem(int count) {
    for (Node* icon : lifeIcons)
        icon->remove();
    lifeIcons.clear();
    constexpr float margin = 20;
    for (int j = 0; j < Tally::fullLives; ++j) {
        auto& icon = add<Sprite>({.anchor = anchor::topRight, .z = 3, .scale = 0.8f, .color = colors::red},
                                 "ui/gameOverScene/favorites_on.png");
        // Index 0 sits at the right edge and higher ones go left, overlapping a little. With a
        // count of 2 the icon at index 2, the leftmost, turns grey.
        icon.setPosition({winSize.width - static_cast<float>(j) * icon.width() * 0.6f, winSize.height - margin});
        // Lost lives go grey from the left.
        if (j >= count)
            icon.setColor({60, 60, 60});
        lifeIcons.push_back(&icon);
    }
}

// Does not end the game itself; checkLives() notices the empty tally later in the frame.
void Mode64::loseLife() {
    tally.loseLife();
    rushLifeItem(tally.lives);
    BiankuangCameraShock();
    musicManager->dropSound();
}

// The bot

Move Mode64::moveOnBoard() const {
    // A finger that this game has not seen land, held over from an earlier one, lands anew.
    if (!isTouchEnabled() || !started || gameOver || touchShield)
        return {};
    // Once the boss is on its way it takes all the bot's attention. Before the fight the bot goes
    // for the boss as soon as it is above the bottom edge, and waits until then.
    if (boss && !boss->isWaiting()) {
        if (!fightOn)
            return boss->y() > 0 ? Move{.points = {boss->position()}, .holds = true, .slides = touchDown} : Move{};
        // Sideways strokes across the boss, each far enough from the last counted one.
        const Vec2 centre = boss->position();
        const Vec2 side{winSize.width / 4 + 40, 0};
        // Picks the side farther from the last counted point, so the strokes swing from one side
        // to the other. In a window 640 wide each end lies 160 + 40 = 200 points from the centre.
        const Vec2 next = swipes.lastPoint.distanceTo(centre + side) > swipes.lastPoint.distanceTo(centre - side)
                              ? centre + side
                              : centre - side;
        return {.points = {next}, .holds = true, .slides = touchDown};
    }
    constexpr float clearOfBombs = 130;
    constexpr Vec2 offCentre{0, 30};
    // Tests the point the finger would go to, not the fruit's centre, and refuses any point within
    // 130 of a bomb.
    const auto nearBomb = [this](Vec2 point) {
        return std::ranges::any_of(fruits, [&](const Box64* box) {
            return box->tag() == tag::bomb && box->position().distanceTo(point) < clearOfBombs;
        });
    };
    const Box64* target = nullptr;
    for (const Box64* box : fruits) {
        const Vec2 at = box->position() + offCentre;
        // Cut at the top of the throw, or on the way down before it leaves.
        const bool inView = at.y > 40 && at.y < winSize.height - 40 && at.x > 10 && at.x < winSize.width - 10;
        // Due when nearly at the top, already falling, or in the upper half. This lets fruit rise
        // into view first instead of being cut right after the throw.
        const bool isDue = box->velocity.y < 300 || at.y > winSize.height / 2;
        if (box->tag() != tag::bomb && !box->isWaiting() && inView && isDue && !nearBomb(at) &&
            (!target || box->y() < target->y()))
            target = box;
    }
    if (target)
        return {.points = {target->position() + offCentre}, .holds = true, .slides = touchDown};
    return {};
}

} // namespace nivaro
