/*
 * Builds the turning shapes from tables and tells callers how they will move. A shape's kind picks
 * a table row, from which its build draws a pass colour and a speed, adds the pictures or dots,
 * and records two lists: the tagged collision points and the nodes that turn. The frame step then
 * works only through the list of turning nodes, while the two forecast methods read the same
 * speed, signs and frame count without changing them. The build must therefore run before anything
 * else is asked of a shape. Spacing and diamond rewards are separate functions that keep no state
 * of a shape.
 */
#include "game/modes/action/flight/RovudUduderShape.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace nivaro {
namespace {

// Indexed by colour number minus one; the same numbers tag the points and dots, so reordering the
// tints changes which colour the player sees for each tag.
constexpr std::array tints{Color{255, 49, 108}, Color{152, 28, 208}, Color{53, 224, 157}, Color{255, 212, 70}};

constexpr const char* pointPicture = "image/RovudUduder/Sp_Csdian.png";
constexpr const char* dotPicture = "image/RovudUduder/Sp_Csyuandian.png";
constexpr float pointScalePerBase = 0.25f;
constexpr float cos60 = 0.5f;
constexpr float sin60 = 0.8660254f;
constexpr float cos35 = 0.8191521f;
constexpr float sin35 = 0.5735765f;

/// The breathing ring: its dots swing between these radii, a second each way.
constexpr float ringInner = 120;
constexpr float ringOuter = 180;
constexpr float breathSeconds = 1;
// Turns the frame count into seconds, so that the forecast of the breathing dots agrees with their
// actions, which are timed in seconds. It holds while the shape is stepped sixty times a second.
constexpr float framesPerSecond = 60;

/// Diamonds a point, and the bounds of a game's diamonds.
constexpr float diamondShare = 0.33f;
constexpr int fewestDiamonds = 1;
constexpr int mostDiamonds = 100;

// An offset at an angle measured from straight up: 0 gives (0, y) and 90 gives (x, 0), hence sine
// for x and cosine for y. The two radii are separate so that a picture that is wider than tall
// still has its points along its edge.
Vec2 clockwise(float degrees, float x, float y) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::sin(radians) * x, std::cos(radians) * y};
}

/// How a shape's speed is drawn from 1.5, 2 or 2.5 degrees a frame.
enum class Speed { eitherWay, clockwise, counterClockwise, byDirection, steady };
/// When the pass colour is drawn: before the build, as the triangle's 1, 2 or 4, or after it, setting the start turn.
enum class PassDraw { first, triangle, last };
enum class Dots { none, fourAngle, breathingRing };

// One picture of a shape, with its collision points. The name is always run through the formatter;
// one without "{}" simply ignores the number.
struct Part {
    /// "{}" takes the shape's picture number.
    const char* picture;
    int tag = 0;
    /// Its x: `x` plus `widths` of its own width.
    float x = 0;
    // Half a width either way makes two neighbours touch at the middle: at -0.5 the right edge
    // lies on x = 0, and at 0.5 the left edge does.
    float widths = 0;
    PointPattern pattern = PointPattern::ring;
    /// 0: a quarter of the shape's point base.
    float pointScale = 0;
    /// Which way it turns against the shape's speed, when the parts turn on their own.
    float sign = 1;
    /// By pass colour 1 to 4, for the shapes that draw it last.
    std::array<float, 4> startTurn{};
    // The triangle moves it down to 0.34 of the height, close to the one third at which a
    // triangle's centre lies.
    Vec2 anchor = anchor::centre;
};

// The recipe for one kind. The first part is the one the reach is measured on, so the order of the
// parts matters. A row that draws its pass colour last must also let its parts turn on their own,
// because the start turns are handed to the turning list part by part.
struct ShapeRow {
    ShapeKind kind;
    std::vector<Part> parts;
    /// The whole shape turns; otherwise each part by its sign.
    bool turnsWhole = true;
    Speed speed = Speed::eitherWay;
    PassDraw pass = PassDraw::first;
    /// Of the first part's width, or height; or a fixed radius for the shapes without pictures.
    float reach = 0.55f;
    bool reachByHeight = false;
    Dots dots = Dots::none;
};

// Two values serve four colours because colours 1 and 3, like 2 and 4, lie opposite each other. On
// a ring, colour 1 is centred at 45 degrees, so a start turn of 135 brings it to 180, the bottom;
// the same turn brings colour 3 from 225 to 360, the top.
constexpr std::array<float, 4> oddEven(float odd, float even) {
    return {odd, even, odd, even};
}

// The rows stand in the order of the kind numbers, since the build looks a row up by kind minus
// one. A new kind needs its row at the matching place.
const std::vector<ShapeRow>& shapeRows() {
    using enum ShapeKind;
    using enum PointPattern;
    static const std::vector<ShapeRow> rows{
        {RovudUduderCircular, {{.picture = "Cs_Quan{}"}}},
        {RovudUduderCross, {{.picture = "Cs_Shizi2", .pattern = cross}}, true, Speed::byDirection},
        {RovudUduderTriangle,
         {{.picture = "Cs_Sanjiao", .tag = 1, .pattern = triangle, .anchor = {0.5f, 0.34f}}},
         false,
         Speed::eitherWay,
         PassDraw::triangle},
        {RovudUduderSquare, {{.picture = "Cs_Fangkuai", .pattern = square}}},
        {RovudUduderDoubleCircle,
         {{.picture = "Cs_Quan1", .tag = 1, .pointScale = 8.25f, .startTurn = oddEven(135, 45)},
          {.picture = "Cs_Quan2", .tag = 2, .pointScale = 6.25f, .sign = -1, .startTurn = oddEven(135, 45)}},
         false,
         Speed::eitherWay,
         PassDraw::last},
        {RovudUduderOuterCircle,
         {{.picture = "Cs_Quan1", .tag = 1, .widths = -0.5f, .pointScale = 8.25f, .startTurn = oddEven(45, -45)},
          {.picture = "Cs_Quan2",
           .tag = 2,
           .widths = 0.5f,
           .pointScale = 6.25f,
           .sign = -1,
           .startTurn = oddEven(225, 135)}},
         false,
         Speed::counterClockwise,
         PassDraw::last},
        {RovudUduderQuadrilateral,
         {{.picture = "Cs_Sibianxing", .pattern = rhombus}},
         true,
         Speed::eitherWay,
         PassDraw::first,
         0.6f,
         true},
        {RovudUduderDoubleCross,
         {{.picture = "Cs_Shizi", .tag = 1, .x = 2, .widths = -0.5f, .pattern = cross, .startTurn = oddEven(0, 90)},
          {.picture = "Cs_Shizi",
           .tag = 2,
           .x = -2,
           .widths = 0.5f,
           .pattern = cross,
           .sign = -1,
           .startTurn = oddEven(0, 90)}},
         false,
         Speed::counterClockwise,
         PassDraw::last},
        {RovudUduderCircleCross,
         {{.picture = "Cs_Quan3", .tag = 1, .pointScale = 11, .sign = -1, .startTurn = {135, 45, -45, -135}},
          {.picture = "Cs_Shizi",
           .tag = 2,
           .x = 60,
           .pattern = cross,
           .pointScale = 7.5f,
           .startTurn = {180, 90, 0, -90}}},
         false,
         Speed::clockwise,
         PassDraw::last},
        {RovudUduderThreeCircle,
         {{.picture = "Cs_Quan3", .tag = 3, .pointScale = 11, .startTurn = oddEven(135, 45)},
          {.picture = "Cs_Quan1", .tag = 1, .pointScale = 8.25f, .startTurn = oddEven(135, 45)},
          {.picture = "Cs_Quan2", .tag = 2, .pointScale = 6.25f, .sign = -1, .startTurn = oddEven(135, 45)}},
         false,
         Speed::steady,
         PassDraw::last},
        {RovudUduderFourAngle, {}, true, Speed::eitherWay, PassDraw::first, 170, false, Dots::fourAngle},
        {RovudUduderRing, {}, true, Speed::eitherWay, PassDraw::first, 190, false, Dots::breathingRing},
    };
    return rows;
}

/// The dots of the four-sided shape with its sides bowed inwards, by colour.
constexpr std::array<std::pair<int, std::array<Vec2, 6>>, 4> fourAngleDots{{
    {2, {{{-132, -132}, {-87, -122}, {-42, -107}, {0, -92}, {43, -107}, {88, -117}}}},
    {3, {{{133, -132}, {118, -87}, {108, -42}, {93, 0}, {108, 43}, {121, 88}}}},
    {4, {{{133, 133}, {88, 120}, {43, 107}, {1, 93}, {-42, 105}, {-87, 121}}}},
    {1, {{{-134, 134}, {-120, 88}, {-106, 45}, {-92, 0}, {-104, -43}, {-119, -86}}}},
}};

// The steady rule returns before any random draw. The others draw 1, 2 or 3 for 1.5, 2 or 2.5, and
// a negative result turns counter-clockwise.
float drawSpeed(Speed rule, int direction) {
    if (rule == Speed::steady)
        return 1.5f;
    const float speed = 1 + 0.5f * static_cast<float>(randomInt(1, 3));
    switch (rule) {
    case Speed::eitherWay:
        return randomInt(0, 1) == 0 ? -speed : speed;
    case Speed::counterClockwise:
        return -speed;
    case Speed::byDirection:
        return direction == 1 ? -speed : speed;
    // Only the clockwise rule arrives here, as the steady one has already returned.
    default:
        return speed;
    }
}

} // namespace

// Numbers start at 1. Anything outside 1 to 4 throws, 0 included, because the subtraction then
// wraps to a huge index.
Color switchColor(int number) {
    return tints.at(static_cast<std::size_t>(number - 1));
}

// Positions are worked out from the picture's lower left corner, and the half point sizes keep the
// outer points inside the picture's edge. The point size must already be scaled, since it is also
// the step from one point to the next.
std::vector<PointSpot> pointLayout(PointPattern pattern, Size picture, Size point) {
    const float w = picture.width, h = picture.height, dw = point.width, dh = point.height;
    std::vector<PointSpot> spots;
    // Lays one coloured side; both ends of the index range are included.
    const auto side = [&](int colour, int first, int last, auto at) {
        for (int i = first; i <= last; ++i)
            spots.push_back({at(static_cast<float>(i)), colour});
    };
    switch (pattern) {
    case PointPattern::ring:
        // Starting at 5 degrees keeps points off the borders between colours: points 1 to 9 cover
        // 5 to 85 degrees with colour 1, and point 10 opens colour 2 at 95.
        for (int i = 1; i <= 36; ++i) {
            const Vec2 out = clockwise(10.0f * static_cast<float>(i - 1) + 5, w / 2 - dw / 2, h / 2 - dh / 2);
            spots.push_back({Vec2{w / 2, h / 2} + out, (i - 1) / 9 + 1});
        }
        break;
    case PointPattern::cross:
        // Each round adds one point to all four arms. Counting from 1 leaves the centre, where the
        // arms meet, without a point.
        for (int i = 1; i <= 3; ++i) {
            const float n = static_cast<float>(i);
            spots.insert(spots.end(), {{{w / 2 - n * dw, h / 2}, 4},
                                       {{w / 2 + n * dw, h / 2}, 2},
                                       {{w / 2, h / 2 - n * dh}, 3},
                                       {{w / 2, h / 2 + n * dh}, 1}});
        }
        break;
    case PointPattern::triangle:
        // The left side climbs from the lower left corner and the right side descends from the
        // top. The bottom side starts one point further in, at 1.5 widths, because the left side
        // already holds that corner.
        side(4, 0, 12, [&](float i) { return Vec2{dw / 2 + i * dw * cos60, dh / 2 + i * dh * sin60}; });
        side(1, 0, 12, [&](float i) { return Vec2{w / 2 + i * dw * cos60, h - dh / 2 - i * dh * sin60}; });
        side(2, 0, 12, [&](float i) { return Vec2{1.5f * dw + i * dw, dh / 2}; });
        break;
    case PointPattern::square:
        // The ranges 1 to 6 and 0 to 5 share out the corners on the left: the top side skips the
        // upper one, which the left side's point 0 holds, and the left side stops short of the
        // lower one, which belongs to the bottom side.
        side(1, 1, 6, [&](float i) { return Vec2{dw / 2 + i * dw, h - dh / 2}; });
        side(3, 0, 5, [&](float i) { return Vec2{dw / 2 + i * dw, dh / 2}; });
        side(4, 0, 5, [&](float i) { return Vec2{dw / 2, h - dh / 2 - i * dh}; });
        side(2, 1, 6, [&](float i) { return Vec2{h - dw / 2, h - dh / 2 - i * dh}; });
        break;
    case PointPattern::rhombus:
        // All sides run inwards from the left or right corner. Those two corners belong to sides 4
        // and 2, which start at 0, while sides 1 and 3 start one step on so that no corner gets
        // two points of different colours.
        side(1, 1, 6, [&](float i) { return Vec2{dw / 2 + i * dw * cos35, h / 2 + i * dh * sin35}; });
        side(2, 0, 5, [&](float i) { return Vec2{w - dw / 2 - i * dw * cos35, h / 2 + i * dh * sin35}; });
        side(3, 1, 6, [&](float i) { return Vec2{w - dw / 2 - i * dw * cos35, h / 2 - i * dh * sin35}; });
        side(4, 0, 5, [&](float i) { return Vec2{dw / 2 + i * dw * cos35, h / 2 - i * dh * sin35}; });
        break;
    }
    return spots;
}

// The next kind picks the row and the previous kind the column. A ring round a cross placed after
// a plain cross, for example, takes the third column: it rises 725, its coin goes 815 above the
// older shape and its changer 375 below the new one.
ShapeSpacing spacingAfter(ShapeKind previous, ShapeKind next) {
    using enum ShapeKind;
    // The columns: after any other shape, after a ring round a cross or three rings, after a cross, after two rings.
    enum Column { other, nested, afterCross, afterDouble };
    const Column column = previous == RovudUduderCircleCross || previous == RovudUduderThreeCircle ? nested
                          : previous == RovudUduderCross                                           ? afterCross
                          : previous == RovudUduderDoubleCircle                                    ? afterDouble
                                                                                                   : other;
    struct Row {
        std::vector<ShapeKind> kinds;
        std::array<float, 4> rise;
        /// Above the newest shape; none: the new shape's own centre.
        std::optional<std::array<float, 4>> coin;
        std::array<float, 4> changer;
    };
    static const std::vector<Row> rows{
        {{RovudUduderCircular, RovudUduderTriangle, RovudUduderSquare, RovudUduderRing},
         {550, 600, 550, 550},
         {},
         {275, 275, 275, 275}},
        {{RovudUduderQuadrilateral, RovudUduderFourAngle}, {600, 650, 600, 600}, {}, {300, 300, 300, 300}},
        {{RovudUduderCross}, {550, 600, 550, 550}, {{715, 715, 715, 715}}, {275, 275, 275, 275}},
        {{RovudUduderDoubleCircle}, {600, 650, 600, 600}, {}, {300, 300, 300, 300}},
        {{RovudUduderOuterCircle}, {550, 600, 550, 550}, {{736, 786, 736, 736}}, {275, 275, 275, 275}},
        {{RovudUduderDoubleCross}, {525, 550, 525, 525}, {{625, 650, 625, 625}}, {225, 225, 225, 225}},
        {{RovudUduderCircleCross}, {625, 675, 725, 700}, {{730, 765, 815, 790}}, {355, 355, 375, 365}},
        {{RovudUduderThreeCircle}, {625, 675, 725, 700}, {{630, 665, 715, 690}}, {355, 355, 375, 365}},
    };
    // The result is used without a test for the end, so each kind must appear in one of the rows.
    const Row& row = *std::ranges::find_if(
        rows, [&](const Row& row) { return std::ranges::find(row.kinds, next) != row.kinds.end(); });
    const float rise = row.rise[column];
    // Without coin values of its own, a row puts the coin at the same height as the new shape,
    // which is its centre.
    return {rise, row.coin ? (*row.coin)[column] : rise, row.changer[column]};
}

// The product is cut down, not rounded, before the bounds apply: a score of 10 gives 3, a score of
// 0 is lifted to 1, and from 304 on the result stays at 100.
int switchDiamonds(int score) {
    return std::clamp(static_cast<int>(static_cast<float>(score) * diamondShare), fewestDiamonds, mostDiamonds);
}

// An item whose size is zero counts as failed and gives null, so callers must test the result.
std::unique_ptr<RovudUduderItem> RovudUduderItem::create(std::string_view text) {
    auto item = std::make_unique<RovudUduderItem>(text);
    if (item->size() == Size{})
        return nullptr;
    return item;
}

// Meant to run once for a shape: another run would add a second set of parts, points and turning
// entries to the first.
void RovudUduderShape::initWithData(int picture, float pointBase, int direction) {
    const ShapeRow& row = shapeRows()[static_cast<std::size_t>(kind) - 1];
    shapeType = static_cast<int>(kind);
    // A row that draws last matches neither branch, and its pass colour stays 0 until the parts
    // exist.
    if (row.pass == PassDraw::first)
        passColor = randomInt(1, 4);
    else if (row.pass == PassDraw::triangle) {
        // The triangle has no side of colour 3.
        passColor = randomInt(1, 3);
        passColor = passColor == 3 ? 4 : passColor;
    }
    rotateSpeed = drawSpeed(row.speed, direction);
    // The shape itself is then the only turning entry and carries its pictures and points round
    // with it.
    if (row.turnsWhole)
        turning.push_back({this, 1});

    const Node* firstPart = nullptr;
    for (const Part& part : row.parts) {
        const std::string file =
            fmt::format("image/RovudUduder/{}.png", fmt::format(fmt::runtime(part.picture), picture));
        auto& sprite = add<Sprite>({.anchor = part.anchor, .z = 0, .tag = part.tag}, file);
        // Set after the sprite is made, because the offset depends on the width of the loaded
        // picture.
        sprite.setX(part.x + part.widths * sprite.width());
        firstPart = firstPart ? firstPart : &sprite;
        // Added in the order of the parts, which the start turns below rely on.
        if (!row.turnsWhole)
            turning.push_back({&sprite, part.sign});
        addPoints(sprite, part.pattern, part.pointScale > 0 ? part.pointScale : pointBase * pointScalePerBase);
    }
    if (row.dots != Dots::none)
        addDots();
    // A shape without pictures has nothing to measure, so its row's reach is already a radius in
    // points, such as 170; otherwise it is a share of the first picture's size.
    reachRadius = !firstPart          ? row.reach
                  : row.reachByHeight ? firstPart->height() * row.reach
                                      : firstPart->width() * row.reach;

    // The start turns must wait for the loop above, which fills the turning list. Pass colour 2 on
    // the ring round a cross turns the ring to 45 and the cross to 90, which brings colour 2 to
    // the bottom of both.
    if (row.pass == PassDraw::last) {
        passColor = randomInt(1, 4);
        for (std::size_t k = 0; k < row.parts.size(); ++k)
            turning[k].part->setRotation(row.parts[k].startTurn[static_cast<std::size_t>(passColor - 1)]);
    }
}

// A throwaway item measures the point picture before scaling. The points become children of the
// picture, so they turn with it and need no turning entries of their own.
void RovudUduderShape::addPoints(Node& picture, PointPattern pattern, float scale) {
    RovudUduderItem probe(pointPicture);
    const Size point = probe.size() * scale;
    for (const PointSpot& spot : pointLayout(pattern, picture.size(), point)) {
        // Hidden, since it serves only as a place with a colour; the tag carries the colour number
        // that the ball is tested against.
        auto& item = picture.add<RovudUduderItem>(
            {.at = spot.at, .z = 1, .tag = spot.colour, .scale = scale, .visible = false}, pointPicture);
        itemsList.push_back(&item);
    }
}

// For the shapes without pictures, the dots are both what the player sees and what the ball is
// tested against, so they are tinted and left visible, and hang directly on the shape.
void RovudUduderShape::addDots() {
    const auto addDot = [this](Vec2 at, int colour) -> Node& {
        auto& dot = add<RovudUduderItem>({.at = at, .z = 0, .tag = colour, .color = switchColor(colour)}, dotPicture);
        itemsList.push_back(&dot);
        return dot;
    };
    if (kind == ShapeKind::RovudUduderFourAngle) {
        for (const auto& [colour, spots] : fourAngleDots)
            for (Vec2 at : spots)
                addDot(at, colour);
        return;
    }
    const Size dot = RovudUduderItem(dotPicture).size();
    // Sixteen dots, 22.5 degrees apart, four to a colour: dots 1 to 4 stand at 0 to 67.5 degrees
    // with colour 1, and dot 5 starts colour 2 at 90.
    for (int i = 1; i <= 16; ++i) {
        const float angle = 22.5f * static_cast<float>(i - 1);
        const Vec2 inner = clockwise(angle, ringInner - dot.width / 2, ringInner - dot.height / 2);
        const Vec2 outer = clockwise(angle, ringOuter - dot.width / 2, ringOuter - dot.height / 2);
        // Each dot starts at its inner place and takes two seconds for a full swing. The forecast
        // assumes this same start and rhythm, so the two must change together.
        addDot(inner, (i - 1) / 4 + 1)
            .run(act::forever(act::sequence(act::moveTo(breathSeconds, outer), act::moveTo(breathSeconds, inner))));
    }
}

// Turns by a fixed step and ignores the time passed in: at 1.5 degrees a frame, a full turn takes
// 240 calls. The age must grow by one in each call, or the forecast of the dots drifts from what
// is on screen.
void RovudUduderShape::upData(float) {
    ++age;
    for (const Turning& turn : turning)
        turn.part->setRotation(turn.part->rotation() + turn.sign * rotateSpeed);
}

std::optional<float> RovudUduderShape::dotReach(int framesAhead) const {
    if (kind != ShapeKind::RovudUduderRing)
        return {};
    const float half = RovudUduderItem(dotPicture).size().width / 2;
    const float phase = std::fmod(static_cast<float>(age + framesAhead) / framesPerSecond, 2 * breathSeconds);
    // Rises from 0 to 1 in the first second and falls back in the next. At 90 frames the phase is
    // 1.5 and this gives 0.5, so the dots' middles stand at 150 less half a dot.
    const float out = phase < breathSeconds ? phase : 2 * breathSeconds - phase;
    return ringInner - half + (ringOuter - ringInner) * out / breathSeconds;
}

// Looks for the item's parent among the turning nodes. A point on the second of two rings finds
// its own picture and gets the speed with that part's sign, so 2 becomes -2; a dot hanging on the
// shape finds the shape itself.
RovudUduderShape::Spin RovudUduderShape::spinOf(const Node& item) const {
    const auto turn = std::ranges::find_if(turning, [&](const Turning& t) { return t.part == item.parent(); });
    // The points of a shape that turns whole lie on its pictures.
    if (turn == turning.end())
        return {this, rotateSpeed};
    return {turn->part, turn->sign * rotateSpeed};
}

} // namespace nivaro
