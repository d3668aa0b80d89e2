/*
 * Rolls a ball along z over a floor that is built ahead of it and taken up behind it, while a tap
 * flips the side it drifts to. step drives the run: it moves the ball, scores, drops passed rows,
 * adds floor and spikes, and last asks checkGameOver whether the run ends. A slower timer calls
 * refreshDeleteCollision, which clears and raises the spikes. tiles_ has to stay in order of z,
 * with a row's tiles sharing one tag, because step, checkGameOver and the bot rely on it. endRun
 * sets crashed, which blocks touches until funcOK puts the ball back on the floor.
 */
#include "game/modes/action/stage3d/ModeJustRolling124.h"

#include "engine/action/Actions.h"
#include "engine/action/Actions3D.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Random.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/SceneCamera.h"
#include "engine/draw/Shader.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Sprite3D.h"
#include "engine/scene/Director.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/PaletteWalk.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ranges>

namespace nivaro {
namespace {

constexpr const char* cubeModel = "image/ModeHop123/cube02.c3b";
constexpr const char* boxPicture = "image/universal/box64.png";
constexpr Color fogColour{148, 255, 140, 125};
constexpr Color greenA{140, 254, 29};
constexpr Color greenB{130, 240, 59};
constexpr Color spikeColour{69, 128, 6};
constexpr float middleX = 50;
constexpr float startZ = 50;
constexpr float ballY = 9;
constexpr float ballScale = 0.2f;
constexpr float shadowScale = 0.08f;
constexpr float tileY = 6;
/// The slab is 1.3 thick: at this y scale its top lies right under the ball.
constexpr float tileScaleY = 1.5f;
constexpr float forwardSpeed = 80;
// Added once a step without dt, unlike forwardSpeed. The bot counts its places in these half
// units.
constexpr float driftPerFrame = 0.5f;
constexpr float unitsPerPoint = 40;
/// Units behind the ball after which a row, a spike or a section goes.
constexpr float passed = 40;
// Marks a rising spike that has been lifted, so that it isn't lifted twice.
constexpr int risenTag = 999;
/// Rows the floor keeps, the few behind the ball among them.
constexpr int floorRows = 18;
constexpr float lossDelay = 1;
/// How far before a narrow section the bot makes for the strip that goes on.
constexpr float lookForStrip = 120;

/// A spike of a pattern, from the pattern's base, and its kind: 1 low, 2 tall.
struct Spot {
    float dx;
    float dz;
    int kind;
};

struct Pattern {
    std::vector<Spot> spots;
    /// Units on to the next pattern.
    float length;
    float baseX = middleX;
};

int anyKind() {
    return rand31() % 2 + 1;
}

float drawn(int low, int high) {
    return static_cast<float>(randomInt(low, high));
}

/// Each draws its spikes, its random values in the order that keeps a seeded game the same.
using PatternDraw = Pattern (*)();
// addCollision picks by number less one, and up to 30 points draws only from the first four, so
// the order of the entries matters.
constexpr std::array<PatternDraw, 7> patterns{
    // Two beside the way, and perhaps one in the middle before them and another after.
    [] {
        const int side = anyKind();
        const int middle = anyKind();
        Pattern p{{{-15, 30, side}, {15, 30, side}}, 90};
        if (rand31() % 100 <= 70) {
            p.spots.push_back({0, 0, middle});
            if (rand31() % 100 <= 70)
                p.spots.push_back({0, 60, middle});
        }
        return p;
    },
    // Five in a slanting line.
    [] {
        const int kind = anyKind();
        const bool toRight = rand31() % 2 == 1;
        // s shifts the whole line: to the right with s = 6 the spikes lie at -6, -3, 0, 3 and 6,
        // each 33 units farther on.
        const float s = drawn(0, 15);
        Pattern p{{}, 195};
        for (int j = 0; j < 5; ++j)
            p.spots.push_back({toRight ? 3.0f * j - s : s - 3.0f * j, 33.0f * j, kind});
        return p;
    },
    // One.
    [] {
        const int kind = anyKind();
        return Pattern{{{drawn(-10, 10), 0, kind}}, 30};
    },
    // A column, straight or scattered.
    [] {
        const int count = randomInt(3, 5);
        const float x = drawn(-10, 10);
        const bool scattered = rand31() % 2 == 1;
        // Three spikes give 135 units: the last stands at 70, which leaves 65 free before the next
        // pattern.
        Pattern p{{}, 35.0f * count + 30};
        for (int j = 0; j < count; ++j) {
            const int kind = anyKind();
            p.spots.push_back({scattered ? drawn(-10, 10) : x, 35.0f * j, kind});
        }
        return p;
    },
    // Pairs, each as wide as it draws.
    [] {
        const int rows = randomInt(1, 5);
        Pattern p{{}, 35.0f * rows + 30};
        for (int j = 0; j < rows; ++j) {
            const int kind = anyKind();
            const float v = drawn(5, 10);
            p.spots.insert(p.spots.end(), {{v, 35.0f * j, kind}, {-v, 35.0f * j, kind}});
        }
        return p;
    },
    // A funnel.
    [] {
        Pattern p{{}, 275};
        // The way narrows from 28 units between the spikes to 16 at the fourth pair, and widens
        // again.
        const std::array<float, 7> halves{14, 12, 10, 8, 10, 12, 14};
        for (std::size_t j = 0; j < halves.size(); ++j) {
            const int kind = anyKind();
            const float dz = 35.0f * static_cast<float>(j);
            p.spots.insert(p.spots.end(), {{halves[j], dz, kind}, {-halves[j], dz, kind}});
        }
        return p;
    },
    // A winding corridor, bent to one side.
    [] {
        constexpr std::array<float, 12> curve{-2, -5, -8, -11, -13, -15, -13, -11, -8, -5, -2, -2};
        const bool left = rand31() % 2 == 1;
        // The two spikes of a pair stand 20 apart and their middle is baseX + c. Bent left it runs
        // from 57 to 44 and back to 57; the mirrored one runs from 43 to 56 and back.
        Pattern p{{}, 390, left ? 59.0f : 41.0f};
        for (std::size_t j = 0; j < curve.size(); ++j) {
            const int kind = anyKind();
            const float c = left ? curve[j] : -curve[j];
            const float dz = 30 + 30.0f * static_cast<float>(j);
            p.spots.insert(p.spots.end(), {{10 + c, dz, kind}, {-10 + c, dz, kind}});
        }
        return p;
    },
};

// With parity true the odd k get the first green, otherwise the even ones. addLine flips parity at
// each call, which makes the checks of plain rows alternate.
bool colourAt(bool parity, int k) {
    return parity == (k % 2 == 1);
}

} // namespace

// The start at z 50 scores 0 and z 130 scores (130 - 50) / 40 = 2; a begun stretch of 40 units
// counts nothing yet.
int ModeJustRolling124::scoreAt(float ballZ) {
    return static_cast<int>((ballZ - startZ) / unitsPerPoint);
}

// Building

void ModeJustRolling124::initBaseModeStruct() {
    // The touch after a continue sets the ball rolling, as the first one does.
    firstTouchOnlyResumes = false;
    whileUnderWay(&ModeJustRolling124::step);
    whileUnderWay(&ModeJustRolling124::refreshDeleteCollision, 0.04f);
}

void ModeJustRolling124::buildBoard() {
    // Kept after the game, as the whole engine's.
    director().setClearColor(fogColour);
    // Has to exist before createFloor, as addTile takes its shader from the first state.
    fog = FogStates("image/Shader/fogRolling.vert", "image/Shader/fogRolling.frag");
    const auto& state = fog.addState(fogColour, greenA);
    state->uniforms["u_fogColor"][3] = 0.5f;
    state->uniforms["u_secondGreen"] = FogStates::fractions(greenB);
    addReplayButton();
    buildStage({.at = {middleX, 50, 6}, .target = {middleX, 5, 68}});
    addLight(Light::Kind::Directional, colors::white, 1.3f).setDirection({-0.8f, -2, 1.5f});
    shadow = &addShadow({middleX, 7, startZ - 0.5f}, shadowScale);
    shadow->setGlobalOrder(4);
    ball_ = &addModel({.model = "image/ModeHop123/sphere.c3b",
                       .picture = "image/ModeHop123/spheretex.png",
                       .at = {middleX, ballY, startZ},
                       .scale = ballScale,
                       .color = anyOf(ballColours),
                       .order = 5});
    cameraOffset = worldCamera().position3D() - ball_->position3D();
    // addLine spaces the tiles by this unscaled size, which holds because they are stretched only
    // in y. It must be read before createFloor.
    tileSize = Sprite3D(cubeModel).mesh().bounds.size();
    sphereSize = ball_->mesh().bounds.size();
    checkAddRecord(middleX, 70);
    createFloor();
    addCollision(randomInt(1, 7));
    addCollision(randomInt(1, 7));
}

// The floor

void ModeJustRolling124::createFloor() {
    // Counts calls, not rows: a call that reaches sectionZ lays a whole narrow section.
    for (int i = 0; i < floorRows; ++i)
        addLine();
}

ModeJustRolling124::Tile::Tile(bool firstGreen, Color green)
    : SpriteFog3D(cubeModel, "image/ModeFinalShift127/fogBox.png"), firstGreen(firstGreen), green_(green) {
    setFaces(allFaces);
}

void ModeJustRolling124::Tile::setFaces(int faces) {
    // Sixteen shapes in all, made once: the floor's program takes the green from where its corners lie on the
    // picture, which it never samples, so that tiles of both greens draw together, nearest first.
    static std::array<MeshPtr, 16> shapes;
    faces_ = faces;
    // Two entries for each set of faces: set 5 with the second green is entry 11. faces must lie
    // within 0 to 7.
    MeshPtr& made = shapes[static_cast<std::size_t>(faces) * 2 + (firstGreen ? 0 : 1)];
    if (!made) {
        const Mesh& slab = mesh();
        auto cut = std::make_shared<Mesh>(slab);
        cut->texCoords.assign(slab.positions.size(), Vec2{firstGreen ? 0.0f : 1.0f, 0});
        cut->indices.clear();
        for (std::size_t t = 0; t + 2 < slab.indices.size(); t += 3) {
            // A triangle belongs to the side its first corner's normal points to. Those that face
            // none of the three sides, such as the top, get 0 and are kept.
            const Vec3 facing = slab.normals[slab.indices[t]];
            const int face = facing.z < -0.5f ? front : facing.x < -0.5f ? left : facing.x > 0.5f ? right : 0;
            if (face == 0 || (faces & face) != 0)
                cut->indices.insert(cut->indices.end(), slab.indices.begin() + static_cast<std::ptrdiff_t>(t),
                                    slab.indices.begin() + static_cast<std::ptrdiff_t>(t + 3));
        }
        made = std::move(cut);
    }
    shape = made;
}

void ModeJustRolling124::Tile::draw(DrawList& list, const Matrix& toWorld) {
    if (!list.canSee(mesh().bounds, toWorld))
        return;
    // Its tint shows in its program only through the picture's place, so all draw alike.
    list.solid(toWorld, shape, texture(), colors::white.withAlpha(shownColor().a),
               {.shader = shader(), .lightMask = lightMask()});
}

// Appends at the back of tiles_, so callers have to add rows from near to far. fitFaces comes
// last, as it needs the tile's place.
ModeJustRolling124::Tile& ModeJustRolling124::addTile(float x, float z, int tag, bool colourA, bool tinted) {
    auto& tile = world().add<Tile>({.tag = tag}, colourA, colourA ? greenA : greenB);
    tile.setScale(1, tileScaleY, 1);
    tile.setCameraMask(worldFlag);
    tile.setPosition3D({x, tileY, z});
    tile.setShader(fog.states().front());
    // All tiles draw together, after the spikes that come between their rows.
    tile.setGlobalOrder(1);
    if (tinted)
        tile.setColor(tile.green());
    tiles_.push_back(&tile);
    fitFaces(tile);
    return tile;
}

// Leaves out sides that a neighbour covers. A tile beside the new one loses the side between them
// as well, but a tile in front keeps its faces, since only front, left and right can be cut. New
// rows go on at the far end, so no older tile needs its front cut.
void ModeJustRolling124::fitFaces(Tile& tile) {
    const float width = tileSize.x, depth = tileSize.z;
    const auto near = [](float one, float other) { return std::abs(one - other) < 0.01f; };
    int faces = Tile::allFaces;
    for (Tile* other : tiles_) {
        if (other == &tile)
            continue;
        const float dx = other->x() - tile.x(), dz = other->positionZ() - tile.positionZ();
        if (near(dz, 0) && near(dx, -width)) {
            faces &= ~Tile::left;
            other->setFaces(other->faces() & ~Tile::right);
        } else if (near(dz, 0) && near(dx, width)) {
            faces &= ~Tile::right;
            other->setFaces(other->faces() & ~Tile::left);
        } else if (near(dx, 0) && near(dz, -depth)) {
            faces &= ~Tile::front;
        }
    }
    tile.setFaces(faces);
}

// Lays one plain row of four or, once the floor has reached sectionZ, a whole narrow section of 8
// to 11 rows.
void ModeJustRolling124::addLine() {
    const bool empty = tiles_.empty();
    const float lastZ = empty ? startZ : tiles_.back()->positionZ();
    parity = !parity;
    const float width = tileSize.x;
    const float depth = tileSize.z;
    // Reads the last tile afresh on each call, so within a section each row follows the one just
    // laid, with the next tag.
    const auto nextRow = [&] {
        return std::pair{tiles_.empty() ? startZ : tiles_.back()->positionZ() + depth,
                         tiles_.empty() ? 1 : tiles_.back()->tag() + 1};
    };
    if (sectionZ > lastZ) {
        const auto [z, tag] = nextRow();
        for (int k = 1; k <= 4; ++k)
            addTile(middleX + (static_cast<float>(k) - 2.5f) * width, z, tag, colourAt(parity, k), false);
        checkAddRecord(middleX, z);
        return;
    }
    sectionZ += drawn(600, 800);
    const int strips = rand31() % 2 + 1;
    const int rows = randomInt(8, 11);
    // With two strips both run for the first 3 to 6 rows, then only one goes on: at x 40 if side
    // is true, else at 60. With 9 rows and forked 4, rows 5 to 9 have one tile each.
    const int forked = randomInt(3, 6);
    const bool side = (rand31() & 1) != 0;
    for (int i = 1; i <= rows; ++i) {
        const auto [z, tag] = nextRow();
        std::vector<float> xs{middleX};
        if (strips == 2) {
            xs = {side ? 40.0f : 60.0f};
            if (i <= forked)
                xs.push_back(side ? 60.0f : 40.0f);
        }
        for (const float x : xs) {
            addTile(x, z, tag, colourAt(parity, i), true);
            checkAddRecord(x, z);
        }
    }
    // The span reaches 10 units past the section's last row. refreshDeleteCollision clears the
    // spikes inside it, and funcOK finds the ball's strip by it.
    sections_.push_back({lastZ - 10, lastZ + static_cast<float>(rows) * depth + 10, side});
}

void ModeJustRolling124::checkAddRecord(float x, float z) {
    // Waits for the first row at or beyond the best score's place: a best of 5 lies at 40 * 5 + 50
    // = 250. Once set, record stops further markers.
    if (record || best == 0 || z < unitsPerPoint * static_cast<float>(best) + startZ)
        return;
    record = &world().add<Sprite>({.scale = 0.07f}, "image/thanks/thanks03.png");
    record->setPosition3D({x, ballY, z});
    record->setCameraMask(worldFlag);
    record->setGlobalOrder(5);
}

// The spikes

Sprite3D& ModeJustRolling124::getCollision(int kind, bool rising) {
    Sprite3D& spike =
        addModel({.model = "image/ModeJustRolling124/spike001.obj", .picture = boxPicture, .color = spikeColour});
    spike.setScale(5, kind == 1 ? 2.5f : 5, 5);
    (rising ? risers_ : spikes_).push_back(&spike);
    return spike;
}

// Up to 30 points the number passed in gives way to a new one from 1 to 4. One draw decides
// whether the whole pattern rises or stands from the start.
void ModeJustRolling124::addCollision(int pattern) {
    if (score <= 30)
        pattern = randomInt(1, 4);
    const bool rising = rand31() % 2 == 1;
    const Pattern drawn = patterns[static_cast<std::size_t>(pattern - 1)]();
    for (const Spot& spot : drawn.spots) {
        Sprite3D& spike = getCollision(spot.kind, rising);
        // refreshDeleteCollision lifts the spike by the same scaleY. A tall one starts at 8 - 5 =
        // 3 and comes up to 8.
        const float sunk = rising ? spike.scaleY() : 0;
        spike.setPosition3D({drawn.baseX + spot.dx, 2 + 6 - sunk, obstacleZ + spot.dz});
    }
    obstacleZ += drawn.length;
}

void ModeJustRolling124::refreshDeleteCollision() {
    const float z = ball_->positionZ();
    const auto clear = [&](std::vector<Sprite3D*>& list, auto&& goes) {
        std::erase_if(list, [&](Sprite3D* spike) {
            if (!goes(spike->positionZ()))
                return false;
            spike->remove();
            return true;
        });
    };
    const auto raise = [&](float reach) {
        for (Sprite3D* spike : risers_) {
            if (spike->tag() != risenTag && spike->positionZ() - z <= reach) {
                spike->setTag(risenTag);
                spike->run(act::moveBy(0.3f, Vec3{0, spike->scaleY(), 0}));
            }
        }
    };
    const auto behind = [&](float at) { return z - at >= passed; };
    // Spikes beyond the floor built so far would stand in the air.
    const float floorEnd = tiles_.empty() ? z : tiles_.back()->positionZ() + 5;
    for (const auto* list : {&spikes_, &risers_})
        for (Sprite3D* spike : *list)
            spike->setVisible(spike->positionZ() <= floorEnd);
    // Without a narrow section a riser comes up when 60 units away, 0.75 s at 80 a second; with
    // one the reach is 30, about 0.38 s.
    if (sections_.empty()) {
        clear(spikes_, behind);
        clear(risers_, behind);
        return raise(60);
    }
    std::erase_if(sections_, [&](const Section& section) { return z - section.endZ >= passed; });
    for (const Section& section : sections_) {
        // Besides the passed spikes this takes those inside the section, wherever the ball is, so
        // the narrow strips are kept free of them.
        const auto goes = [&](float at) { return behind(at) || (at >= section.startZ && at <= section.endZ); };
        clear(spikes_, goes);
        clear(risers_, goes);
        raise(30);
    }
}

// The run

bool ModeJustRolling124::onTouchBegan(const Touch&) {
    if (crashed)
        return false;
    musicManager->autoPlayMusic();
    // The touch that starts the ball, at first or after a continue, leaves the drift as it is;
    // only later ones flip it.
    if (rolling) {
        driftLeft = !driftLeft;
        return true;
    }
    rolling = true;
    start();
    resumeOnTouch();
    return true;
}

void ModeJustRolling124::onTouchMoved(const Touch& touch) {
    if (crashed)
        return;
    const Vec2 by = touch.delta();
    // step sets the camera's place outright, so during the run a shift lasts only until the next
    // frame.
    worldCamera().setPosition3D(worldCamera().position3D() + Vec3{0, by.y, by.x});
}

void ModeJustRolling124::step(float dt) {
    lastSide = driftLeft ? -driftPerFrame : driftPerFrame;
    ball_->setPosition3D(ball_->position3D() + Vec3{lastSide, 0, forwardSpeed * dt});
    const Vec3 at = ball_->position3D();
    shadow->setPosition3D(at - Vec3{0, 2, 0.5f});
    // Adds the difference, so a long frame that passes several marks loses no points.
    if (const int reached = scoreAt(at.z); reached > score)
        addScore(reached - score);
    worldCamera().setPosition3D({middleX, at.y + cameraOffset.y, at.z + cameraOffset.z});
    if (!tiles_.empty() && at.z - tiles_.front()->positionZ() >= passed) {
        const int row = tiles_.front()->tag();
        while (!tiles_.empty() && tiles_.front()->tag() == row) {
            tiles_.front()->remove();
            tiles_.pop_front();
        }
        // The row now nearest was covered in front by the one just removed, so its front is put
        // back.
        for (Tile* first : tiles_) {
            if (first->tag() != tiles_.front()->tag())
                break;
            first->setFaces(first->faces() | Tile::front);
        }
        // A narrow section lays all its rows at once: the floor takes no new line until it is back to its length.
        if (tiles_.empty() || tiles_.back()->tag() - tiles_.front()->tag() + 1 < floorRows)
            addLine();
    }
    if (obstacleZ - at.z <= 300)
        addCollision(randomInt(1, 7));
    if (const Result result = checkGameOver(); result != onFloor)
        endRun(result);
}

ModeJustRolling124::Result ModeJustRolling124::checkGameOver() const {
    Box3 box = ball_->box3D();
    // The ball's box is drawn in by 1 on each side, across and along, so a slight graze doesn't
    // count.
    box.min = box.min + Vec3{1, 0, 1};
    box.max = box.max - Vec3{1, 0, 1};
    // Spikes are tested first, so a ball that touches one while leaving the floor crashes and
    // doesn't fall.
    for (const auto* list : {&spikes_, &risers_})
        if (std::ranges::any_of(*list, [&](const Sprite3D* spike) { return box.intersects(spike->box3D()); }))
            return hit;
    // Its centre, even while it grows back from nothing after a continue.
    const Vec3 c = ball_->box3D().centre();
    for (const Sprite3D* tile : tiles_) {
        // The tiles lie in order, so from 40 units ahead on none can be under the ball.
        if (tile->positionZ() - ball_->positionZ() >= passed)
            return offFloor;
        const Box3 under = tile->box3D();
        if (under.contains({c.x, under.centre().y, c.z}))
            return onFloor;
    }
    return offFloor;
}

void ModeJustRolling124::endRun(Result result) {
    lose(result == hit ? Loss::crash : Loss::fall, lossDelay);
    rolling = false;
    crashed = true;
    shadow->setVisible(false);
    if (result == hit) {
        ball_->setVisible(false);
        playBoomPartical(ball_->position3D());
    } else {
        ball_->run(
            act::spawn(act::fadeOut(0.5f), act::moveBy(0.5f, Vec3{5 * lastSide, -15, 0}), act::scaleTo(0.5f, 0)));
    }
}

void ModeJustRolling124::playBoomPartical(Vec3 at) {
    const int pieces = randomInt(15, 20);
    for (int n = 0; n < pieces; ++n) {
        Sprite3D& piece = addModel({.model = cubeModel, .picture = boxPicture, .at = at, .color = spikeColour});
        const float across = 0.1f + 0.2f * rand31Unit();
        // The slab is 10 deep: the piece is as deep as it is wide, a chip.
        piece.setScale(across, 0.1f + 0.2f * rand31Unit(), across);
        // Each part is a whole number and all three may come out 0. The length is tested for that,
        // since dividing by 0 would spoil the piece's path.
        Vec3 way{drawn(-1, 1), drawn(0, 1), drawn(-1, 1)};
        if (const float length = std::sqrt(way.dot(way)); length > 0)
            way = way / length;
        const float distance = drawn(20, 30);
        const Vec3 to = at + way * distance;
        // The flight lasts longer the farther the piece goes: 20 units take 0.67 s and 30 take 1
        // s.
        const float seconds = distance / 30;
        // The level way takes the whole flight, while the height changes by the drawn amount in
        // the first half and sinks by 3 in the second. The piece removes itself at the end.
        piece.run(act::spawn(
            act::moveBy(seconds, Vec3{to.x - at.x, 0, to.z - at.z}),
            act::sequence(act::easeIn(act::moveBy(seconds / 2, Vec3{0, to.y - at.y, 0}), 0.6f),
                          act::moveBy(seconds / 2, Vec3{0, -3, 0})),
            act::sequence(act::spawn(act::fadeOut(seconds), act::scaleTo(seconds, 0, 0, 0)), act::removeSelf())));
    }
}

// Continuing

void ModeJustRolling124::funcOK() {
    ActionMode::funcOK();
    musicManager->reliveSound(4);
    crashed = false;
    shadow->setVisible(true);
    ball_->stopAllActions();
    const float z = ball_->positionZ();
    // The tiles level with the ball tell the kind of row: one on a single strip, two before the
    // fork ends, four on the plain floor. With any other number the ball isn't moved.
    std::vector<const Sprite3D*> row;
    for (const Sprite3D* tile : tiles_) {
        const Box3 box = tile->box3D();
        if (box.contains({box.centre().x, box.centre().y, z}))
            row.push_back(tile);
    }
    if (row.size() == 1) {
        ball_->setPosition3D({row.front()->x(), ballY, z});
    } else if (row.size() == 2) {
        // On the strip that goes on: the side of the section that the ball is in.
        const auto under =
            std::ranges::find_if(sections_, [&](const Section& s) { return z >= s.startZ && z <= s.endZ; });
        // When no section spans z, the last one laid decides.
        const bool side = under != sections_.end() ? under->side : !sections_.empty() && sections_.back().side;
        const float low = std::min(row.front()->x(), row.back()->x());
        const float high = std::max(row.front()->x(), row.back()->x());
        ball_->setPosition3D({side ? low : high, ballY, z});
    } else if (row.size() == 4) {
        ball_->setPosition3D({middleX, ballY, z});
    }
    ball_->setVisible(true);
    ball_->setOpacity(0);
    ball_->setScale(0);
    ball_->run(act::spawn(act::fadeIn(0.5f), act::scaleTo(0.5f, ballScale)));
    shadow->setPosition3D(ball_->position3D() - Vec3{0, 2, 0.5f});
    shadow->setScale(0);
    shadow->setOpacity(0);
    shadow->run(act::spawn(act::fadeTo(0.5f, 80), act::scaleTo(0.5f, shadowScale)));
    // The lists are emptied at once, so the shrinking spikes can't end the run and are removed
    // only by their own action. obstacleZ stays, so new patterns go on from where the old ones
    // ended.
    for (auto* list : {&spikes_, &risers_}) {
        for (Sprite3D* spike : *list)
            spike->run(act::sequence(act::scaleTo(0.2f, 0, 0, 0), act::removeSelf()));
        list->clear();
    }
}

// The bot

Move ModeJustRolling124::moveOnBoard() const {
    const Move tap{.points = {winSize.at({0.5f, 0.4f})}};
    if (!isTouchEnabled() || crashed)
        return {};
    if (!rolling)
        return tap;
    // Tries every way of turning, a few frames at a time, over the road ahead, and takes the turn now that lasts
    // longest. Its floor keeps the ball's centre a little off the tiles' edges, and its spikes a little wider.
    constexpr int steps = 30;
    constexpr int framesPerStep = 4;
    constexpr float margin = 1.5f;
    const float forward = forwardSpeed * frameTime;
    const float stepLength = forward * framesPerStep;
    const Vec3 from = ball_->position3D();
    const float reach = from.z + stepLength * (steps + 1);
    const Vec3 ballHalf = sphereSize * (ballScale / 2) - Vec3{1, 1, 1};
    struct Flat {
        float x0, x1, z0, z1;
    };
    std::vector<Flat> floor;
    for (const Sprite3D* tile : tiles_) {
        const Box3 box = tile->box3D();
        floor.push_back({box.min.x, box.max.x, box.min.z, box.max.z});
    }
    const float floorEnd = floor.empty() ? from.z : floor.back().z1;
    std::vector<std::vector<Flat>> spikesOfStep(steps);
    for (const auto* list : {&spikes_, &risers_})
        for (const Sprite3D* spike : *list) {
            const Box3 box = spike->box3D();
            // Grown by the ball's half size, so that the ball can be tested as a point.
            const Flat near{box.min.x - ballHalf.x - margin, box.max.x + ballHalf.x + margin,
                            box.min.z - ballHalf.z - margin, box.max.z + ballHalf.z + margin};
            if (near.z1 < from.z || near.z0 > reach)
                continue;
            const int first = std::max(0, static_cast<int>((near.z0 - from.z) / stepLength));
            const int last = std::min(steps - 1, static_cast<int>((near.z1 - from.z) / stepLength));
            for (int s = first; s <= last; ++s)
                spikesOfStep[static_cast<std::size_t>(s)].push_back(near);
        }
    // Needs floor in order of z: lower_bound skips the tiles that end before z, and the loop stops
    // at the first that begins beyond it.
    const auto onTile = [&](float x, float z) {
        // The rows lie in order along the floor.
        auto row = std::ranges::lower_bound(floor, z, {}, &Flat::z1);
        for (; row != floor.end() && row->z0 <= z; ++row)
            if (x >= row->x0 && x <= row->x1)
                return true;
        return false;
    };
    const auto safe = [&](int s, float x, float z) {
        // Beyond the floor built so far nothing is known, so it counts as ground. Elsewhere both
        // points 1.5 to the sides must lie on a tile.
        const bool grounded = z > floorEnd || (onTile(x - margin, z) && onTile(x + margin, z));
        return grounded && std::ranges::none_of(spikesOfStep[static_cast<std::size_t>(s)], [&](const Flat& f) {
                   return x >= f.x0 && x <= f.x1 && z >= f.z0 && z <= f.z1;
               });
    };
    // How many steps a way lasts that drifts left or right over step s from place k (half units from the ball).
    constexpr int places = 2 * steps * framesPerStep + 1;
    std::vector<std::int8_t> lasts(static_cast<std::size_t>(steps * places * 2), -1);
    // Counts whole steps survived, up to 30. Ways that meet at the same step, place and side share
    // one entry, so at most 30 * 241 * 2 = 14460 are worked out instead of 2 to the power of 30
    // ways.
    const std::function<int(int, int, bool)> lasting = [&](int s, int k, bool left) -> int {
        if (s == steps)
            return 0;
        const int index = (s * places + k + places / 2) * 2 + (left ? 1 : 0);
        std::int8_t& known = lasts[static_cast<std::size_t>(index)];
        if (known >= 0)
            return known;
        for (int f = 1; f <= framesPerStep; ++f) {
            k += left ? -1 : 1;
            const float z = from.z + forward * static_cast<float>(s * framesPerStep + f);
            if (!safe(s, from.x + driftPerFrame * static_cast<float>(k), z))
                return known = 0;
        }
        return known = static_cast<std::int8_t>(1 + std::max(lasting(s + 1, k, left), lasting(s + 1, k, !left)));
    };
    // Ahead of a narrow section it heads for the strip that goes on, elsewhere for the middle, where it can turn
    // either way.
    float home = middleX;
    for (const Section& section : sections_) {
        if (from.z < section.startZ - lookForStrip || from.z > section.endZ)
            continue;
        // From the far end, the first tile before endZ is the section's last, and there only the
        // strip that goes on is left.
        const auto last = std::find_if(tiles_.rbegin(), tiles_.rend(),
                                       [&](const Sprite3D* tile) { return tile->positionZ() < section.endZ; });
        if (last != tiles_.rend())
            home = (*last)->x();
        break;
    }
    const bool homeward = std::abs(from.x - home) <= 1 ? driftLeft : home < from.x;
    const int goOn = lasting(0, 0, driftLeft);
    const int turn = lasting(0, 0, !driftLeft);
    // A tap must gain steps or, at equal steps, turn the ball towards home: at x 50 with home at
    // 40, drifting right, it taps.
    const bool turns = turn > goOn || (turn == goOn && homeward != driftLeft);
    return turns ? tap : Move{};
}

} // namespace nivaro
