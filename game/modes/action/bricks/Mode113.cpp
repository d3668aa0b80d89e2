/*
 * Builds the brick breaker's screen and its Box2D world, runs a game from its start through loss
 * and continue to its end, and picks the bot's shots. The screen is built once, while each new
 * game replaces the world, its edges, the first ball and the aiming probe. The world, the list of
 * balls and the lossPending flag are shared with the volley code, which steps the world and reads
 * the flag to stand still. The bot moves nothing: it casts rays through the same world and answers
 * with a drag like a player's.
 */
#include "game/modes/action/bricks/Mode113.h"

#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Layout.h"
#include "game/audio/MusicManager.h"
#include "game/data/Mode113DataManager.h"
#include "game/data/Mode113JsonManager.h"
#include "game/modes/action/boards/BackButton.h"
#include "game/modes/action/bricks/Mode113MusicManager.h"
#include "game/shell/FrameAction.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nivaro {
namespace {

constexpr Color bandColor{243, 227, 203};
constexpr Color boardColor{254, 251, 234};
constexpr Color barColor{51, 51, 51};
constexpr const char* backdropFile = "image/Mode113Korva/effect/beijing_kuai.ExportJson";
constexpr const char* guideFile = "image/Mode113Korva/effect/endless_yindao.ExportJson";
constexpr const char* countFont = "image/Mode113Korva/fonts/korva_fonts.fnt";
constexpr Color probeColor{125, 125, 125};
constexpr float guideLift = 82;
constexpr float newGameDelay = 0.3f;
constexpr float lossDelay = 0.5f;
/// Rows below this one are cleared by a continue.
constexpr int clearedRows = 3;
constexpr int mostDiamonds = 100;

} // namespace

Mode113::~Mode113() {
    // The helper's pointer is static and would outlive the world. It is cleared only if it still
    // names this one, since another board may have set its own.
    if (Mode113Box2dHelper::_world == m_world.get())
        Mode113Box2dHelper::_world = nullptr;
    armatureCache().remove(backdropFile);
}

void Mode113::initBaseModeStruct() {
    playsOnAfterContinue = 0.0f;
    scoreBoardId = "com.quillmere.NV4_bricks";
}

Vec2 Mode113::launchPoint() const {
    return m_balls.empty() ? Vec2{winSize.width / 2, Mode113DataManager::getInstance().boardBottom}
                           : m_balls.front()->position();
}

float Mode113::ballWidth() const {
    return m_balls.empty() ? 0 : m_balls.front()->width();
}

// The screen

void Mode113::buildBoard() {
    m_aimAngle.reset();
    m_rowStep = 91;
    // The world comes before the edges, which are bodies in it, and the layers come before
    // startGame, which moves m_hud. newGame later replaces this first world.
    initPhysics();
    addLayers();
    // The level stands on the dark grey of the top bar.
    scoreLabel->setTextColor(colors::white);
    scoreLabel->setOutline(colors::clear, 0);
    initEdge();
    m_ballCountLabel = &add<BitmapLabel>({.scale = 0.5f, .color = barColor, .visible = false}, "x1", countFont);
    addAimLine();
    schedule(&Mode113::tick);
    startGame();
    add<BackButton>({.at = {20, scoreBg->y()}, .anchor = {0, 0.5f}, .z = 5},
                    BackButton::Ask{.onPress = true,
                                    .tip = localized("Back to Main Page?", "返回主界面?"),
                                    .okText = localized("YES", "确认"),
                                    .cancelText = localized("NO", "取消")});
}

void Mode113::addLayers() {
    const float boardBase = winSize.height - bricks::topBarHeight - bricks::boardHeight;
    // On a screen 1024 high the board stands centred on a wider band. Elsewhere one layer serves,
    // lowered by the height of the top bar so that its upper edge ends just under the bar.
    if (winSize.height == 1024) {
        add<ColorLayer>({.at = {0, boardBase}}, bandColor, Size{winSize.width, bricks::boardHeight});
        add<ColorLayer>({.at = {(winSize.width - bricks::boardWidth) / 2, boardBase}}, boardColor,
                        Size{bricks::boardWidth, bricks::boardHeight});
    } else {
        add<ColorLayer>({.at = {0, -bricks::topBarHeight}}, boardColor, Size{bricks::boardWidth, winSize.height});
    }
    // Units lie at 3, under the bar at 4, while balls are added to the mode itself at 5 and pass
    // over both.
    m_hud = &add<Node>({.at = {0, 0}, .z = 4});
    m_hud->add<ColorLayer>({.at = {0, winSize.height - bricks::topBarHeight}}, barColor,
                           Size{winSize.width, bricks::topBarHeight});
    armatureCache().add(backdropFile);
    m_hud->add<Armature>({.at = {winSize.width / 2, boardBase}}, "beijing_kuai").play(0);
    add<ColorLayer>({.at = {0, 0}, .name = "bg3"}, barColor, Size{winSize.width, boardBase});
    m_unitLayer = &add<Node>({.at = {0, 0}, .z = 3});
}

void Mode113::addAimLine() {
    // Anchored at the middle of its lower edge, the line turns about the launch point, and a
    // smaller height cuts it at the far end.
    m_aimLine = &add<Layout>({.anchor = {0.5f, 0}, .visible = false});
    m_aimLine->setClipping(true);
    auto& frames = m_aimLine->add<FrameAction>({.anchor = {0.5f, 0}, .color = aimColor});
    frames.addFrameFiles(aimFrames, aimFrameCount);
    frames.play(aimFrames, 0.05f, true);
    aimFrameSize = frames.getContentSize();
    m_aimLine->setSize(aimFrameSize);
    frames.setPosition({aimFrameSize.width / 2, 0});
}

void Mode113::initPhysics() {
    // The world that this one replaces goes with all its bodies.
    m_world = std::make_unique<b2World>(b2Vec2(0, 0));
    // A new world has no listener and the helper still names the old one, so both are set before
    // any unit is made. Without gravity, balls fly straight between bounces.
    m_world->SetContactListener(this);
    Mode113Box2dHelper::_world = m_world.get();
    hasOwnBodies = true;
}

void Mode113::initEdge() {
    const auto& data = Mode113DataManager::getInstance();
    b2BodyDef def;
    def.position = toMetres({data.boardLeft, data.boardBottom});
    const float w = bricks::boardWidth / bricks::pixelsPerMetre;
    const float h = bricks::boardHeight / bricks::pixelsPerMetre;
    const auto addEdge = [](b2Body& body, b2Vec2 from, b2Vec2 to) {
        b2EdgeShape edge;
        edge.SetTwoSided(from, to);
        b2FixtureDef fixture;
        fixture.shape = &edge;
        fixture.density = 0;
        body.CreateFixture(&fixture);
    };
    // The floor is a body of its own so that BeginContact can tell a landing from a bounce by
    // comparing bodies. Box2D copies the shape into the fixture, so a local edge will do.
    m_walls = m_world->CreateBody(&def);
    addEdge(*m_walls, {0, h}, {w, h});
    addEdge(*m_walls, {0, 0}, {0, h});
    addEdge(*m_walls, {w, 0}, {w, h});
    m_floor = m_world->CreateBody(&def);
    addEdge(*m_floor, {0, 0}, {w, 0});
}

// A game

void Mode113::startGame() {
    clearAllUnit();
    m_hud->setPosition({0, 0});
    scheduleOnce(&Mode113::newGame, newGameDelay);
}

void Mode113::newGame() {
    auto& data = Mode113DataManager::getInstance();
    lossPending = false;
    m_ballSkin = data.getBallID();
    seedRand31(static_cast<std::uint32_t>(wallClock().seconds()));
    const int pairs = static_cast<int>(Mode113JsonManager::getInstance().colorMap.size());
    // With an empty colour map the range is still 1 to 1, which gives 101.
    data.setRandColor(100 + randomInt(1, std::max(pairs, 1)));

    // Units go while the old world still holds their bodies. Replacing the world leaves m_walls
    // and m_floor pointing at freed bodies until initEdge sets them again.
    clearAllUnit();
    initPhysics();
    initEdge();
    m_unitLayer->removeAllChildren();

    Mode113BaseUnit& first = createBall();
    first.placeAt({winSize.width / 2, data.boardBottom + first.width() / 2});
    if (data.isNewbieGuide())
        showGuide();
    setBallNumberTextPosition(first.position());
    m_ballCountShown = 1;
    updateBallNumberText();
    m_ballCountLabel->setVisible(true);
    if (m_aimPreview) {
        // The probe is a ball of the same skin, so it bounces alike, but it stays out of m_balls
        // and so never counts as launched or landed.
        auto made = Mode113BaseUnit::create(eUnitType::ball, m_ballSkin);
        m_probe = &add(Place{.z = 5, .color = probeColor, .visible = false}, std::move(made));
        m_probe->placeAt(first.position());
        m_aimLine->setPosition(first.position());
    }
    score = 0;
    m_extraBalls = 0;
    m_gatheredCount = 0;
    m_allLanded = false;
    addUnit();
}

void Mode113::showGuide() {
    Mode113DataManager::getInstance().setNewbieGuide(false);
    armatureCache().add(guideFile);
    auto& guide =
        add<Armature>({.at = launchPoint() + Vec2{0, guideLift}, .z = 3000, .tag = guideTag}, "endless_yindao");
    guide.setOnComplete([this, &guide] {
        // Counted from 0, an untouched guide plays twice: the first end makes 1, the second makes
        // 2 and removes it. Finger moves raise the same count, so a drag lets it go after the
        // current run.
        if (++m_guideTouches > 1) {
            guide.remove();
            armatureCache().remove(guideFile);
        } else {
            guide.play(0, Looping::Once);
        }
    });
    guide.play(0, Looping::Once);
}

// The end of a life

void Mode113::loseAtTheBottom() {
    // Until newGame or resurrection clears this, tick does not run the normal step and no new drag
    // can begin.
    lossPending = true;
    lose(Loss::crash, lossDelay);
}

void Mode113::onLoss(Loss) {
    musicManager->overSound();
    CameraShockBig(2.5f);
}

Node* Mode113::prepareResume() {
    resurrection();
    return m_balls.empty() ? nullptr : m_balls.front();
}

void Mode113::resurrection() {
    lossPending = false;
    Mode113MusicManager::getInstance().playFuhuo();
    if (m_balls.empty())
        return;
    const float floorY = Mode113DataManager::getInstance().boardBottom + ballWidth() / 2;
    for (Mode113BaseUnit* ball : m_balls)
        ball->placeAt({ball->x(), floorY});
    // The loop walks a copy, so removals from m_units cannot upset it. Rows 0 to 2 go and row 3
    // stays. A pick-up there vanishes without adding a ball, as m_extraBalls is not touched.
    for (Mode113BaseUnit* unit : std::vector(m_units))
        if (unit->m_row < clearedRows) {
            if (unit->isBlock())
                createDisappearAni(unit->m_unitType, unit->position(), unit->color(), false);
            removeUnitByUnit(unit);
        }
}

void Mode113::GameOver() {
    for (Mode113BaseUnit* unit : m_units) {
        unit->removeEffect();
        if (unit->m_unitType == eUnitType::extraBall)
            unit->removeChild("shadow");
        unit->stopAllActions();
        unit->run(
            act::sequence(act::spawn(act::tintTo(0.6f, {166, 166, 166}), act::fadeOut(0.6f), act::scaleTo(0.6f, 0.1f)),
                          act::call([](Node& node) {
                              node.setScale(0.1f);
                              node.setVisible(false);
                          })));
    }
    if (score > Mode113DataManager::getInstance().getBestScore())
        Mode113DataManager::getInstance().setBestScore(score);
    ActionMode::GameOver();
}

int Mode113::earnedDiamonds() const {
    // A score of 0 still earns 1, and 250 earns 100.
    return std::clamp(score, 1, mostDiamonds);
}

} // namespace nivaro

// The bot

namespace nivaro {

Move Mode113::dragToAim(float degrees) const {
    constexpr float dragLength = 120;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 from{winSize.width / 2, Mode113DataManager::getInstance().boardBottom + bricks::cellSize};
    // 0 degrees is straight up and 30 swipes by about (60, 104). The length of 120 is well over
    // the 25 points that onTouchEnded asks for.
    return {.points = {from}, .swipe = Vec2{std::sin(radians), std::cos(radians)} * dragLength};
}

namespace {

/// The nearest wall or block on a ray, and the pick-ups before it.
class RayHits final : public b2RayCastCallback {
public:
    // Box2D reports fixtures in no fixed order. Answering -1 ignores one, and answering its
    // fraction shortens the ray to it, so later reports are nearer and the last one kept is the
    // nearest. Balls and the probe are dynamic and are passed over.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (fixture->GetBody()->GetType() == b2_dynamicBody)
            return -1;
        if (fixture->IsSensor()) {
            pickUps.emplace_back(fixture->GetBody(), fraction);
            return -1;
        }
        nearest = fixture;
        at = point;
        facing = normal;
        share = fraction;
        return fraction;
    }

    b2Fixture* nearest = nullptr;
    b2Vec2 at;
    b2Vec2 facing;
    float share = 1;
    std::vector<std::pair<b2Body*, float>> pickUps;
};

} // namespace

int Mode113::foreseenHits(float degrees) const {
    // A ray that bounces as a ball would, counting the blocks it meets and, more, the +1 balls it passes.
    constexpr int bounces = 10;
    // Metres, so 2000 points for each stretch between bounces.
    constexpr float reach = 20;
    constexpr int pickUpWorth = 4;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    b2Vec2 from = toMetres(launchPoint());
    b2Vec2 way(std::sin(radians), std::cos(radians));
    std::vector<b2Body*> taken;
    int hits = 0;
    for (int bounce = 0; bounce < bounces; ++bounce) {
        RayHits ray;
        m_world->RayCast(&ray, from, from + reach * way);
        // A pick-up may have been reported before a nearer block cut the ray, so those beyond the
        // hit are dropped. Each counts once over the whole path, whereas a block counts at every
        // bounce.
        for (const auto& [body, share] : ray.pickUps)
            if (share <= ray.share && std::ranges::find(taken, body) == taken.end()) {
                taken.push_back(body);
                hits += pickUpWorth;
            }
        if (!ray.nearest || ray.nearest->GetBody() == m_floor)
            break;
        if (ray.nearest->GetBody() != m_walls)
            ++hits;
        // Mirrors the heading at the surface: (0.6, 0.8) against a ceiling facing (0, -1) becomes
        // (0.6, -0.8). The next ray starts one point off the surface, or it could hit the same one
        // again.
        way -= 2 * b2Dot(way, ray.facing) * ray.facing;
        from = ray.at + 0.01f * ray.facing;
    }
    return hits;
}

Move Mode113::moveOnBoard() const {
    if (!isAiming())
        return {};
    constexpr int widest = 79;
    constexpr int stride = 2;
    int best = 0;
    int bestHits = -1;
    // Tries the 80 odd angles from -79 to 79. Any result beats the starting -1, and only a higher
    // count replaces the best, so the leftmost angle wins a tie.
    for (int degrees = -widest; degrees <= widest; degrees += stride)
        if (const int hits = foreseenHits(static_cast<float>(degrees)); hits > bestHits) {
            best = degrees;
            bestHits = hits;
        }
    return dragToAim(static_cast<float>(best));
}

} // namespace nivaro
