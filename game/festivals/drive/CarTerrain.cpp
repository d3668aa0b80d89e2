/*
 * Lays out the hills of a drive as a row of key points and keeps a moving stretch of them around
 * the window, both as physics edges and as drawn snow with a band on top. Each Update moves that
 * stretch first, because height lookups start at its first key point, then tests and places
 * pickups, burns fuel and tends the roadside. What happens is reported through the car's
 * callbacks. Hills and pickups are measured in points but the car and the physics in metres, so
 * values cross over by pointsPerMetre. The sprites here draw on whole pixels and leave out what
 * the ground hides.
 */
#include "game/festivals/drive/CarTerrain.h"

#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Sprite.h"
#include "engine/physics/Box2dHelper.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <utility>

namespace nivaro {
namespace {

/// Hills keep this far below the window's top.
constexpr float topMargin = 350;
constexpr float lowest = 200;
constexpr float sampleStep = 10;
constexpr float bandAbove = 30;
constexpr float snowBelow = 20;
/// The snow is a rectangle below the lowest point of each run of this many pieces of its edge.
constexpr std::size_t piecesInARun = 8;
constexpr float groundFriction = 10;
constexpr float pickupReach = 100;
constexpr float aheadOfCar = 1000;
constexpr float fuelEvery = 5000;
constexpr int coinZ = 5;
/// What has left the window this far on the left is gone for good.
constexpr float passedBy = 150;

/// rand() % 100, drawn anew at each use.
int percent() {
    return rand31() % 100;
}

struct GiftColours {
    Color first, second;
};
// Row k - 1 belongs to gift box k: the first colour tints one burst in DelCoin, the second the
// other.
constexpr GiftColours giftColours[] = {
    {{247, 51, 60}, {238, 186, 27}}, {{34, 132, 221}, {186, 68, 211}}, {{253, 171, 13}, {134, 217, 66}}};

} // namespace

/// The snow and the band above it, both solid and drawn without blending, with a smoothed edge along the band's top and
/// one where the snow meets the band.
class CarTerrain::Ground final : public Node {
public:
    // Both lines must have the same number of points, and point i of each must share its x,
    // because draw picks its range from the band's top and uses it on the seam too.
    void set(std::vector<Vec2> bandTop, std::vector<Vec2> snowTop, Color band, Color snow) {
        top = std::move(bandTop);
        seam = std::move(snowTop);
        bandColor = band;
        snowColor = snow;
    }

protected:
    void draw(DrawList& list, const Matrix& toWorld) override {
        // Only the pieces that the window shows: the ground reaches over several windows.
        const Rect& window = list.shown();
        // Piece i joins points i and i + 1, so five points make four pieces. The size test keeps
        // an empty line from wrapping the unsigned count below zero.
        std::size_t first = 0, end = top.size() > 0 ? top.size() - 1 : 0;
        while (first < end && toWorld.apply(top[first + 1]).x < window.x)
            ++first;
        while (end > first && toWorld.apply(top[end - 1]).x > window.right())
            --end;
        if (first >= end)
            return;
        // Beyond the pieces that reach over the window, and below its bottom, nothing of the layer is seen.
        const bool overTheWindow = toWorld.apply(seam[first]).x <= window.x &&
                                   toWorld.apply(seam[end]).x >= window.right() && toWorld.apply(Vec2{}).y <= window.y;
        // The solid ground goes down first, so that the smoothed edges are drawn over its hard
        // borders.
        list.triangles(toWorld, solidGround(seam, top, first, end, snowColor, bandColor, overTheWindow));
        const auto part = [&](const std::vector<Vec2>& line) {
            return std::vector<Vec2>(line.begin() + static_cast<std::ptrdiff_t>(first),
                                     line.begin() + static_cast<std::ptrdiff_t>(end + 1));
        };
        // The width of one pixel in points, such as 0.5 on a screen with two pixels to the point.
        const float pixel = 1 / list.pixelsPerPoint();
        std::vector<Vertex> edges = fadingEdge(part(top), bandColor, pixel);
        const std::vector<Vertex> snowEdge = fadingEdge(part(seam), snowColor, pixel);
        edges.insert(edges.end(), snowEdge.begin(), snowEdge.end());
        list.triangles(toWorld, edges);
    }

private:
    std::vector<Vec2> top, seam;
    Color bandColor, snowColor;
};

// Covers pieces first up to but not including end, so both lines must hold a point at index end.
// Returns plain triangles, three vertices each, with the snow ahead of the band.
std::vector<Vertex> solidGround(const std::vector<Vec2>& seam, const std::vector<Vec2>& top, std::size_t first,
                                std::size_t end, Color snow, Color band, bool overTheWindow) {
    std::vector<Vertex> solid;
    if (first >= end)
        return solid;
    // Room for the worst case: two quads of 6 vertices for each piece, one for each run, and the
    // large triangle. Twenty pieces reserve 240 + 24 = 264 and use at most 240 + 18 + 3 = 261.
    solid.reserve(12 * (end - first) + 6 * ((end - first) / piecesInARun + 2));
    const auto quad = [&](Vec2 lowLeft, Vec2 lowRight, Vec2 highRight, Vec2 highLeft, Color color) {
        for (const Vec2 corner : {lowLeft, lowRight, highRight, lowLeft, highRight, highLeft})
            solid.push_back({.at = corner, .color = color});
    };
    // Software GL fills a tile of 64 pixels in one go, and leaves it uncleared, where one opaque triangle covers all
    // of it; an upright strip a piece wide covers none, and is filled in part in every tile that it crosses. So below
    // the lowest point of all the snow is one triangle whose sides pass outside the window, and below that of each run
    // of pieces one rectangle; only above it is there a strip for each piece.
    float base = 0;
    if (overTheWindow) {
        for (std::size_t i = first; i <= end; ++i)
            base = i == first ? seam[i].y : std::min(base, seam[i].y);
        base = std::max(base, 0.0f);
        // With base at 300 the tip lies at -1156, and the sides are still as wide as left to right
        // down at -428. The layer's zero is at or below the window's bottom here, so the slanted
        // sides stay out of sight.
        const float left = seam[first].x, right = seam[end].x, half = (right - left) / 2;
        constexpr float tile = 64;
        for (const Vec2 corner :
             {Vec2{left - half, base}, Vec2{right + half, base}, Vec2{left + half, -3 * base - 4 * tile}})
            solid.push_back({.at = corner, .color = snow});
    }
    for (std::size_t from = first; from < end;) {
        // Runs share their border point, and the last may be shorter than eight pieces. The floor
        // is taken over both ends, so that no part of the rectangle rises above the seam.
        const std::size_t to = std::min(end, from + piecesInARun);
        float floor = seam[from].y;
        for (std::size_t i = from + 1; i <= to; ++i)
            floor = std::min(floor, seam[i].y);
        floor = std::max(floor, base);
        // A run whose floor is already at base would get a rectangle without height, so it is left
        // out. The strips below skip level pieces at the floor for the same reason.
        if (floor > base)
            quad({seam[from].x, base}, {seam[to].x, base}, {seam[to].x, floor}, {seam[from].x, floor}, snow);
        for (std::size_t i = from; i < to; ++i)
            if (seam[i].y > floor || seam[i + 1].y > floor)
                quad({seam[i].x, floor}, {seam[i + 1].x, floor}, seam[i + 1], seam[i], snow);
        from = to;
    }
    for (std::size_t i = first; i < end; ++i)
        quad(seam[i], seam[i + 1], top[i + 1], top[i], band);
    return solid;
}

void GroundDrawNode::drawPolygon(const std::vector<Vec2>& corners, const std::vector<Vec2>& /*textureCoords*/,
                                 Color fill, float borderWidth, Color border) {
    DrawNode::drawPolygon(corners, fill, borderWidth, border);
}

// Shifts the matrix so that the corner falls on a whole pixel. With two pixels to the point, a
// corner 10.3 points from the window's left is at pixel 20.6, rounds to 21 and moves 0.2 points
// right. A picture that is turned, or not drawn a unit to a pixel, keeps its matrix.
Matrix RoadsideSprite::onWholePixels(const DrawList& list, const Matrix& toWorld, Vec2 corner) {
    const float ppp = list.pixelsPerPoint();
    constexpr float slack = 1e-4f;
    const bool texelForPixel = std::abs(toWorld.m[0] * ppp - 1) < slack && std::abs(toWorld.m[5] * ppp - 1) < slack &&
                               toWorld.m[1] == 0 && toWorld.m[4] == 0;
    if (!texelForPixel)
        return toWorld;
    const Vec2 pixel = (toWorld.apply(corner) - list.shown().origin()) * ppp;
    const Vec2 whole{std::round(pixel.x), std::round(pixel.y)};
    return Matrix::translation((whole - pixel) * (1 / ppp)) * toWorld;
}

void RoadsideSprite::draw(DrawList& list, const Matrix& toWorld) {
    const Rect picture = pictureRect();
    Sprite::draw(list, onWholePixels(list, toWorld, picture.origin()));
}

// Draws just the part of the picture that stands out of the ground, so hidden pixels cost nothing.
// It needs an upright, untrimmed picture and a cover function; otherwise the whole picture is
// drawn.
void GroundedSprite::draw(DrawList& list, const Matrix& toWorld) {
    const Size shown = size();
    const Rect picture = pictureRect();
    const bool plain =
        picture.x == 0 && picture.y == 0 && picture.width == shown.width && picture.height == shown.height;
    if (!cover || !plain || rotation() != 0 || !frame() || shown.height <= 0)
        return RoadsideSprite::draw(list, toWorld);
    const Matrix place = localTransform();
    // Its lower left corner and its scale in the parent's space.
    const Vec2 corner = place.apply(Vec2{});
    const float across = scaleX() * shown.width;
    // A cover at 250 over a corner at 200 hides 49 points, or 98 of the sprite's own at half
    // scale; the point taken off leaves an overlap with the ground. min and max put the ends in
    // order for a mirrored sprite. A zero scale makes the division infinite or not a number, which
    // the next test sends to plain drawing.
    float hidden =
        (cover(std::min(corner.x, corner.x + across), std::max(corner.x, corner.x + across)) - 1 - corner.y) / scaleY();
    if (!(hidden > 0) || scaleY() <= 0)
        return RoadsideSprite::draw(list, toWorld);
    if (hidden >= shown.height)
        return;
    const SpriteFrame& whole = frame();
    // Cut on a whole texel, so that the rest can be drawn a texel to a pixel; a little more of it is then left under
    // the ground.
    const float texelsPerPoint = whole.size().height / shown.height;
    // At 1.5 texels to the point, 49 hidden points are 73.5 texels; cutting at 73 hides about
    // 48.67.
    hidden = std::floor(hidden * texelsPerPoint) / texelsPerPoint;
    const float kept = (shown.height - hidden) / shown.height;
    list.picture(onWholePixels(list, toWorld, {0, hidden}), {0, hidden, shown.width, shown.height - hidden},
                 whole.part({0, 0, whole.size().width, whole.size().height * kept}), shownColor(), {blend()});
}

// holder is the sprite that other methods read: DelCoin takes the gift box number from its tag,
// and OnCoinCollidTest takes a fuel can's reach from its size. The can's background is a sprite of
// its own, so it can spin, a turn in 2.4 seconds, while the can stays upright.
Coin::Coin(COINTYPE kind, const std::string& folder) : type(kind) {
    switch (kind) {
    case COINTYPE::giftBox: {
        const int k = randomInt(1, 3);
        holder = &add<Sprite>({.tag = k, .scale = 0.75f});
        holder->add<Armature>({.at = {0, -20}, .tag = 1}, "xuejian4_lihe" + std::to_string(k))
            .play(0, Looping::Forever);
        break;
    }
    case COINTYPE::fuelCan:
        add<Sprite>({.scale = 1.3f}, folder + "Car_Gas_bg.png").run(act::forever(act::rotateBy(0.3f, 45)));
        holder = &add<Sprite>({.scale = 1.3f}, folder + "Car_Gas.png");
        break;
    case COINTYPE::star:
        holder = &add<Sprite>({}, folder + "Car_Star.png");
        break;
    }
}

// The key points exist from here on, but the physics ground does not until the first Update, so
// the world should not carry the car before that.
CarTerrain::CarTerrain(Node& layer, b2World& world, DriveCar car, HillTheme theme)
    : layer(&layer), world(&world), car(std::move(car)), theme(theme) {
    groundDraw = &layer.add<Ground>({.at = Vec2{}, .z = 1});
    layer.add<GroundDrawNode>({.at = Vec2{}, .z = 1});
    generateHills(windowSize().height);
}

// The body belongs to the world, which must therefore still exist when the terrain goes.
CarTerrain::~CarTerrain() {
    if (ground)
        world->DestroyBody(ground);
}

// Each turn stores the current point and then works out the next. s is the direction of the coming
// stretch: 1 up, -1 down, 0 level. The drive opens with a step from 500 down to 420 near x = 0,
// then a level run of 700 to 1059 points.
void CarTerrain::generateHills(float windowHeight) {
    points.resize(keyPointCount);
    float x = -400;
    float y = 500;
    int s = 1;
    for (int i = 0; i < keyPointCount; ++i) {
        points[i] = {x, y};
        if (i == 0) {
            x = 0;
        } else if (i == 1) {
            x += static_cast<float>(randomInt(20, 40));
            y = 420;
            s = -1;
        } else if (i == 2) {
            x += static_cast<float>(rand31() % 360 + 700);
            s = 1;
        } else if (s == 0) {
            x += static_cast<float>(randomInt(500, 800));
            s = i % 2 == 0 ? 1 : -1;
        } else {
            int d = randomInt(50, 1000);
            // After a stretch of 150 points or less the next is drawn from 250 up.
            if (std::abs(points[i - 1].x - points[i - 2].x) <= 150)
                d = randomInt(250, 1000);
            float base = static_cast<float>(d);
            // A downward stretch has 11 chances in 100, the draws 0 to 10, of being steep: 20 to
            // 100 points wide, yet with its height worked out from a base of 200 to 600.
            if (s == -1 && percent() <= 10) {
                x += static_cast<float>(randomInt(20, 100));
                base = static_cast<float>(randomInt(200, 600));
            } else {
                x += static_cast<float>(d);
            }
            const double q = randomReal();
            float a = static_cast<float>(std::abs(base >= 200 ? base / (2 * q + 1.5) : base / (q + 2.5)));
            // On a window 1136 high the limit is 786: from 700, a rise of 240 shrinks in steps of
            // 20 to 80 and ends at 780. A small rise can shrink past zero and turn into a drop.
            // The loop needs the room between both limits to be wider than one step.
            while (!(y + s * a > lowest && y + s * a < windowHeight - topMargin))
                a -= 20;
            y += s * a;
            s = i % 2 == 0 ? 1 : -1;
        }
        // With flatEvery at 5, the turn for i = 4 sets s to 0, and the stretch from point 5 to
        // point 6 is level.
        if (theme.flatEvery > 0 && i >= 2 && (i + 1) % theme.flatEvery == 0)
            s = 0;
    }
}

// Piece i runs from key point i - 1 to i, so i starts at 1. Half a cosine wave joins them and is
// level at both ends, so neighbouring hills meet without a kink. From (0, 400) to (40, 300) it
// passes (10, 385.4) and (20, 350). A sloping piece must be at least 10 wide, or n would be 0.
std::vector<Vec2> CarTerrain::samples(int i) const {
    const Vec2 from = points[i - 1];
    const Vec2 to = points[i];
    if (from.y == to.y)
        return {from, to};
    const int n = static_cast<int>(std::floor((to.x - from.x) / sampleStep));
    std::vector<Vec2> curve;
    for (int j = 0; j <= n; ++j) {
        const float t = static_cast<float>(j) / static_cast<float>(n);
        curve.push_back({from.x + t * (to.x - from.x),
                         (from.y + to.y) / 2 + (from.y - to.y) / 2 * std::cos(std::numbers::pi_v<float> * t)});
    }
    return curve;
}

// Returns 0, which is no piece, for an x exactly on a key point, left of the current stretch or
// past the last point.
int CarTerrain::segmentOf(float x) const {
    for (int i = firstIndex + 1; i < keyPointCount; ++i)
        if (points[i - 1].x < x && x < points[i].x)
            return i;
    return 0;
}

// Follows the straight line between key points and not the curve: from (0, 400) to (40, 300) it
// gives 375 at x = 10, where the curve stands at about 385.4.
Vec2 CarTerrain::GetTerrainPosByX(float x) const {
    const int i = segmentOf(x);
    if (i == 0)
        return {};
    const Vec2 from = points[i - 1];
    const Vec2 to = points[i];
    return {x, from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x)};
}

// Gives a point of the sampled curve, the first at or right of x, so the x that comes back can be
// larger than the one asked for.
Vec2 CarTerrain::getTerrainYByX(float x) const {
    const int i = segmentOf(x);
    if (i == 0)
        return {};
    // A flat stretch has no samples of its own: its height holds along it.
    if (points[i - 1].y == points[i].y)
        return {x, points[i].y};
    for (const Vec2 sample : samples(i))
        if (sample.x >= x)
            return sample;
    return {};
}

void CarTerrain::Update(float dt) {
    // The ground's body and its drawing hold for as long as the same key points are around the window.
    if (resetHillVertices()) {
        // Runs between physics steps, since Box2D does not let bodies be made or destroyed during
        // one.
        resetBox2dBody();
        DrawRange1();
    }
    OnCoinCollidTest();
    OnCoinUpdate();
    if (car.isPlaying())
        OnOilUpdate(dt);
    if (roadside) {
        roadside->addAhead(car.chassisAt().x * pointsPerMetre + windowSize().width);
        roadside->removeBehind(offset);
    }
}

// Keeps two and a half windows on each side of the window's middle. With a width of 768 and offset
// at -2000 the middle is 2384 and the stretch reaches from 464 to 4304. Both indices step back
// five points and search forward again, so they can follow a move to the left without starting
// from the first point. Without a ground yet, the answer is true.
bool CarTerrain::resetHillVertices() {
    const auto before = std::pair(firstIndex, lastIndex);
    const float width = windowSize().width;
    const float centre = width / 2 - offset;
    const float left = centre - 2.5f * width;
    const float right = centre + 2.5f * width;
    firstIndex = std::max(0, firstIndex - 5);
    while (firstIndex < keyPointCount - 1 && points[firstIndex].x < left)
        ++firstIndex;
    lastIndex = std::max(0, lastIndex - 5);
    while (lastIndex < keyPointCount - 1 && points[lastIndex].x < right)
        ++lastIndex;
    return !ground || std::pair(firstIndex, lastIndex) != before;
}

void CarTerrain::resetBox2dBody() {
    if (ground)
        world->DestroyBody(ground);
    b2BodyDef definition;
    ground = world->CreateBody(&definition);
    // Piece firstIndex crosses the left bound, and max passes over 0, which has no point before
    // it. DrawRange1 uses the same bounds, so what is drawn matches what the wheels touch.
    for (int i = std::max(firstIndex, 1); i < lastIndex; ++i) {
        const std::vector<Vec2> piece = samples(i);
        for (std::size_t j = 1; j < piece.size(); ++j) {
            b2EdgeShape edge;
            edge.SetTwoSided({piece[j - 1].x / pointsPerMetre, piece[j - 1].y / pointsPerMetre},
                             {piece[j].x / pointsPerMetre, piece[j].y / pointsPerMetre});
            b2FixtureDef fixture;
            fixture.shape = &edge;
            fixture.density = 0;
            // Box2D by default takes the square root of the product of both frictions, so a wheel
            // of 0.9 grips this ground with 3.
            fixture.friction = groundFriction;
            // CreateFixture copies the shape, so the edge may go out of scope at once.
            ground->CreateFixture(&fixture);
        }
    }
}

void CarTerrain::DrawRange1() {
    // The snow below the band and the band, then smoothed edges along the band's top and the snow's, in a pixel wide.
    std::vector<Vec2> snowTop;
    drawnTop.clear();
    for (int i = std::max(firstIndex, 1); i < lastIndex; ++i) {
        const std::vector<Vec2> piece = samples(i);
        for (std::size_t j = 1; j < piece.size(); ++j) {
            // A piece begins where the one before it ended, so a first sample is stored for the
            // first piece alone; otherwise every joint would appear twice.
            if (drawnTop.empty()) {
                drawnTop.push_back({piece[j - 1].x, piece[j - 1].y + bandAbove});
                snowTop.push_back({piece[j - 1].x, piece[j - 1].y - snowBelow});
            }
            drawnTop.push_back({piece[j].x, piece[j].y + bandAbove});
            snowTop.push_back({piece[j].x, piece[j].y - snowBelow});
        }
    }
    // The band's top is passed as a copy because coveredBelow goes on reading drawnTop; the seam
    // is not needed again and is moved.
    groundDraw->set(drawnTop, std::move(snowTop), theme.band, theme.snow);
}

float CarTerrain::coveredBelow(float from, float to) const {
    return lowestAlong(drawnTop, from, to);
}

// Pickups and fuel

void CarTerrain::AddCoin(Vec2 position, COINTYPE type, bool bob, float rotation) {
    // The layer owns the pickup and coins_ just points to it, so whoever removes the node must
    // also take its pointer out of the list.
    auto& coin = layer->add<Coin>({.at = position, .z = coinZ, .rotation = rotation}, type, std::string(theme.folder));
    if (bob)
        coin.run(act::forever(act::sequence(act::moveBy(0.5f, {0, 30}), act::moveBy(0.5f, {0, -30}))));
    coins_.push_back(&coin);
}

void CarTerrain::AddOilItem(float x) {
    const Vec2 p = getTerrainYByX(x);
    AddCoin({p.x, p.y + 80}, COINTYPE::fuelCan, true, 0);
}

void CarTerrain::AddCoinsWithoutOil(float x) {
    // The number counts tries, not boxes. x moves on by 150 after a box is placed, so a failed
    // draw tries the same spot again and boxes do not overlap in place.
    const int n = randomInt(2, 6);
    for (int i = 0; i < n; ++i) {
        const Vec2 p = getTerrainYByX(x);
        const Vec2 q = getTerrainYByX(x + 10);
        if (randomReal() >= 0.3f)
            continue;
        const Vec2 slope = p - q;
        const float length = std::hypot(slope.x, slope.y);
        // x and x + 10 can land on the same sample; the length is then zero and the box stands
        // level. Otherwise the angle is measured from straight left: ground that drops 5 over 10
        // points gives about 26.6 degrees.
        const Vec2 u = length > 0 ? slope / length : Vec2{-1, 0};
        const Vec2 v{-1, 0};
        const float angle = 57.29578f * std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y);
        AddCoin({p.x, p.y + 15}, COINTYPE::giftBox, false, angle);
        x += 150;
    }
}

void CarTerrain::OnCoinUpdate() {
    // Pickups passed for good go without a sound, so that a long drive keeps no more of them than lie ahead.
    std::erase_if(coins_, [&](Coin* coin) {
        if (coin->x() + offset > -passedBy)
            return false;
        coin->remove();
        return true;
    });
    const float x = car.chassisAt().x * pointsPerMetre;
    // A batch is placed when the car passes nextCoinX, 1000 points ahead of it. It is a fuel can
    // if one is due and gift boxes otherwise, and the next batch follows 1000 to 1500 points on.
    if (!(nextCoinX < x))
        return;
    if (nextFuelX < x) {
        AddOilItem(x + aheadOfCar);
        // Counted from the last due place and not from the car, so a late can does not delay those
        // after it.
        nextFuelX += fuelEvery;
    } else {
        AddCoinsWithoutOil(x + aheadOfCar);
    }
    nextCoinX += static_cast<float>(randomInt(1000, 1500));
}

void CarTerrain::OnCoinCollidTest() {
    const Vec2 at = car.chassisAt() * pointsPerMetre;
    for (Coin* coin : coins_) {
        const Vec2 d = at - coin->position();
        const bool hit = coin->type == COINTYPE::fuelCan
                             ? std::abs(d.x) < coin->holder->width() && std::abs(d.y) < coin->holder->height()
                             : std::abs(d.x) < pickupReach && std::abs(d.y) < pickupReach;
        if (!hit)
            continue;
        if (coin->type == COINTYPE::fuelCan)
            AddOil();
        // DelCoin erases from the list being walked, so the loop must end here. A second pickup
        // within reach is taken on a later update.
        return DelCoin(coin);
    }
}

// The place, parent and tag are read while the pickup still exists, and its removal comes last.
// The bursts are added to the parent, so they outlast it. Anything but a fuel can counts as a gift
// box, and a tag outside 1 to 3 leaves the burst its own colours.
void CarTerrain::DelCoin(Coin* coin) {
    Node& parent = *coin->parent();
    const Place burst{.at = coin->position(), .z = coin->z(), .scale = 1.5f};
    const std::string effects = std::string(theme.folder) + "effect/";
    if (coin->type == COINTYPE::fuelCan) {
        parent.add<ParticleSystem>(burst, effects + "car_youtong.plist", ParticleOptions{.color = Color{255, 228, 0}});
        car.onFuelCan();
    } else {
        car.onGiftBox();
        const int k = coin->holder->tag();
        const bool known = k >= 1 && k <= 3;
        parent.add<ParticleSystem>(
            burst, effects + "car_lihe.plist",
            ParticleOptions{.color = known ? std::optional(giftColours[k - 1].first) : std::nullopt});
        parent.add<ParticleSystem>(
            burst, effects + "car_lihe2.plist",
            ParticleOptions{.color = known ? std::optional(giftColours[k - 1].second) : std::nullopt});
    }
    // Only a pickup sounds; the coins that go with the layer are silent.
    car.onPickup();
    std::erase(coins_, coin);
    coin->remove();
}

// Fuel is counted in seconds of driving. A half-full tank reports 0.5 and exactly zero still
// reports 0; below that onEmptyTank is called on each update until the car stops playing.
void CarTerrain::OnOilUpdate(float dt) {
    fuel_ -= dt;
    if (fuel_ < 0)
        car.onEmptyTank();
    else
        car.onFuel(fuel_ / fullTank);
}

} // namespace nivaro
