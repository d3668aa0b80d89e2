/*
 * A figure runs over blocks with gaps between them, steered by how loud the microphone hears the
 * player. Readings arrive as events and are kept in loudness, which steer turns into a state and a
 * speed once a frame. The figure moves itself first; the game's update then scrolls the world
 * under it, tests it against blocks, spikes and enemies, renews the terrain and steers. Distance
 * is kept in a shared record that infoData sets to zero, and the score is read from it. Falls and
 * hits end in gameOver, which acts once, and the microphone opened by buildBoard is closed there,
 * on leaving, or in the destructor.
 */
#include "game/modes/action/flight/EighthMainGame.h"

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/FrameCache.h"
#include "engine/io/Language.h"
#include "game/audio/MusicManager.h"
#include "game/bridge/BridgeAd.h"
#include "game/modes/action/boards/BackButton.h"
#include "game/modes/framework/GameText.h"

#include <algorithm>

namespace nivaro {
namespace {

constexpr const char* playerSheet = "image/ModeEighthNode/player.png";
constexpr const char* enemySheet = "image/ModeEighthNode/enemy.png";
constexpr const char* spikePicture = "image/ModeEighthNode/sanjiao.png";
constexpr const char* music = "music/musicOther/Bgm.lite_90.mp3";
constexpr Size playerFrame{108, 138};
constexpr Size enemyFrame{58, 92};
constexpr float runFrameSeconds = 0.05f;
constexpr float walkFrameSeconds = 0.2f;
/// Points a second squared, downwards, while jumping.
constexpr float gravity = 400;
/// Points a second, downwards, of a figure that ran off an edge.
constexpr float sinkSpeed = 280;
/// A jumping figure whose feet are this far below a block's top has hit its side.
constexpr float landingReach = 20;
/// The hint goes once the room is louder than this.
constexpr int hintLevel = 7000;
constexpr int blockUnit = 60;
/// Distances from which ceilings with spikes, and enemies, appear.
constexpr int ceilingsFrom = 20;
constexpr int enemiesFrom = 50;
// Blocks are whole units of 60 wide, so an enemy needs at least 7 of them, 420 points.
constexpr float enemyBlockWidth = 400;
/// From the block's right end, where an enemy starts its walk.
constexpr float enemyStart = 100;
constexpr Color blockColor = colors::black;
constexpr Color backArrowInk{35, 27, 51};

// The frames lie side by side in the sheet: frame 2 of the player starts at x 216.
SpriteFrame frameOf(const char* sheet, Size frame, int index) {
    return SpriteFrame::named(sheet).part({{frame.width * index, 0}, frame});
}

/// Shows the frames in turn, each for `seconds`, for ever.
Action flipFrames(std::vector<SpriteFrame> frames, float seconds) {
    std::vector<Action> steps;
    for (SpriteFrame& frame : frames) {
        // The cast is unchecked, so the action must run on a Sprite.
        steps.push_back(
            act::call([frame = std::move(frame)](Node& node) { static_cast<Sprite&>(node).setFrame(frame); }));
        steps.push_back(act::delay(seconds));
    }
    return act::forever(act::sequence(std::move(steps)));
}

} // namespace

EighthGameDataManager& EighthGameDataManager::getInstance() {
    // One record serves the whole process and outlives a game, so each game has to reset it.
    static EighthGameDataManager record;
    return record;
}

// The runner

EighthPlayer::EighthPlayer() {
    setFrame(frameOf(playerSheet, playerFrame, 0));
    // With the anchor at the lower left, x is the figure's left edge and y its feet, which is how
    // the tests of the game read them.
    setAnchor({});
    // Before the game's own step, which then tests the figure where it has just moved.
    scheduleUpdate();
}

void EighthPlayer::setPlayerState(E_PlayerState next) {
    // steer calls this each frame; without this return the run pictures would start afresh each
    // time and stay on the first.
    if (next == state_)
        return;
    state_ = next;
    stopAllActions();
    if (next == E_PlayerState::standing) {
        setFrame(frameOf(playerSheet, playerFrame, 0));
        // Clears the fall left over from a jump, and with it the forward speed, which steer then
        // sets again.
        speed = {};
    } else
        run(flipFrames({frameOf(playerSheet, playerFrame, 1), frameOf(playerSheet, playerFrame, 2)}, runFrameSeconds));
}

void EighthPlayer::update(float seconds) {
    if (state_ == E_PlayerState::hit) {
        speed = {};
        return;
    }
    // Gravity acts in these two states alone. A rise that starts at 200 points a second peaks
    // after half a second, about 50 points up.
    if (state_ == E_PlayerState::jumping || state_ == E_PlayerState::airborne)
        speed.y -= gravity * seconds;
    shift(speed * seconds);
    // One unit is a hundred points run: 250 points a second for 2 seconds add 5. A blocked figure
    // has no forward speed and adds nothing.
    EighthGameDataManager::getInstance().distance += seconds * speed.x / 100;
}

// The game

EighthMainGame::~EighthMainGame() {
    stopListening();
}

void EighthMainGame::buildBoard() {
    scoreLabel->setTextColor(colors::red);
    BridgeAd::openMicrophone();
    isListening = true;

    frameCache().addSheet("image/spriteFrame/helpFingers.plist");
    hint = &add<Sprite>({.at = {0.5f * winSize.width, 0.65f * winSize.height}, .z = 9, .color = colors::red},
                        "helpFinger_basicWhite.png");
    const char* chinese = BridgeAd::isTaiWanChinese() ? "你負責吼,\n我負責跑。" : "你负责吼,\n我负责跑。";
    addTitleText(*hint, {.at = hint->size().centre(), .tag = 101}, {"Make a sound to control me", 28}, {chinese, 34});

    addQMHandler("vol", 0);
    addQMHandler("volAve", 0);
    // Must come before infoScene, because it empties the lists that infoScene fills, and update
    // and createTiles read the last cloud group and block without a test.
    infoData();
    add<ColorLayer>({}, colors::white, winSize);
    world = &add<Node>({});
    infoScene();
    // Stands two points deep in the first block, so that their boxes overlap. The figure is a
    // child of the game and not of the world, so scrolling leaves it in place.
    player = &add<EighthPlayer>({.at = {0.25f * winSize.width, winSize.height / 5 - 2}});
    whileUnderWay(&EighthMainGame::update);
    start();
    addBackButton();
    if (musicManager->IsCanPlayMusic())
        audio().playBackgroundMusic(music, false);
}

void EighthMainGame::infoData() {
    EighthGameDataManager::getInstance().distance = 0;
    isRunning = true;
    isDead = false;
    loudness = 0;
    averageLoudness = 0;
    grounds.clear();
    ceilings.clear();
    spikes.clear();
    enemies.clear();
    clouds.clear();
}

void EighthMainGame::infoScene() {
    // The first block spans the whole window, and createTiles measures the next one from it.
    grounds.push_back(&world->add<ColorLayer>({}, blockColor, Size{winSize.width, winSize.height / 5}));
    addCloud();
}

void EighthMainGame::addBackButton() {
    // The white arrow would vanish on the white screen.
    add<BackButton>({.at = {20, winSize.height - 50}, .z = 5, .color = backArrowInk},
                    BackButton::Ask{.onPress = true, .cancelText = localized("NO", "取消"), .onYes = [this] {
                                        backToModeSelect();
                                    }});
}

void EighthMainGame::onQMEvent(const tagQMEvent& event) {
    // The names are those registered in buildBoard. A new "vol" reading is combined with the
    // loudness so far, and once the figure is dead it is ignored.
    if (event.name == "volAve")
        averageLoudness = event.value;
    else if (event.name == "vol" && isRunning && !isDead)
        loudness = VoiceSteering::heard(loudness, event.value);
}

void EighthMainGame::update(float) {
    if (hint && loudness > hintLevel) {
        hint->run(act::fadeOut(0.5f));
        if (auto* label = hint->child<Node>(101))
            label->run(act::fadeOut(0.5f));
        // It stays in the game, unseen.
        hint = nullptr;
    }
    // Stands before the isDead test on purpose: a figure that hit a block's side or ran off an
    // edge is already dead and still falling, and its game ends here, once it is wholly below the
    // window.
    if (player->y() < -player->height()) {
        player->speed.x = 0;
        isDead = true;
        return gameOver();
    }
    if (isDead || !isRunning)
        return;
    score = static_cast<int>(EighthGameDataManager::getInstance().distance);
    scoreLabel->setNumber(score);

    if (clouds.back()->toWorld({winSize.width, 0}).x < winSize.width)
        addCloud();
    // The figure runs from a quarter of the width to the middle and is then held there while the
    // world moves back by the excess. In a window 640 wide and with a figure of 108 the limit is
    // 266, so at x 270 the world shifts by -4.
    const float middle = winSize.width / 2 - player->width() / 2;
    if (player->x() > middle) {
        world->shift({middle - player->x(), 0});
        player->setX(middle);
    }
    // A death must skip steer, which would replace the state and speed that the death has just
    // set.
    if (meetGround() || meetSpikesAndEnemies())
        return;
    keepTerrain();
    steer();
}

bool EighthMainGame::meetGround() {
    const Rect body = player->worldBox();
    bool isSupported = false;
    for (ColorLayer* block : grounds) {
        if (!block->worldBox().intersects(body))
            continue;
        isSupported = true;
        // Overlap is enough to support a figure that is not jumping; landing and hitting a side
        // matter to a jump alone.
        if (player->state() != State::jumping)
            continue;
        // Blocks stand on the world's lower edge and the world moves sideways only, so a block's
        // height is also the height of its top for the figure.
        const float top = block->height();
        // With a top at 200, feet at 185 land and are set to 200, while feet at 175 have hit the
        // side.
        if (player->y() > top - landingReach) {
            player->setY(top);
            player->setPlayerState(State::standing);
        } else {
            // The state stays jumping, so gravity pulls the figure down until update finds it
            // below the window.
            isDead = true;
            player->speed.x = 0;
            return true;
        }
    }
    if (!isSupported && player->state() == State::running) {
        isDead = true;
        // The state stays running, which has no gravity, so the figure sinks at an even speed.
        player->speed = {0, -sinkSpeed};
        return true;
    }
    // Touching a ceiling block does not kill; it holds the forward speed at zero in steer for as
    // long as the boxes meet.
    isBlocked =
        std::ranges::any_of(ceilings, [&](ColorLayer* ceiling) { return ceiling->worldBox().intersects(body); });
    return false;
}

bool EighthMainGame::meetSpikesAndEnemies() {
    const Rect body = player->worldBox();
    const Rect feet{body.origin(), Size{body.width, 0.6f * body.height}};
    // The centre of the spike or enemy must lie in the lower 60 percent of the figure, so a brush
    // at the edge does not count. An enemy may have removed itself, so its handle is tested first.
    const auto hits = [&](const Handle<Sprite>& thing) { return thing && feet.contains(thing->worldBox().centre()); };
    // Spikes hurt a figure on its way up only, enemies at all times.
    const bool isHit = (player->speed.y > 0 && std::ranges::any_of(spikes, hits)) || std::ranges::any_of(enemies, hits);
    if (!isHit)
        return false;
    // Comes before the blink is run, because the change of state stops all actions and would take
    // the blink and the gameOver after it away.
    player->setPlayerState(State::hit);
    isDead = true;
    player->run(act::sequence(act::blink(1, 3), [this] { gameOver(); }));
    return true;
}

void EighthMainGame::keepTerrain() {
    const ColorLayer& newest = *grounds.back();
    // Adding comes before removing, so grounds keeps at least the new block and its back() stays
    // valid.
    if (newest.worldBox().right() < winSize.width)
        createTiles();
    const auto isFarLeft = [](const Node& node, float edge) { return node.worldBox().right() < edge; };
    // The lists run from left to right, so looking at the front is enough.
    if (isFarLeft(*grounds.front(), -winSize.width)) {
        grounds.front()->remove();
        grounds.pop_front();
    }
    if (!ceilings.empty() && isFarLeft(*ceilings.front(), -winSize.width)) {
        ceilings.front()->remove();
        ceilings.pop_front();
    }
    for (auto* list : {&spikes, &enemies}) {
        // Spikes and enemies are children of ceilings and blocks and go with them, and enemies
        // also remove themselves. Empty handles are dropped here before the front one is used.
        while (!list->empty() && !list->front())
            list->pop_front();
        if (!list->empty() && isFarLeft(*list->front(), 0)) {
            list->front()->remove();
            list->pop_front();
        }
    }
}

void EighthMainGame::steer() {
    const VoiceSteering::Step next = VoiceSteering::steer(player->state(), loudness);
    // The state goes first, since a change to standing clears the speed set below.
    player->setPlayerState(next.state);
    // Without a new jump the vertical speed is left alone, so that gravity can bend the flight.
    if (next.jump)
        player->speed.y = *next.jump;
    player->speed.x = isBlocked ? 0 : next.speed;
}

void EighthMainGame::createTiles() {
    const int units = randomInt(2, 10);
    const int gap = randomInt(150, 350);
    const ColorLayer& newest = *grounds.back();
    const float height = newest.height();
    int change = randomInt(-60, 60);
    // Keeps the blocks within reach of the window: one at or below a fifth of its height is
    // followed by one no lower, one at or above two thirds by one no higher. In a window 1000
    // high, a block of 201 may be followed by one of 141, and the next can then only rise or stay
    // level.
    if (height <= winSize.height / 5)
        change = randomInt(0, 60);
    else if (height >= 2 * winSize.height / 3)
        change = randomInt(-60, 0);
    const Size size{static_cast<float>(blockUnit * units), height + static_cast<float>(change)};
    auto& block =
        world->add<ColorLayer>({.at = {newest.x() + newest.width() + static_cast<float>(gap), 0}}, blockColor, size);
    grounds.push_back(&block);

    const int distance = score;
    const bool hasEnemy = size.width > enemyBlockWidth && distance > enemiesFrom;
    if (hasEnemy)
        enemies.push_back(createSnake(block));
    // Past a distance of 20, about every second block gets a ceiling, but one with an enemy gets
    // none.
    if (distance <= ceilingsFrom || randomInt(1, 2) != 1 || hasEnemy)
        return;
    // Leaves 200 to 300 points above the block, less the spikes, for a figure 138 high. The
    // ceiling is as tall as the window, so it reaches past the upper edge.
    const float above = size.height + static_cast<float>(randomInt(200, 300));
    auto& ceiling = world->add<ColorLayer>({.at = {block.x(), above}}, blockColor, Size{size.width, winSize.height});
    ceilings.push_back(&ceiling);
    for (int index = 0; index < units; ++index) {
        auto& spike = ceiling.add<Sprite>({}, spikePicture);
        // Placed once the picture's size is known: spikes 60 wide stand at 30, 90, 150 and so on,
        // hanging from the ceiling's lower edge.
        spike.setPosition({spike.width() / 2 + index * spike.width(), -spike.height() / 2});
        spikes.push_back(spike);
    }
}

// The enemy is a child of the block and scrolls with it. On a block 600 wide it walks 500 points
// left in 10 seconds; from a height of 200 it then drops 400 points in one second and removes
// itself, so callers must keep it in a Handle.
Sprite& EighthMainGame::createSnake(ColorLayer& block) {
    const float walk = block.width() - enemyStart;
    auto& enemy = block.add<Sprite>({.at = {walk, block.height()}, .anchor = anchor::bottom});
    enemy.setFrame(frameOf(enemySheet, enemyFrame, 0));
    enemy.run(flipFrames({frameOf(enemySheet, enemyFrame, 0), frameOf(enemySheet, enemyFrame, 1)}, walkFrameSeconds));
    enemy.run(act::sequence(act::moveBy(walk / 50, {-walk, 0}),
                            act::moveBy(block.height() / 200, {-block.height() / 4, -(block.height() + 200)}),
                            act::removeSelf()));
    return enemy;
}

void EighthMainGame::addCloud() {
    auto& group = world->add<Node>({.z = -1});
    const auto between = [](float low, float high) { return static_cast<float>(randomInt(int(low), int(high))); };
    for (const auto& [left, right] : {std::pair{0.15f, 0.35f}, std::pair{0.65f, 0.85f}}) {
        const int number = randomInt(1, 2);
        const float x = between(left * winSize.width, right * winSize.width);
        const float y = between(0.7f * winSize.height, 0.95f * winSize.height);
        group.add<Sprite>({.at = {x, y}}, numbered("image/ModeEighthNode/cloud_", number) + ".png");
    }
    // Each group starts one window width after the last, measured in the world, so the row has no
    // breaks however late it is added.
    if (!clouds.empty())
        group.setPosition(clouds.back()->position() + Vec2{winSize.width, 0});
    clouds.push_back(&group);
}

void EighthMainGame::stopListening() {
    // The flag makes a second call harmless, as after gameOver the destructor calls this again.
    if (!std::exchange(isListening, false))
        return;
    QM_cleanup();
    BridgeAd::closeMicrophone();
}

void EighthMainGame::gameOver() {
    // update calls this on each frame that finds the figure below the window, so later calls must
    // do nothing.
    if (std::exchange(isOver, true))
        return;
    audio().stopBackgroundMusic();
    halt();
    stopListening();
    GameOverShow(score / 5, true, false);
}

// Leaves without gameOver, and so has to stop the music and the microphone itself.
void EighthMainGame::backToModeSelect() {
    audio().stopBackgroundMusic();
    stopListening();
    BackButton::leaveTo(Screen::modeBrowser);
}

Move EighthMainGame::moveOnBoard() const {
    if (isDead || isOver)
        return {};
    // Speaks to run, and shouts as the block under the figure runs out.
    constexpr float speaking = 74;
    constexpr float shouting = 86;
    const float feet = player->worldBox().right();
    const bool isDue = std::ranges::any_of(grounds, [&](const ColorLayer* block) {
        const Rect box = block->worldBox();
        // Due from 30 points before the block's end to 5 past it: with an end at 400, when the
        // figure's right edge is above 370 and up to 405.
        return box.x <= feet && feet > box.right() - 30 && feet <= box.right() + 5 &&
               player->y() >= box.top() - landingReach;
    });
    const bool onFoot = player->state() == State::standing || player->state() == State::running;
    // In the air it goes on speaking rather than shouting.
    return Move{.voice = onFoot && isDue ? shouting : speaking};
}

} // namespace nivaro
