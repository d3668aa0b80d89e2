/*
 * Checks a zigzag road built from strips that lie at 45 degrees. The plain tests cover the corners
 * of a strip, the test whether a point is on it, and the sizes that strips get as the score grows.
 * The last test plays the board and looks at the strips it starts with and at how much road is
 * kept later on.
 */
#include "game/modes/action/zigzag/Mode117.h"
#include "engine/core/Random.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

// The sine and cosine of 45 degrees, which turn a length along a strip into its steps in x and y.
constexpr float k = 0.70710677f;

TEST(ZigzagRoadTest, OutlinesFollowTheAnchorOfTheStrip) {
    const Vec2 at{100, 200};
    // The corners run from the lowest to the left, the top and the right. For bottomLeft the
    // height climbs to the left and the width to the right; for bottomRight they swap. An anchor
    // of top gives no outline at all.
    const struct {
        Vec2 anchor;
        Size size;
        std::vector<Vec2> corners;
    } cases[] = {
        {anchor::centre,
         {100, 100},
         {{100, 200 - 70.710675f}, {100 - 70.710675f, 200}, {100, 270.710675f}, {170.710675f, 200}}},
        {anchor::bottomLeft,
         {100, 300},
         {at, at + Vec2{-300 * k, 300 * k}, at + Vec2{-200 * k, 400 * k}, at + Vec2{100 * k, 100 * k}}},
        {anchor::bottomRight,
         {100, 300},
         {at, at + Vec2{-100 * k, 100 * k}, at + Vec2{200 * k, 400 * k}, at + Vec2{300 * k, 300 * k}}},
        {anchor::top, {100, 300}, {}},
    };
    for (const auto& [anchorPoint, size, corners] : cases) {
        const std::vector<Vec2> outline = roadOutline(anchorPoint, at, size);
        // A wrong count has to stop the test here, because the loop below indexes both lists.
        ASSERT_EQ(outline.size(), corners.size());
        for (std::size_t i = 0; i < corners.size(); ++i)
            EXPECT_NEAR((outline[i] - corners[i]).length(), 0, 1e-3f) << i;
    }
}

TEST(ZigzagRoadTest, APointOnTheEdgeIsOnTheRoad) {
    const std::vector<Vec2> square{{0, 0}, {0, 100}, {100, 100}, {100, 0}};
    // Half the diagonal is 70.7, so a point is inside while its distances in x and y from 300 add
    // up to no more: 35 + 35 is in, 36 + 36 is out.
    const std::vector<Vec2> diamond = roadOutline(anchor::centre, {300, 300}, {100, 100});
    const struct {
        // Only refers to the outline, so square and diamond have to outlive the table.
        const std::vector<Vec2>& outline;
        Vec2 point;
        bool inside;
    } cases[] = {
        {square, {50, 50}, true},    {square, {0, 50}, true},      {square, {100, 50}, true},
        {square, {101, 50}, false},  {square, {-1, 50}, false},    {square, {50, 101}, false},
        {diamond, {300, 300}, true}, {diamond, {335, 335}, true},  {diamond, {336, 336}, false},
        {diamond, {300, 370}, true}, {diamond, {300, 371}, false},
    };
    for (const auto& [outline, point, inside] : cases)
        EXPECT_EQ(isCollidePolygonAndPoint(point, outline), inside) << point.x << "," << point.y;
}

TEST(ZigzagRoadTest, StripsNarrowAndShortenAsTheScoreGrows) {
    // A fixed seed makes the random sizes below the same in every run.
    seedRandom(7);
    EXPECT_EQ(roadSizeFor(0, 0, 0), (Size{600, 600}));
    EXPECT_EQ(roadSizeFor(1, 0, 600), (Size{280, 840}));
    EXPECT_EQ(roadSizeFor(4, 2, 280), (Size{280, 540}));
    const struct {
        int score;
        float widest, narrowest, longest;
    } cases[] = {
        {3, 260, 150, 480}, {10, 180, 150, 340}, {39, 180, 150, 280}, {40, 150, 120, 280}, {75, 130, 100, 240}};
    // From a score of 3 on the sizes are drawn at random, so 200 draws per score are held against
    // the limits. At 40 the width runs from 120 to 150, and the height from 160 to 280.
    for (const auto& [score, widest, narrowest, longest] : cases)
        for (int draw = 0; draw < 200; ++draw) {
            const Size size = roadSizeFor(6, score, 100);
            EXPECT_TRUE(size.width >= narrowest && size.width <= widest && size.height >= 160 && size.height <= longest)
                << score << ": " << size.width << " x " << size.height;
        }
}

class Mode117Test : public MixTest {};

TEST_F(Mode117Test, TheFirstStripsAreBareAndTheRoadStaysOnTheScreen) {
    auto& game = openGame<Mode117>(10096, 1);
    stepUntil([&] { return game.isTouchEnabled(); });
    ASSERT_EQ(game.road().size(), 6u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(!game.road()[i].coin && !game.road()[i].obstacle) << i;
    playTill(
        game, [&] { return game.score >= 20; }, 120);
    // After twenty points the road must have dropped old strips instead of piling them up, and the
    // lower limit on segments catches a road that has run out.
    EXPECT_LE(game.road().size(), 10u);
    EXPECT_LE(game.segments(), 16);
    EXPECT_GT(game.segments(), 3);
}

} // namespace
} // namespace nivaro
