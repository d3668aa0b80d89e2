/*
 * Runs a board on which a square jumps between two walls while hazards scroll down along them.
 * buildBoard makes the walls, the square and the first four hazards; update then moves the
 * hazards, drops those that have left, tests the square against the rest and tops the list up. A
 * tap leads through jump to squareMoveOverSet, which scores the landing; a collision leads through
 * hit to the loss, and prepareResume sends the square off again. Placing, collision and the bot
 * share the hazards in rows, which run from the lowest to the highest.
 */
#include "game/modes/action/rows/Mode81.h"

#include "engine/action/Actions.h"
#include "engine/animation/AnimatedLayout.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Layout.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/SpikeRow.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/GestureHint.h"

#include <algorithm>

namespace nivaro {
namespace {

constexpr float wallWidth = 54;
constexpr Color wallColour{50, 50, 50};
constexpr float stripWidth = 10;
/// A gap's cut reaches this far below and above its strip.
constexpr float cutMargin = 15;
constexpr int leastHeight = 100;
constexpr int mostHeight = 450;
constexpr float spacing = 180;
constexpr int mostExtra = 600;
/// Points a frame.
constexpr RowScroller<Mode81::WallHazard>::Pace pace{.speed = 1, .speedUp = 1.5f, .topSpeed = 26};
/// Points a second across the window.
constexpr float jumpRate = 4000;
constexpr float spikeWidth = 36;
// Marks the square's flight. isJumping looks for this tag alone, so the growing action in
// prepareResume, which has none, does not count as a jump.
constexpr int jumpTag = 101;
constexpr int squareZ = 1;
constexpr int effectZ = 8;
/// After a continue the square comes back this far off the wall it died at.
constexpr float backOff = 30;

} // namespace

void Mode81::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_Mode81_1";
}

void Mode81::buildBoard() {
    squareColour = getColorRandom(-1);
    playsOnAfterContinue = jumpSeconds();
    if (background && background->name() == "is_not_picture")
        add<Layout>({}, winSize, Color{200, 200, 200});
    container = &add<Node>();
    container->setSize(winSize);
    leftWall = &addWall(0);
    rightWall = &addWall(winSize.width - wallWidth);
    rows = {*container, 2, pace};
    square = &add<Sprite>({.z = squareZ, .color = squareColour}, "image/ModeWalls81/squareBasicWhite.png");
    // wallX reads the square's width, so the square has to exist before this call.
    square->setPosition({wallX(false), winSize.height * 0.45f});
    for (int i = 0; i < 4; ++i)
        createSquare();
    wave = &add<AnimatedLayout>({.visible = false}, "action/wall/wall.csb");
    wave->setOnComplete([this] { wave->setVisible(false); });
    GestureHint& hint = showWrittenHint({winSize.width * 0.5f, winSize.height * 0.65f});
    addTitleText(hint, {.at = hint.size().centre(), .tag = 101}, {"Tap To Jump", 35}, {"点击屏幕来跳跃", 38});
    schedule("rain", 0.3f, [this] { createRain(); });
    whileUnderWay(&Mode81::update);
}

ClippingNode& Mode81::addWall(float x) {
    auto& wall = container->add<ClippingNode>({.at = {x, 0}});
    // Inverted, the clip hides what its stencil covers, so a white layout that createSquare adds
    // to the stencil becomes a hole in the wall.
    wall.setInverted(true);
    wall.add<Layout>({.tag = 101}, Size{wallWidth, winSize.height}, wallColour);
    return wall;
}

float Mode81::wallX(bool right) const {
    // In a window 640 wide, a square 60 wide rests at x 84 on the left and 556 on the right.
    const float half = square->width() * 0.5f;
    return right ? winSize.width - wallWidth - half : wallWidth + half;
}

float Mode81::jumpSeconds() const {
    return winSize.width / jumpRate;
}

void Mode81::createSquare() {
    const int height = randomInt(leastHeight, mostHeight);
    const int kind = randomInt(1, 2);
    int side = randomInt(1, 2);
    // The first hazard is a gap whatever kind was drawn.
    WallHazard hazard{.kind = rows.empty() ? WallHazard::gap : kind};
    float y = winSize.height * 1.2f;
    if (!rows.empty()) {
        const WallHazard& last = rows.last();
        side = last.side == WallHazard::left ? WallHazard::right : WallHazard::left;
        // The bottom lies 180 to 780 above the last hazard's top: after one at 1000 that is 300
        // high, between 1480 and 2080.
        y = last.y() + last.height + spacing + static_cast<float>(randomInt(0, mostExtra));
    }
    hazard.side = side;
    const bool right = side == WallHazard::right;
    const float stripX = right ? winSize.width - wallWidth - stripWidth : wallWidth;
    WallHazard& row = rows.add(y, std::move(hazard));
    row.height = static_cast<float>(height);
    if (row.kind == WallHazard::spikes) {
        const Size picture = SpikeRow::pictureSize();
        const float scale = spikeWidth / picture.width;
        const float unit = scale * picture.height;
        // Only whole spikes are placed and the height shrinks to match: 290 with a unit of 40
        // gives 7 spikes and 280. The strip and the distance to the next hazard both use the
        // shrunken height.
        const int count = static_cast<int>(row.height / unit);
        row.height = static_cast<float>(count) * unit;
        row.strip = &row.node->add<Node>({.at = {stripX, 0}, .tag = 101});
        // Each spike covers its own stretch of the strip, pointing into the field.
        SpikeRow{.first = {right ? stripWidth : 0, unit / 2},
                 .step = {0, unit},
                 .count = count,
                 .scale = scale,
                 .rotation = right ? 180.0f : 0,
                 .z = effectZ}
            .addTo(*row.strip);
    } else {
        row.strip = &row.node->add<Node>({.at = {stripX, 0}, .tag = 102, .visible = false});
        ClippingNode& wall = right ? *rightWall : *leftWall;
        // The cut hangs in the wall's stencil, not under the row's node, so update has to move and
        // remove it. A gap 200 high is cut 230 high, while the strip that kills stays at 200.
        row.cut = &wall.stencil().add<Layout>({.at = {0, y - cutMargin}}, Size{wallWidth, row.height + 2 * cutMargin},
                                              colors::white);
    }
    row.strip->setSize({stripWidth, row.height});
}

void Mode81::createRain() {
    for (int made = 0; made < randomInt(2, 4); ++made) {
        const Vec2 at{static_cast<float>(randomInt(5, static_cast<int>(winSize.width) - 5)),
                      winSize.height * static_cast<float>(randomInt(10, 13)) / 10};
        auto& streak = add<Layout>({.at = at, .anchor = {0.5f, 0}, .z = squareZ, .opacity = 100},
                                   Size{10, static_cast<float>(randomInt(180, 240))}, colors::white);
        streak.run(act::sequence(act::moveBy(0.25f, {0, -winSize.height * 1.2f}), act::removeSelf()));
    }
}

// Touches

bool Mode81::isJumping() const {
    return square->hasAction(jumpTag);
}

bool Mode81::isOnRight() const {
    // Goes by position alone, so during a jump the answer flips as the square passes the middle of
    // the window.
    return square->x() > winSize.width / 2;
}

// The first tap both starts the game and jumps. A tap during a jump is dropped, not kept for the
// landing.
bool Mode81::onTouchBegan(const Touch&) {
    if (!started) {
        musicManager->autoPlayMusic();
        start();
        helpFinger->dismiss();
        if (!isJumping())
            jump();
    } else if (isUnderWay() && !isJumping()) {
        jump();
    }
    return true;
}

void Mode81::jump() {
    const Vec2 target{wallX(!isOnRight()), square->y()};
    square->run(act::sequence(act::sineInOut(act::moveTo(jumpSeconds(), target)),
                              act::call([this](Node&) { squareMoveOverSet(); })),
                jumpTag);
}

void Mode81::squareMoveOverSet() {
    musicManager->autoPlayMusic();
    scoreAt(square->worldBox().centre());
    rushScoreAct();
    const bool left = !isOnRight();
    // The square has landed by now, so isOnRight names the new wall; the effects sit on that
    // wall's inner face, not at the square's centre.
    const Vec2 face{left ? wallWidth : winSize.width - wallWidth, square->y()};
    wave->setPosition(face);
    wave->setVisible(true);
    wave->play(0, Looping::Once);
    add<ParticleSystem>({.at = face, .z = effectZ, .rotation = left ? 180.0f : 0}, "wall_tx_kuai.plist",
                        ParticleOptions{.color = squareColour});
}

void Mode81::rushScoreAct() {
    Label& label = addTitleText(*this, {.at = {winSize.width * 0.5f, winSize.height * 0.3f}, .color = squareColour},
                                {"+1", 60}, {"+1", 60});
    label.run(act::spawn(act::moveBy(0.5f, {0, winSize.height * 0.4f}), act::fadeOut(0.55f)));
    label.run(act::sequence(act::delay(0.55f), act::removeSelf()));
}

// Each frame

Rect Mode81::stripBox(const WallHazard& hazard) const {
    // The strip's position is relative to its row's node, hence the sum. It is compared with the
    // square's world box, so the container has to stay unmoved and unscaled.
    return {hazard.node->position() + hazard.strip->position(), hazard.strip->size()};
}

void Mode81::update(float) {
    rows.advance();
    for (WallHazard& hazard : rows.rows)
        if (hazard.cut)
            hazard.cut->setY(hazard.y() - cutMargin);
    // What has left the window is gone for good.
    while (!rows.empty() && rows.first().y() + rows.first().height < 0) {
        // The cut goes before its row is retired, since the row holds the pointer to it.
        if (Node* cut = rows.first().cut)
            cut->remove();
        rows.retire([](const WallHazard&) { return true; }, 1);
    }
    const Rect body = square->worldBox();
    for (const WallHazard& hazard : rows.rows)
        if (body.intersects(stripBox(hazard)))
            return hit(hazard);
    // Keeps four hazards in play: when one is retired, three are left and one is added above them.
    while (rows.rows.size() <= 3)
        createSquare();
}

void Mode81::hit(const WallHazard& hazard) {
    const bool left = !isOnRight();
    const bool spikes = hazard.kind == WallHazard::spikes;
    // Spikes burst at the wall's inner face, a gap almost at the window's edge, because the wall
    // is cut away there.
    const float edge = spikes ? wallWidth : 2;
    const Rect body = square->worldBox();
    const Rect strip = stripBox(hazard);
    // For a gap the burst is kept inside the opening. With the square's bottom at 500, a gap from
    // 520 to 700 puts it at 550, and one from 300 to 505 at 490.
    float y = square->y();
    if (spikes)
        y = body.y + body.height * 0.5f;
    else if (strip.y > body.y)
        y = strip.y + 30;
    else if (strip.top() - 10 < body.y)
        y = strip.top() - 15;
    add<ParticleSystem>({.at = {left ? edge : winSize.width - edge, y}, .z = effectZ, .rotation = left ? 180.0f : 0},
                        "wall_tx_siwang.plist", ParticleOptions{.color = squareColour});
    square->setVisible(false);
    // Ends a jump in progress, so that its closing call cannot score a landing after the crash.
    square->stopAllActions();
    lose(Loss::crash);
}

// The loss and the continue

void Mode81::onLoss(Loss cause) {
    ActionMode::onLoss(cause);
    CameraShockBig(2.5f);
    scheduleOnce("backOffWall", 0.15f, [this] {
        // Tested when the delay ends, not at the moment of the loss; without an offer the square
        // stays hidden.
        if (!reliveOffered)
            return;
        const bool right = isOnRight();
        square->setX(right ? wallX(true) - backOff : wallX(false) + backOff);
        square->setVisible(true);
    });
}

Node* Mode81::prepareResume() {
    // Back to the other wall, growing on the way; that landing scores nothing.
    square->setVisible(true);
    square->setScale(0.1f);
    square->run(act::scaleTo(jumpSeconds() * 0.85f, 1));
    const Vec2 target{wallX(!isOnRight()), square->y()};
    // Under jumpTag this flight counts as a jump, so taps and the bot start no other before it
    // lands.
    square->run(act::sequence(act::sineInOut(act::moveTo(jumpSeconds(), target)), act::call([this](Node&) {
                                  addReliveAct(*this, 5, square->position(), 1);
                                  musicManager->reliveSound(4);
                              })),
                jumpTag);
    return nullptr;
}

int Mode81::earnedDiamonds() const {
    // The fraction is dropped before the limits apply: a score of 10 earns 3, a score of 2 comes
    // to 0 and is raised to 1.
    return std::clamp(static_cast<int>(static_cast<float>(score) * 0.33f), 1, 100);
}

// The bot jumps away when a hazard on its wall is a few frames above the square.

Move Mode81::moveOnBoard() const {
    if (!isTouchEnabled())
        return {};
    const Move tap{{winSize.centre()}};
    if (!started)
        return tap;
    if (!isUnderWay() || isJumping())
        return {};
    const Rect body = square->worldBox();
    const int side = isOnRight() ? WallHazard::right : WallHazard::left;
    // How far the rows fall, at the present speed, in the frames until the next move and three
    // more.
    const float lead = rows.pace.speed * static_cast<float>(framesPerMove + 3);
    for (const WallHazard& hazard : rows.rows) {
        const Rect strip = stripBox(hazard);
        // Hazards wholly below the square are passed over. With a lead of 80 and the square's top
        // at 460, a strip starting at 530 calls for a tap and one at 550 does not yet.
        if (hazard.side == side && strip.top() >= body.y && strip.y - body.top() < lead)
            return tap;
    }
    return {};
}

} // namespace nivaro
