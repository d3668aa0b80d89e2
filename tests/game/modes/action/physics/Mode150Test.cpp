/*
 * Checks the rules of a ride over dunes, the ground it is built from and the ride as a bot plays
 * it. The rule tests call static functions for slopes, zoom, gravity, landings and crashes, and
 * try the contact tally and the outline tables by themselves. The ground tests build single
 * stretches and compare their pieces, bodies and drawn pixels with the outlines. The played tests
 * watch score, line, gravity and contact count frame by frame, where a contact must be counted at
 * its begin before its end may count down.
 */
#include "game/modes/action/physics/Mode150.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/text/Label.h"
#include "game/modes/action/physics/Node150.h"
#include "tests/support/Canvas.h"
#include "tests/support/MixTest.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nivaro {
namespace {

constexpr float push = 6500000;

// Takes degrees and returns the radians that the functions of <cmath> expect: degrees(180) is pi.
float degrees(float value) {
    return value * std::numbers::pi_v<float> / 180;
}

TEST(DuneRideRules, SlopesPushFlightsPullAndLandingsAreJudged) {
    struct Push {
        float angle;
        bool ballFirst;
        Vec2 impulse;
    };
    // Uphill and on the flat, a ball that comes first gets 2.4 times the push forward and at least
    // one whole push upward. At 10 degrees 3 * sin is only 0.52, so the upward part is raised to 1
    // push, while at 45 degrees it is 2.12 pushes. Downhill the flag makes no difference, and the
    // vertical part points down.
    const Push pushes[] = {
        {0, true, {2.4f * push, push}},
        {0, false, {push, 0}},
        {-30, true, {push * std::cos(degrees(30)), -0.9f * push * std::sin(degrees(30))}},
        {-30, false, {push * std::cos(degrees(30)), -0.9f * push * std::sin(degrees(30))}},
        {10, true, {2.4f * push * std::cos(degrees(10)), push}},
        {45, true, {2.4f * push * std::cos(degrees(45)), 3 * push * std::sin(degrees(45))}},
        {45, false, {push * std::cos(degrees(45)), push * std::sin(degrees(45))}},
    };
    for (const auto& [angle, ballFirst, impulse] : pushes) {
        const Vec2 given = Mode150::slopeImpulse(angle, ballFirst);
        // At these sizes neighbouring floats lie 0.5 to 1 apart, so a tolerance of 2 allows only
        // for rounding.
        EXPECT_NEAR(given.x, impulse.x, 2) << angle << " " << ballFirst;
        EXPECT_NEAR(given.y, impulse.y, 2) << angle << " " << ballFirst;
    }

    // At the line or below it the view keeps its full size. Above it the factor shrinks, and by
    // 609 it has reached its floor of 0.6.
    const std::pair<float, float> zooms[] = {{-300, 1},   {0, 1},      {350, 0.840896f},
                                             {609, 0.6f}, {650, 0.6f}, {900, 0.6f}};
    for (const auto& [above, zoom] : zooms)
        EXPECT_NEAR(Mode150::zoomFactor(above), zoom, 0.001f) << above;

    struct Pull {
        Mode150::Flight flight;
        std::optional<float> gravity;
    };
    // On the ground the pull is -200 whatever the speed and height. A falling ball gets no new
    // value at 100 above the line or below it, but a weakened pull higher up: -700 * 0.5 * 0.8 =
    // -280 at 350. A rising ball above the line is pulled harder, -700 / 0.6 / 0.8, about -1458,
    // and below the line by -700 times its gravity factor. A speed of 0 counts as rising and a
    // height of 0 as above the line.
    const Pull pulls[] = {
        {{.airborne = false, .velocityY = 500, .aboveLine = 300}, -200},
        {{.airborne = true, .velocityY = -10, .aboveLine = 100}, std::nullopt},
        {{.airborne = true, .velocityY = -10, .aboveLine = -200}, std::nullopt},
        {{.airborne = true, .velocityY = -10, .aboveLine = 350, .zoom = 0.8f}, -700 * 0.5f * 0.8f},
        {{.airborne = true, .velocityY = -10, .aboveLine = 500, .zoom = 0.7f}, -700 * 0.25f * 0.7f},
        {{.airborne = true, .velocityY = 0, .aboveLine = 0, .zoom = 1, .gravityFactor = 0.9975f},
         -700 * 0.9975f / 0.6f},
        {{.airborne = true, .velocityY = 300, .aboveLine = 200, .zoom = 0.8f}, -700 / 0.6f / 0.8f},
        {{.airborne = true, .velocityY = 300, .aboveLine = -1, .gravityFactor = 0.99f}, -700 * 0.99f},
    };
    for (const auto& [flight, gravity] : pulls) {
        const std::optional<float> given = Mode150::gravityOf(flight);
        ASSERT_EQ(given.has_value(), gravity.has_value()) << flight.aboveLine << " " << flight.velocityY;
        if (gravity) {
            EXPECT_NEAR(*given, *gravity, 0.01f) << flight.aboveLine << " " << flight.velocityY;
        }
    }

    // Coming down at 300 to 500 points a second, strictly, along the slope within the tolerance.
    const auto along = [](float angle, float down) { return Vec2{-down / std::tan(degrees(angle)), -down}; };
    struct Landing {
        float slope;
        Vec2 velocity;
        int tolerance;
        bool perfect;
    };
    // A landing along -20 degrees at 400 down has a velocity of about {1099, -400}. The angle rows
    // lie half a degree inside or outside the tolerance, so rounding cannot tip them, while the
    // speed rows sit on the limits of 300 and 500 and one point inside.
    const Landing landings[] = {
        {-20, along(-20, 400), 10, true},   {-20, along(-29.5f, 400), 10, true}, {-20, along(-30.5f, 400), 10, false},
        {-20, along(-24.5f, 400), 5, true}, {-20, along(-25.5f, 400), 5, false}, {-20, along(-20, 300), 10, false},
        {-20, along(-20, 301), 10, true},   {-20, along(-20, 500), 10, false},   {-20, along(-20, 499), 10, true},
    };
    for (const auto& [slope, velocity, tolerance, perfect] : landings)
        EXPECT_EQ(Mode150::isPerfectLanding(slope, velocity, tolerance), perfect)
            << velocity.x << " " << velocity.y << " within " << tolerance;

    // A crash needs the ball in the air and both parts of its velocity beyond 800, forward and
    // down. Exactly 800 in either part is no crash.
    const std::tuple<Vec2, bool, bool> crashes[] = {
        {{801, -801}, true, true},   {{800, -900}, true, false},  {{900, -800}, true, false},
        {{900, -900}, false, false}, {{2000, -2000}, true, true},
    };
    for (const auto& [velocity, airborne, crash] : crashes)
        EXPECT_EQ(Mode150::isCrash(velocity, airborne), crash) << velocity.x << " " << velocity.y << " " << airborne;
}

// The tally knows a contact by its body, and end() returns true only if that body had been taken
// and not yet ended. A caller can therefore pass on every separation without keeping track of
// which begins were refused.
TEST(DuneRideRules, ACountedContactEndsOnceAndARefusedOneNever) {
    const auto ground = PhysicsBody::createBox({10, 10});
    const auto other = PhysicsBody::createBox({10, 10});
    ContactTally tally;
    EXPECT_FALSE(tally.end(*ground)) << "refused at its begin: not counted down";
    EXPECT_EQ(tally.count(), 0);
    tally.take(*ground);
    tally.take(*other);
    EXPECT_EQ(tally.count(), 2);
    EXPECT_TRUE(tally.end(*ground));
    EXPECT_FALSE(tally.end(*ground)) << "a second separation of the same contact";
    EXPECT_EQ(tally.count(), 1);
    EXPECT_TRUE(tally.end(*other));
    EXPECT_EQ(tally.count(), 0);
}

TEST(DuneRideRules, OutlinesChainAtTheCommonLevelAndHalfOfTheSingleHillsBecomeDouble) {
    struct Outline {
        int type;
        std::size_t points;
        float first, last, width;
    };
    // Types 1 to 5 start and end at 783, so they can follow one another in any order. Type 6 is
    // flat at 862, and only type 0 leads from that height down to the common level.
    const Outline outlines[] = {{0, 51, 862, 783, 965}, {1, 43, 783, 783, 630}, {2, 64, 783, 783, 965},
                                {3, 61, 783, 783, 965}, {4, 45, 783, 783, 640}, {5, 93, 783, 783, 1122},
                                {6, 2, 862, 862, 600}};
    for (const auto& [type, points, first, last, width] : outlines) {
        const auto outline = Node150::outline(type);
        ASSERT_EQ(outline.size(), points) << type;
        EXPECT_EQ(outline.front().x, 0) << type;
        EXPECT_EQ(outline.front().y, first) << type;
        EXPECT_EQ(outline.back().y, last) << type;
        EXPECT_EQ(outline.back().x, width) << type;
        // The x values must rise strictly, or a column between two points would have no width.
        for (std::size_t i = 1; i < outline.size(); ++i)
            EXPECT_GT(outline[i].x, outline[i - 1].x) << type << " " << i;
    }
    // Only 2 and 3 depend on the coin: 1 turns them into 5, and 2 leaves them as they are. The
    // other types come out as requested.
    const std::tuple<int, int, int> types[] = {{1, 1, 1}, {2, 1, 5}, {2, 2, 2}, {3, 1, 5},
                                               {3, 2, 3}, {4, 1, 4}, {5, 2, 5}, {6, 1, 6}};
    for (const auto& [requested, coin, built] : types)
        EXPECT_EQ(Node150::builtType(requested, coin), built) << requested << " " << coin;
}

using DuneRideLook = Canvas;

class DuneRide : public MixTest {
protected:
    Mode150& open() {
        Mode150& ride = openGame<Mode150>(300024);
        stepUntil([&] { return ride.isTouchEnabled(); });
        return ride;
    }
};

/// The ride as the bot plays it from the first frame in which it takes touches: each frame's score, ball and contacts.
struct RideFrame {
    int score;
    Vec2 ball, velocity;
    int touching;
    // The comparison is exact, floats included, so even a difference in the last bit of a position
    // counts as a parting of the rides.
    bool operator==(const RideFrame&) const = default;
};

/// The same seed and the same touches give the same ride wherever the heap puts its bodies: contacts of the ball that
/// end in one step, as it leaves two columns at once, are not told in the order of their shapes' addresses.
TEST_F(DuneRide, PlaysTheSameWhereverTheHeapPutsItsBodies) {
    // The seed is set after the restart and before the game opens, so that whatever opening draws
    // at random is the same in each ride. A ride lasts twenty seconds, or less if the ball
    // crashes.
    const auto ride = [&] {
        restart();
        seedRandom(3);
        const Mode150& mode = open();
        std::vector<RideFrame> frames;
        for (int frame = 0; frame < 20 * framesPerSecond && !mode.isOverNow(); ++frame) {
            play(mode, 1);
            frames.push_back({mode.score, mode.ballSprite().position(), mode.ballVelocity(), mode.touchingCount()});
        }
        return frames;
    };
    const std::vector<RideFrame> first = ride();
    ASSERT_FALSE(first.empty());
    ASSERT_GE(first.back().score, 5) << "the bot rode well";
    std::vector<std::vector<char>> held;
    for (int trial = 1; trial <= 3; ++trial) {
        // Blocks of odd sizes held through the next ride move where its bodies and contacts are made.
        for (int block = 0; block < 4 * trial; ++block)
            held.emplace_back(static_cast<std::size_t>(24 + 56 * block + 8 * trial));
        const std::vector<RideFrame> again = ride();
        // The mismatch stops at the end of the shorter ride. If the second ride repeats the first
        // and then goes on, the index still equals the first one's length, and only the comparison
        // of sizes below notices.
        const auto parted = std::ranges::mismatch(first, again).in1 - first.begin();
        EXPECT_EQ(parted, std::ssize(first)) << "trial " << trial << ": the rides part at frame " << parted;
        EXPECT_EQ(again.size(), first.size()) << "trial " << trial;
    }
}

TEST_F(DuneRide, EachStretchIsItsPictureWithAColumnUnderEachPieceOfItsTopEdge) {
    open();
    for (int type = 0; type <= 6; ++type) {
        auto stretch = std::make_unique<Node150>();
        // Asked for 2 or 3, the stretch may come out as 5.
        stretch->infoRoad(type, colors::white);
        EXPECT_EQ(physicsBody(*stretch->pieces.front()), nullptr) << "bodies come with the ball's reach: " << type;
        // An unbounded window gives every piece its body, which the checks of the columns below
        // rely on.
        stretch->keepBodiesWithin(-INFINITY, INFINITY);
        const auto outline = Node150::outline(stretch->type);
        EXPECT_EQ(stretch->landWidth, outline.back().x) << type;
        const auto& land = dynamic_cast<const Land150&>(*stretch->children().front());
        EXPECT_EQ(land.size(), (Size{outline.back().x, 916})) << "the land is as wide as its outline: " << type;
        ASSERT_EQ(land.edge().size(), outline.size()) << type;
        for (std::size_t i = 0; i < outline.size(); ++i)
            EXPECT_EQ(land.edge()[i], (Vec2{outline[i].x, outline[i].y})) << type << " " << i;
        std::vector<const SNode150*> pieces;
        for (const Node* child : stretch->children())
            if (const auto* piece = dynamic_cast<const SNode150*>(child))
                pieces.push_back(piece);
        ASSERT_EQ(pieces.size(), outline.size() - 1) << type;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const SNode150& piece = *pieces[i];
            // A piece spans two neighbouring points and takes its name from the kind of the right
            // one.
            const char* name = std::array{"", "COL", "PERFECT"}[static_cast<std::size_t>(outline[i + 1].kind)];
            EXPECT_EQ(piece.name(), name) << type << " " << i;
            EXPECT_EQ(piece.position(), (Vec2{outline[i].x, 0}));
            PhysicsBody& body = *physicsBody(piece);
            EXPECT_EQ(body.name(), "FLOOR");
            EXPECT_FALSE(body.isDynamic());
            // Of the default density, from the base line up to the edge: weighed as if it could move.
            body.setDynamic(true);
            const float dx = outline[i + 1].x - outline[i].x;
            // The expected mass is 0.1 times the area of a trapezoid, the width times the mean of
            // the two heights. The flat start has a single column of 600 by 862, which weighs
            // 51720.
            EXPECT_NEAR(body.mass(), 0.1f * dx * (outline[i].y + outline[i + 1].y) / 2, 0.5f) << "a column";
        }
    }
    // Named by the table, not by the slope.
    auto two = std::make_unique<Node150>();
    // A request for 2 may come out as 5, so new stretches are built until a real 2 turns up.
    for (int tries = 0; tries < 50 && two->type != 2; ++tries) {
        two = std::make_unique<Node150>();
        two->infoRoad(2, colors::white);
    }
    ASSERT_EQ(two->type, 2);
    const auto& rising = dynamic_cast<const SNode150&>(*two->children()[19]);
    EXPECT_EQ(rising.name(), "PERFECT");
    // The piece climbs 1 in 4, about 14.04 degrees, and is named PERFECT all the same.
    EXPECT_NEAR(rising.angle, std::atan2(1.0f, 4.0f) * 180 / std::numbers::pi_v<float>, 0.001f);
}

TEST_F(DuneRide, AStretchGivesBodiesOnlyToThePiecesNearTheBallWhereverItGoes) {
    open();
    auto stretch = std::make_unique<Node150>();
    stretch->infoRoad(4, colors::white);
    const std::vector<SNode150*>& pieces = stretch->pieces;
    struct Window {
        float left, right;
    };
    // Moving on, back, jumping, past either end, around a single piece's edge, and not a number at all.
    const Window windows[] = {{-400, 0},  {-100, 300},  {-90, 310}, {100, 500},  {60, 460},  {500, 900}, {1000, 1400},
                              {200, 600}, {-600, -200}, {7, 7},     {16.9f, 17}, {NAN, NAN}, {0, 640},   {630, 1030}};
    for (const Window window : windows) {
        // The same stretch goes through all the windows, so each one starts with the bodies the
        // last one left. This tries taking bodies away as well as giving them.
        stretch->keepBodiesWithin(window.left, window.right);
        for (const SNode150* piece : pieces) {
            // Both ends are inclusive: a piece that only touches the window has a body, even if
            // the window has no width. Comparisons with NAN are false, so that window leaves no
            // bodies at all.
            const bool near = piece->x() + piece->column[3].x >= window.left && piece->x() <= window.right;
            EXPECT_EQ(physicsBody(*piece) != nullptr, near)
                << "window " << window.left << " to " << window.right << ", piece at " << piece->x();
        }
    }
}

TEST_F(DuneRide, ItsLandsAndHillsAreDrawnWithoutPictures) {
    open();
    // The first screenshot draws the scene once, so the textures it needs are already counted when
    // the numbers are taken.
    renderer().screenshot();
    const auto shown = renderer().stats();
    step(10);
    renderer().screenshot();
    EXPECT_EQ(renderer().stats().textures, shown.textures) << "nothing is decoded while it waits";
    EXPECT_EQ(renderer().stats().textureBytes, shown.textureBytes);
}

TEST_F(DuneRideLook, ALandIsItsTintUnderItsEdgeWithFaintStrataAndAHillReachesUpToItsCrest) {
    scene().add<ColorLayer>({}, blue);
    auto& layer = scene().add<Node>({.scale = 0.25f});
    // At a quarter of the size, the land's edge at 400 is drawn at pixel 100, and the first
    // stratum, 34 below it, at 366 / 4 = 91.5. The fourth would lie at -20, under the land's base,
    // which is why pixel 0 is still plain.
    layer.add<Land150>({.color = red}, std::vector<Vec2>{{0, 400}, {800, 400}});
    auto& hill = layer.add<DuneHill>({.at = {0, 400}, .color = green}, 800, 200, std::array<DuneHill::Wave, 3>{});
    step();
    // Its edge at 100 pixels, the strata's middles 34, 110, 240 and 420 points below it.
    EXPECT_THAT(pixel(100, 95), IsAbout(red)) << "between the edge and the first stratum";
    // Mixes the red channel with 32 by the given share: for 0.10 it is 229.5 + 3.2, rounded to
    // 233.
    const auto darkened = [](float share) {
        return Color{static_cast<std::uint8_t>(std::lround(255 * (1 - share + share * 32 / 255.0f))), 0, 0};
    };
    EXPECT_THAT(pixel(100, 91), IsAbout(darkened(0.10f)));
    EXPECT_THAT(pixel(100, 72), IsAbout(darkened(0.08f)));
    EXPECT_THAT(pixel(100, 80), IsAbout(red));
    EXPECT_THAT(pixel(100, 40), IsAbout(darkened(0.07f)));
    EXPECT_THAT(pixel(100, 0), IsAbout(red)) << "down to its base";
    // The hill, flat at 200 above its row's base, stands on the land's edge.
    EXPECT_THAT(pixel(100, 120), IsAbout(green));
    EXPECT_THAT(pixel(100, 160), IsAbout(blue)) << "above its crest";
    // What the lands would hide is left out.
    hill.hideBelow(150);
    step();
    // The height is measured from the hill's own base at 400, so the cut is at 550 / 4 = 137.5:
    // pixel 120 is now bare and 145 still covered.
    EXPECT_THAT(pixel(100, 120), IsAbout(blue));
    EXPECT_THAT(pixel(100, 145), IsAbout(green));
}

TEST_F(DuneRide, TheBallWeighsByItsPictureAndStartsAboveTheFlatStart) {
    const Mode150& ride = open();
    const Sprite& ball = ride.ballSprite();
    EXPECT_EQ(ball.width(), 30);
    EXPECT_EQ(ball.position(), (Vec2{640 / 5 - 20, 882})) << "the first camera step takes it 20 left";
    const Node150& start = *ride.terrain().front();
    EXPECT_EQ(start.type, Node150::flatStart);
    EXPECT_EQ(ride.terrain()[1]->type, Node150::descent);
    EXPECT_EQ(ride.terrain()[1]->x(), start.x() + 600);
    // The ball's radius is 15, so it starts 5 points clear of the ground.
    EXPECT_EQ(ball.y() - start.y(), 862 + 20) << "its centre 20 above the ground";
    // Density 1000 over the circle's area, in the scene's points at the zoom layer's scale of 0.8, once it steps.
    stepSeconds(1);
    // The radius comes to 12, and the expected mass to about 452389.
    const float radius = 15 * 0.8f;
    EXPECT_NEAR(physicsBody(ball)->mass(), 1000 * std::numbers::pi_v<float> * radius * radius, 50);
}

TEST_F(DuneRide, FlightsScoreOnceEachAndAPerfectLandingTwoLaterWhileTheLineRisesAndGravityEases) {
    const Mode150& ride = open();
    int flights = 0, perfects = 0;
    for (int frame = 0; frame < 60 * 120 && (perfects < 2 || flights < 6); ++frame) {
        const int before = ride.score;
        play(ride, 1);
        ASSERT_FALSE(ride.isOverNow()) << "the bot crashed";
        const int gained = ride.score - before;
        ASSERT_TRUE(gained >= 0 && gained <= 3) << gained;
        // A flight scores 1 and a perfect landing 2, once in a while in the same frame.
        flights += gained % 2;
        perfects += gained / 2;
        if (gained >= 2) {
            EXPECT_TRUE(findText("Perfect Landing +2"));
        }
        // Each landing after a scored flight raises the line by 10 and eases the gravity of the next rise.
        const int landed = ride.landingIsPending() ? flights - 1 : flights;
        ASSERT_NEAR(ride.gravityScale(), std::pow(0.9975f, static_cast<float>(landed)), 1e-5f);
        // The line moves to its new height over several frames, so the height is compared only
        // when it has come to rest.
        if (!ride.lineIsRising()) {
            ASSERT_NEAR(ride.lineHeight(), 1110 + 10 * landed, 0.01f);
        }
    }
    EXPECT_GE(perfects, 2);
    EXPECT_GE(flights, 6);
    // Each perfect landing narrows the tolerance by one degree, down to 5 at the least: two of
    // them leave 8.
    EXPECT_EQ(ride.tolerance(), std::max(10 - perfects, 5));
}

TEST_F(DuneRide, AContactRefusedAfterTheCrashDoesNotCountDownWhenItEnds) {
    const Mode150& ride = open();
    playTill(ride, [&] { return ride.score >= 2; });
    // After a scored flight whose dive would come down on a hill's front, dives, until the crash.
    for (int flights = 0; flights < 40 && !ride.isOverNow(); ++flights) {
        playTill(ride, [&] { return ride.isOverNow() || ride.aboveLine(); });
        // Waits for the moment when a dive would end on a piece named COL, or for a landing that
        // comes first. The piece may be null, so it is tested before its name is read.
        playTill(ride, [&] {
            const Mode150::Ground front = ride.predictLanding(1000).ground;
            return ride.isOverNow() || ride.touchingCount() > 0 || (front.piece && front.piece->name() == "COL");
        });
        if (ride.touchingCount() > 0)
            continue;
        // The finger stays down until the ball touches something or the ride is over, and is
        // lifted with the same touch number, so that no touch is left over for the next flight.
        fingerDown({320, 300}, 9);
        stepUntil([&] { return ride.isOverNow() || ride.touchingCount() > 0; });
        fingerUp({320, 300}, 9);
    }
    ASSERT_TRUE(ride.isOverNow()) << "no crash";
    // The ball held where it broke, so that the contacts of the crash stay; a piece of ground laid under it while
    // the ride is over meets it, and is refused; then it goes.
    physicsBody(ride.ballSprite())->setVelocity({});
    ride.world()->setGravity({});
    const int touching = ride.touchingCount();
    auto& layer = const_cast<Node&>(*ride.ballSprite().parent());
    // The block is 40 wide and 40 high and its top edge runs through the ball's centre, so the two
    // overlap as soon as the world steps.
    auto& piece = layer.add<SNode150>({.at = ride.ballSprite().position() - Vec2{20, 40}});
    const Vec2 column[] = {{0, 0}, {0, 40}, {40, 40}, {40, 0}};
    auto& body = setPhysicsBody(piece, PhysicsBody::createPolygon(column));
    body.setDynamic(false);
    body.setContactTestBitmask(1);
    // The block carries the same name as the bodies of the ride's own ground, so it is met as a
    // piece of floor.
    body.setName("FLOOR");
    // One very short step lets the contact begin while the ball barely moves. The block is then
    // removed, and a further step follows so that the end of the contact has been reported before
    // the count is compared.
    ride.world()->step(1.0f / 900);
    piece.remove();
    step();
    ride.world()->step(1.0f / 900);
    EXPECT_EQ(ride.touchingCount(), touching);

    ASSERT_TRUE(continueIsOffered());
    takeContinue();
    playTill(ride, [&] { return ride.aboveLine(); });
    // An end wrongly counted down during the crash would show here as a count other than 0.
    EXPECT_EQ(ride.touchingCount(), 0) << "in the air the ball touches nothing";
    playTill(ride, [&] { return ride.touchingCount() != 0; });
    EXPECT_GE(ride.touchingCount(), 1) << "and it lands again";
}

} // namespace
} // namespace nivaro
