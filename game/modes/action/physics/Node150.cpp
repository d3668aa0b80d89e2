/*
 * Builds one stretch of hilly ground from a table of points. infoRoad picks the table, adds a
 * Land150 that draws the ground as one shape, and adds a row of SNode150 pieces, one between each
 * two neighbouring points, which carry the names, slopes and outlines for physics. The pieces
 * start without bodies; keepBodiesWithin gives bodies to those in a range and takes them from the
 * others, so it has to be called again as the range moves.
 */
#include "game/modes/action/physics/Node150.h"

#include "engine/core/Random.h"
#include "engine/draw/DrawList.h"
#include "engine/physics/PhysicsBody.h"
#include "game/festivals/drive/HillRow.h"
#include "game/modes/action/boards/BodyParts.h"

#include <array>
#include <cmath>
#include <numbers>

namespace nivaro {
namespace {

// The top edges of the seven lands. Each stretch is as wide as its last x, so that one ends where the next begins, at
// 783 between hills.

constexpr Node150::Data150 land0[] = {
    {0, 862, 0},   {30, 862, 0},  {70, 861, 0},  {120, 858, 0}, {170, 853, 0}, {220, 847, 0}, {270, 839, 0},
    {320, 830, 0}, {460, 804, 0}, {520, 794, 0}, {570, 788, 0}, {620, 784, 0}, {660, 783, 0}, {680, 783, 0},
    {694, 783, 0}, {702, 783, 0}, {712, 784, 0}, {722, 785, 0}, {730, 786, 1}, {742, 788, 1}, {750, 790, 1},
    {758, 792, 1}, {766, 794, 1}, {774, 797, 1}, {782, 800, 1}, {792, 805, 1}, {804, 812, 1}, {818, 822, 1},
    {822, 825, 1}, {826, 828, 1}, {830, 831, 1}, {838, 835, 1}, {842, 836, 1}, {846, 837, 0}, {850, 837, 0},
    {854, 836, 0}, {858, 835, 0}, {862, 834, 0}, {866, 832, 0}, {870, 830, 0}, {878, 826, 0}, {886, 821, 0},
    {908, 806, 0}, {920, 799, 0}, {930, 793, 0}, {938, 789, 0}, {944, 787, 0}, {950, 785, 0}, {956, 783, 0},
    {960, 783, 0}, {965, 783, 0}};

// The third number of a point labels the piece that ends there, not the one that starts there:
// {20, 784, 1} makes the piece from x 10 to 20 a "COL".
constexpr Node150::Data150 land1[] = {
    {0, 783, 0},   {10, 783, 0},  {20, 784, 1},  {28, 786, 1},  {36, 788, 1},  {44, 790, 1},  {56, 795, 1},
    {70, 801, 1},  {84, 808, 1},  {104, 819, 1}, {124, 832, 1}, {152, 851, 1}, {180, 871, 1}, {195, 880, 1},
    {205, 885, 1}, {215, 890, 1}, {225, 893, 1}, {238, 896, 1}, {248, 897, 1}, {258, 898, 0}, {268, 898, 0},
    {280, 896, 2}, {292, 894, 2}, {302, 891, 2}, {312, 888, 2}, {322, 884, 2}, {332, 879, 2}, {346, 871, 2},
    {368, 857, 2}, {390, 844, 2}, {408, 835, 2}, {426, 826, 2}, {444, 818, 2}, {462, 811, 2}, {480, 805, 2},
    {498, 800, 2}, {516, 795, 2}, {536, 791, 0}, {552, 788, 0}, {572, 786, 0}, {590, 784, 0}, {610, 783, 0},
    {630, 783, 0}};

constexpr Node150::Data150 land2[] = {
    {0, 783, 0},   {10, 783, 0},  {20, 783, 0},  {30, 785, 0},  {42, 787, 0},  {54, 790, 0},  {66, 794, 0},
    {80, 799, 0},  {96, 807, 0},  {118, 819, 0}, {136, 831, 0}, {152, 842, 0}, {168, 854, 0}, {188, 871, 0},
    {212, 893, 0}, {220, 900, 0}, {228, 906, 0}, {236, 911, 0}, {241, 914, 0}, {245, 915, 2}, {266, 901, 2},
    {286, 888, 2}, {308, 876, 2}, {328, 866, 2}, {350, 856, 2}, {374, 846, 2}, {394, 839, 2}, {414, 833, 2},
    {432, 830, 0}, {448, 827, 0}, {464, 825, 0}, {482, 824, 0}, {497, 824, 0}, {510, 824, 1}, {524, 825, 1},
    {542, 827, 1}, {562, 831, 1}, {582, 836, 1}, {600, 842, 1}, {622, 851, 1}, {642, 861, 1}, {660, 870, 1},
    {678, 881, 1}, {696, 894, 1}, {712, 906, 1}, {725, 915, 1}, {731, 912, 2}, {738, 908, 2}, {745, 903, 2},
    {753, 898, 2}, {763, 889, 2}, {775, 879, 2}, {789, 867, 2}, {811, 849, 2}, {830, 836, 2}, {848, 824, 2},
    {865, 814, 2}, {878, 806, 2}, {894, 799, 2}, {921, 789, 0}, {932, 786, 0}, {944, 784, 0}, {954, 783, 0},
    {965, 783, 0}};

constexpr Node150::Data150 land3[] = {
    {0, 783, 0},   {14, 783, 1},  {26, 784, 1},  {38, 786, 1},  {51, 789, 1},  {65, 794, 1},  {78, 800, 1},
    {92, 807, 1},  {106, 816, 1}, {122, 828, 1}, {139, 842, 1}, {157, 859, 1}, {173, 875, 1}, {185, 888, 1},
    {195, 875, 2}, {206, 865, 2}, {216, 856, 2}, {228, 848, 2}, {239, 841, 2}, {250, 836, 2}, {264, 830, 2},
    {277, 826, 0}, {289, 824, 0}, {301, 823, 0}, {310, 823, 0}, {320, 823, 0}, {327, 824, 1}, {338, 826, 1},
    {347, 828, 1}, {356, 832, 1}, {365, 836, 1}, {374, 842, 1}, {385, 851, 1}, {424, 882, 1}, {440, 893, 1},
    {450, 900, 1}, {460, 905, 1}, {470, 909, 1}, {479, 912, 1}, {489, 914, 1}, {498, 915, 0}, {508, 915, 0},
    {518, 915, 0}, {530, 914, 2}, {550, 910, 2}, {577, 904, 2}, {599, 898, 2}, {624, 890, 2}, {655, 879, 2},
    {695, 862, 2}, {782, 826, 2}, {818, 812, 2}, {842, 803, 2}, {858, 798, 2}, {875, 794, 0}, {890, 790, 0},
    {905, 787, 0}, {922, 785, 0}, {940, 784, 0}, {956, 783, 0}, {965, 783, 0}};

constexpr Node150::Data150 land4[] = {
    {0, 783, 0},   {7, 783, 0},   {17, 784, 1},  {27, 786, 1},  {39, 789, 1},  {49, 792, 1},  {61, 797, 1},
    {71, 802, 1},  {81, 808, 1},  {93, 816, 1},  {106, 826, 1}, {124, 840, 1}, {141, 855, 1}, {154, 867, 1},
    {164, 876, 1}, {176, 886, 1}, {185, 893, 1}, {193, 898, 1}, {202, 903, 1}, {209, 906, 1}, {219, 910, 1},
    {230, 913, 1}, {238, 914, 1}, {247, 915, 0}, {257, 915, 0}, {268, 914, 0}, {282, 912, 2}, {296, 909, 2},
    {311, 904, 2}, {329, 898, 2}, {350, 890, 2}, {380, 877, 2}, {408, 864, 2}, {472, 832, 2}, {497, 820, 2},
    {514, 812, 2}, {532, 805, 2}, {550, 798, 2}, {563, 794, 2}, {577, 790, 2}, {589, 788, 0}, {603, 785, 0},
    {616, 784, 0}, {626, 783, 0}, {640, 783, 0}};

// Up to x 640 the points lie where those of land4 do, with another label at x 268; a second hill
// follows. A change to the shared hill has to be made in both tables.
constexpr Node150::Data150 land5[] = {
    {0, 783, 0},    {7, 783, 0},    {17, 784, 1},   {27, 786, 1},   {39, 789, 1},   {49, 792, 1},   {61, 797, 1},
    {71, 802, 1},   {81, 808, 1},   {93, 816, 1},   {106, 826, 1},  {124, 840, 1},  {141, 855, 1},  {154, 867, 1},
    {164, 876, 1},  {176, 886, 1},  {185, 893, 1},  {193, 898, 1},  {202, 903, 1},  {209, 906, 1},  {219, 910, 1},
    {230, 913, 1},  {238, 914, 1},  {247, 915, 0},  {257, 915, 0},  {268, 914, 2},  {282, 912, 2},  {296, 909, 2},
    {311, 904, 2},  {329, 898, 2},  {350, 890, 2},  {380, 877, 2},  {408, 864, 2},  {472, 832, 2},  {497, 820, 2},
    {514, 812, 2},  {532, 805, 2},  {550, 798, 2},  {563, 794, 2},  {577, 790, 2},  {589, 788, 0},  {603, 785, 0},
    {616, 784, 0},  {626, 783, 0},  {640, 783, 0},  {651, 783, 1},  {662, 785, 1},  {670, 786, 1},  {682, 789, 1},
    {692, 792, 1},  {704, 797, 1},  {716, 804, 1},  {728, 811, 1},  {737, 817, 1},  {745, 824, 1},  {756, 833, 1},
    {768, 845, 1},  {782, 859, 1},  {794, 871, 1},  {803, 880, 1},  {813, 888, 1},  {822, 895, 1},  {832, 901, 1},
    {840, 905, 1},  {847, 908, 1},  {852, 910, 1},  {858, 912, 1},  {865, 913, 0},  {873, 914, 0},  {882, 915, 0},
    {889, 915, 0},  {896, 914, 0},  {903, 913, 0},  {911, 911, 0},  {921, 908, 2},  {930, 904, 2},  {938, 899, 2},
    {947, 893, 2},  {956, 886, 2},  {969, 875, 2},  {1015, 836, 2}, {1032, 823, 2}, {1046, 812, 2}, {1058, 804, 0},
    {1068, 798, 0}, {1078, 793, 0}, {1086, 790, 0}, {1092, 788, 0}, {1099, 786, 0}, {1105, 784, 0}, {1110, 784, 0},
    {1116, 783, 0}, {1122, 783, 0}};

// Level ground as a single piece. Two points are the fewest a table may have, since sidesOf needs
// at least one piece to take a direction from.
constexpr Node150::Data150 land6[] = {{0, 862, 0}, {600, 862, 0}};

// The place in this list is the type that outline takes, so reordering it changes which land a
// type builds.
constexpr std::array<std::span<const Node150::Data150>, 7> outlines{land0, land1, land2, land3, land4, land5, land6};
constexpr float dampingOfGround = 1;
// One more than 915, the highest point in the tables.
constexpr float landHeight = 916;

/// Along each side of a line from left to right, `width` away from it, with mitred corners.
std::pair<std::vector<Vec2>, std::vector<Vec2>> sidesOf(const std::vector<Vec2>& line, float width) {
    // A quarter turn to the left of the line's direction, which points up as long as the line runs
    // from left to right. Two equal points in a row would have no direction.
    const auto upward = [&](std::size_t piece) {
        const Vec2 along = (line[piece + 1] - line[piece]).normalized();
        return Vec2{-along.y, along.x};
    };
    std::vector<Vec2> above, below;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The first and last points have a piece on one side only, so that piece counts for both
        // sides.
        const Vec2 before = upward(i == 0 ? 0 : i - 1), after = upward(std::min(i, line.size() - 2));
        // The scaling keeps the corner exactly width from both pieces. On a straight line the dot
        // product is 1 and the sum of two equal normals is halved, giving plain width; a sharper
        // bend has a smaller dot product and pushes the corner farther out. Since x grows along
        // the line, the divisor does not reach 0.
        const Vec2 out = (before + after) * (width / (1 + before.dot(after)));
        above.push_back(line[i] + out);
        below.push_back(line[i] - out);
    }
    return {above, below};
}

void giveBody(SNode150& piece) {
    // The polygon is in the piece's own coordinates, with x from 0 to the piece's width.
    auto& body = setPhysicsBody(piece, PhysicsBody::createPolygon(piece.column));
    // Ground that only its layers move: the steps pass it by.
    body.setFixed(true);
    setMasks(body, {.name = "FLOOR"});
    body.setLinearDamping(dampingOfGround);
    body.setAngularDamping(dampingOfGround);
}

} // namespace

Land150::Land150(std::vector<Vec2> edge) : edge_(std::move(edge)) {
    // The last x is the width, so the edge must start at 0 and run to the right.
    setSize({edge_.back().x, landHeight});
    setAnchor({0, 0});
    for (const Stratum& stratum : strata) {
        std::vector<Vec2> middle;
        for (const Vec2 point : edge_)
            middle.push_back({point.x, point.y - stratum.depth});
        const auto [above, below] = sidesOf(middle, stratum.width / 2);
        std::vector<Vec2>& band = bands.emplace_back();
        // Upper and lower points alternate, so edge point i has its pair at 2 * i and 2 * i + 1,
        // which is how draw reads them.
        for (std::size_t i = 0; i < middle.size(); ++i)
            band.insert(band.end(), {above[i], below[i]});
    }
}

void Land150::draw(DrawList& list, const Matrix& toWorld) {
    const Color shown = shownColor();
    if (shown.a == 0)
        return;
    // Only the pieces of the edge that the window shows.
    const Rect& window = list.shown();
    // Piece i runs from edge point i - 1 to point i. The loops drop pieces that end left of the
    // window or start right of it, leaving pieces first to end - 1 and points first - 1 to end -
    // 1. Both loops rely on x growing along the edge.
    std::size_t first = 1, end = edge_.size();
    while (first < end && toWorld.apply(edge_[first]).x < window.x)
        ++first;
    while (end > first && toWorld.apply(edge_[end - 2]).x > window.right())
        --end;
    if (first >= end)
        return;
    std::vector<Vertex> shapes;
    shapes.reserve(6 * (end - first) * (1 + strata.size()));
    // One block up to the lowest of the edge shown, and an upright strip above it under each piece, which meet edge
    // to edge and so hide what is behind them without blending.
    float lowest = INFINITY;
    for (std::size_t i = first - 1; i < end; ++i)
        lowest = std::min(lowest, edge_[i].y);
    const float left = edge_[first - 1].x, right = edge_[end - 1].x;
    for (const Vec2 corner :
         {Vec2{left, 0}, Vec2{right, 0}, Vec2{right, lowest}, Vec2{left, 0}, Vec2{right, lowest}, Vec2{left, lowest}})
        shapes.push_back({.at = corner, .color = shown});
    for (std::size_t i = first; i < end; ++i) {
        const Vec2 a = edge_[i - 1], b = edge_[i];
        // A level piece at the lowest height is covered by the block already, and its strip would
        // have no height.
        if (lowest >= std::max(a.y, b.y))
            continue;
        for (const Vec2 corner : {Vec2{a.x, lowest}, Vec2{b.x, lowest}, b, Vec2{a.x, lowest}, b, a})
            shapes.push_back({.at = corner, .color = shown});
    }
    // Each stratum is the land's colour darkened by its share of the shade, opaque as the land is.
    for (std::size_t k = 0; k < strata.size(); ++k) {
        const float share = strata[k].share;
        const auto darkened = [&](std::uint8_t channel, std::uint8_t ink) {
            // A share of 0 keeps the channel and a share of 1 multiplies it by the ink: a channel
            // of 200 with share 0.5 and ink 51 becomes 200 * (0.5 + 0.1) = 120.
            return static_cast<std::uint8_t>(std::lround(channel * ((1 - share) + share * ink / 255.0f)));
        };
        const Color colour{darkened(shown.r, shade.r), darkened(shown.g, shade.g), darkened(shown.b, shade.b), shown.a};
        const std::vector<Vec2>& band = bands[k];
        for (std::size_t i = first; i < end; ++i) {
            const Vec2 aAbove = band[2 * (i - 1)], aBelow = band[2 * (i - 1) + 1];
            const Vec2 bAbove = band[2 * i], bBelow = band[2 * i + 1];
            // Two triangles fill the band between the two points. They come after the land's own
            // shapes in the list, as they lie on top of them.
            for (const Vec2 corner : {aBelow, bBelow, bAbove, aBelow, bAbove, aAbove})
                shapes.push_back({.at = corner, .color = colour});
        }
    }
    list.triangles(toWorld, shapes);
    // The rim, placed in the window so that it is a pixel at any scale.
    std::vector<Vec2> rim;
    for (std::size_t i = first - 1; i < end; ++i)
        rim.push_back(toWorld.apply(edge_[i]));
    list.triangles(Matrix{}, fadingEdge(rim, shown, 1 / list.pixelsPerPoint()));
}

std::span<const Node150::Data150> Node150::outline(int type) {
    // A type outside 0 to 6 throws std::out_of_range; a negative one becomes a huge index and
    // throws as well.
    return outlines.at(static_cast<std::size_t>(type));
}

void Node150::infoRoad(int requested, Color colour) {
    // Only requests 2 and 3 draw a random number; the others pass 0 and leave the random sequence
    // untouched.
    type = builtType(requested, requested == 2 || requested == 3 ? randomInt(1, 2) : 0);
    const std::span<const Data150> points = outline(type);
    std::vector<Vec2> edge;
    for (const Data150& point : points)
        edge.push_back({point.x, point.y});
    // This and the pieces below are added to whatever the node holds already, so a second call
    // would lay a second stretch over the first.
    add<Land150>({.at = {0, 0}, .color = colour}, std::move(edge));
    landWidth = points.back().x;
    // Starts at 1 because each piece needs the point before it: n points make n - 1 pieces.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Data150& from = points[i - 1];
        const Data150& to = points[i];
        const float dx = to.x - from.x;
        auto& piece = add<SNode150>({.at = {from.x, 0}, .name = to.kind == 1 ? "COL" : to.kind == 2 ? "PERFECT" : ""});
        // From the bottom left corner clockwise, with the sloping top between the second and
        // third. keepBodiesWithin reads the piece's width from the fourth, so the order matters.
        piece.column = {{{0, 0}, {0, from.y}, {dx, to.y}, {dx, 0}}};
        pieces.push_back(&piece);
        // In degrees, positive uphill: a piece 8 wide that climbs 1 gives about 7.1, and one that
        // falls 1 gives about -7.1.
        piece.angle = std::atan2(to.y - from.y, dx) * 180 / std::numbers::pi_v<float>;
    }
}

void Node150::keepBodiesWithin(float left, float right) {
    // The pieces run from left to right, so those near form one run, and so do those with a body; only the pieces of
    // either run can change, and they are looked at in the order of the stretch.
    const auto endsOf = [this](std::size_t i) { return pieces[i]->x() + pieces[i]->column[3].x; };
    std::size_t nearFrom = 0;
    // A piece that only touches left or right still counts as near. The range is in the same
    // coordinates as the pieces' x, those of this node.
    while (nearFrom < pieces.size() && !(endsOf(nearFrom) >= left))
        ++nearFrom;
    std::size_t nearTo = nearFrom;
    while (nearTo < pieces.size() && pieces[nearTo]->x() <= right)
        ++nearTo;
    const bool anyBodied = bodiedFrom < bodiedTo, anyNear = nearFrom < nearTo;
    // Covers both the old run and the new one, each with its end left out. With bodies on 3 to 5
    // and pieces 5 to 8 near, the loop visits 3 to 8: 3 and 4 lose their bodies, 5 keeps its own,
    // and 6, 7 and 8 gain one. If one run is empty, the other alone sets the bounds.
    const std::size_t from = !anyBodied ? nearFrom : !anyNear ? bodiedFrom : std::min(nearFrom, bodiedFrom);
    const std::size_t to = !anyBodied ? nearTo : !anyNear ? bodiedTo : std::max(nearTo, bodiedTo);
    for (std::size_t i = from; i < to; ++i) {
        SNode150& piece = *pieces[i];
        const bool isNear = i >= nearFrom && i < nearTo;
        if (isNear && !physicsBody(piece))
            giveBody(piece);
        else if (!isNear && physicsBody(piece))
            removePhysicsBody(piece);
    }
    // The next call looks only at this run and the new one, so a body given to a piece elsewhere
    // would not be taken away.
    bodiedFrom = nearFrom;
    bodiedTo = nearTo;
}

} // namespace nivaro
