/*
 * Checks how a knife level is read from bytes, how its stones and coins are laid around the rim
 * and how its disc turns, and then whether the shipped levels can be won. Winning is tested in two
 * ways that share the measures in KnifeRoom. One works out from the geometry how many knives the
 * gaps between stones can hold. The other plays a level in simulated time, using the level's own
 * rimSlots and turnAt, so a change to either of those can make shipped levels fail here.
 */
#include "game/data/RecordReader.h"
#include "tests/support/DataFixture.h"

#include <bit>
#include <cmath>
#include <limits>
#include <numbers>

namespace nivaro {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

// Shifting takes the lowest byte first whatever the byte order of the machine, and each cast keeps
// the low eight bits: 0x0110 becomes 10 01 00 00.
std::string littleEndian(std::uint32_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

// A float is stored as its bit pattern, not converted to a whole number: 0.5f is 0x3f000000 and
// becomes 00 00 00 3f.
std::string littleEndian(float value) {
    return littleEndian(std::bit_cast<std::uint32_t>(value));
}

TEST(KnifeLevelTest, EachOfTheFifteenFieldsIsReadInItsPlace) {
    // Each field gets a value that differs from its neighbours, so two swapped reads show up.
    // Negative numbers go through an unsigned cast that keeps their bits: -20 is written as
    // 0xffffffec.
    std::string bytes;
    for (int value : {7, 12, 3})
        bytes += littleEndian(static_cast<std::uint32_t>(value));
    bytes += littleEndian(0.5f);
    for (int value : {-20, 4, 2, 1})
        bytes += littleEndian(static_cast<std::uint32_t>(value));
    bytes += littleEndian(1.5f) + littleEndian(static_cast<std::uint32_t>(-90)) + littleEndian(0.25f);
    bytes +=
        littleEndian(std::uint32_t{0}) + littleEndian(2.5f) + littleEndian(std::uint32_t{45}) + littleEndian(0.75f);
    ASSERT_EQ(bytes.size(), 60u) << "a level is 60 bytes";

    // The extra text shows that load takes its own 60 bytes and no more, on which the place of the
    // next row depends.
    bytes += "next";
    RecordReader in(bytes);
    tagDataModeData160 row;
    row.load(in);
    EXPECT_EQ(in.unread(), "next");
    const KnifeLevel& level = row.level;
    EXPECT_THAT((std::array{row.id, level.knifeCount, level.stoneCount, level.stoneInset, level.coinCount,
                            level.spinMode, level.spinEase1, level.spinAngle1, level.spinEase2, level.spinAngle2}),
                ElementsAre(7, 12, 3, -20, 4, 2, 1, -90, 0, 45));
    EXPECT_THAT((std::array{level.stoneScale, level.spinTime1, level.spinPause1, level.spinTime2, level.spinPause2}),
                ElementsAre(0.5f, 1.5f, 0.25f, 2.5f, 0.75f));
}

TEST(KnifeLevelTest, StonesAreSpreadEvenlyAmongTheRimSlots) {
    // The circle is cut into stones + coins equal slots, starting with a stone at 0. Two stones
    // and four coins make six slots of 60 degrees, with stones in slots 0 and 3. With three and
    // four, the expected angles put a stone in every second of seven slots, which makes four
    // stones and three coins. A negative count lowers the total: 3 - 1 leaves two slots, and -2 +
    // 1 leaves none.
    const struct {
        int stones, coins;
        std::vector<float> stoneAngles, coinAngles;
    } cases[] = {
        {2, 4, {0, 180}, {60, 120, 240, 300}},
        {3, 4, {0, 720 / 7.0f, 1440 / 7.0f, 2160 / 7.0f}, {360 / 7.0f, 1080 / 7.0f, 1800 / 7.0f}},
        {0, 3, {}, {0, 120, 240}},
        {3, 0, {0, 120, 240}, {}},
        {0, 0, {}, {}},
        {-2, 1, {}, {}},
        {3, -1, {0}, {180}},
    };
    for (const auto& [stones, coins, stoneAngles, coinAngles] : cases) {
        SCOPED_TRACE(testing::Message() << stones << " stones, " << coins << " coins");
        const KnifeLevel::RimSlots slots = KnifeLevel{.stoneCount = stones, .coinCount = coins}.rimSlots();
        EXPECT_THAT(slots.stones, testing::Pointwise(FloatEq(), stoneAngles));
        EXPECT_THAT(slots.coins, testing::Pointwise(FloatEq(), coinAngles));
    }
}

// A damaged row must not have the disc built with billions of slots.
TEST(KnifeLevelTest, TheRimHasAtMost360Slots) {
    constexpr int countless = std::numeric_limits<int>::max();
    const KnifeLevel::RimSlots manyCoins = KnifeLevel{.stoneCount = 2, .coinCount = countless}.rimSlots();
    EXPECT_EQ(manyCoins.stones.size(), 2u);
    EXPECT_EQ(manyCoins.coins.size(), 358u);
    EXPECT_FLOAT_EQ(manyCoins.stones.at(1), 180);
    // The two counts added together do not fit an int, so the limit has to hold without relying on
    // their plain sum.
    const KnifeLevel::RimSlots manyOfBoth = KnifeLevel{.stoneCount = countless, .coinCount = countless}.rimSlots();
    EXPECT_EQ(manyOfBoth.stones.size() + manyOfBoth.coins.size(), 360u);
}

/// Whether a level leaves room on the circle where knives stick for every knife it hands out. A knife takes its
/// body's width there; a stone shuts out every bearing at which a knife's body would touch it.
class KnifeRoom {
public:
    static constexpr double stickRadius = 120;
    static constexpr double knifeWidth = 8;
    static constexpr double discRadius = 128;
    /// The widest that the stone picture may be drawn.
    static constexpr double stoneWidth = 48;

    // Adds up what each gap between neighbouring stones can hold, in radians around the stick
    // circle. It is an upper bound that takes perfect throws for granted, so a level can pass here
    // and still be too hard to play.
    static int knivesThatFit(const KnifeLevel& level) {
        const double knifeArc = knifeWidth / stickRadius;
        const auto stones = level.rimSlots().stones;
        if (stones.empty())
            return static_cast<int>(2 * std::numbers::pi / knifeArc);
        // A stone's centre lies stoneInset inside the rim. A knife touches the stone when its
        // middle line passes nearer to that centre than half the stone plus half the knife.
        const double centre = discRadius - level.stoneInset;
        const double reach = stoneWidth / 2 * level.stoneScale + knifeWidth / 2;
        // The sine of the blocked angle is reach / centre, which asin accepts only up to 1. From
        // there on the result stays at pi, the value that the formula itself has at that limit.
        const double shut = centre > reach ? 2 * std::asin(reach / centre) : std::numbers::pi;
        int fit = 0;
        for (std::size_t i = 0; i < stones.size(); ++i) {
            // The last gap runs on past 360 degrees to the first stone. With a single stone it is
            // the whole turn back to that same stone.
            const double next = i + 1 < stones.size() ? stones[i + 1] : stones[0] + 360.0;
            const double open = (next - stones[i]) * std::numbers::pi / 180 - shut;
            // The open stretch is measured for the middles of knives, so a knife fits at both of
            // its ends. A stretch of zero still takes one, and one of 4.85 knife widths takes
            // five.
            if (open >= 0)
                fit += static_cast<int>(open / knifeArc) + 1;
        }
        return fit;
    }
};

/// Throws as a careful player does, who looks at the disc every fourth frame and lets a knife go when the bearing at
/// which it will arrive is clear of stones and stuck knives by a margin. Answers how many knives stuck in that time.
int knivesStuckByACarefulPlayer(const KnifeLevel& level, double seconds) {
    constexpr double frame = 1.0 / 60, lookEvery = 4 * frame;
    // From the knife's tip at rest to the disc's rim, at 500 points in 0.2 s.
    constexpr double flight = (800 - KnifeRoom::discRadius - 5 - 400) / 2500.0;
    // Degrees kept free beyond mere contact. A knife is 8 / 120 radians or 3.82 degrees wide on
    // its circle, so two knives need 5.32 degrees between them.
    constexpr double margin = 1.5;
    const double knifeGap = KnifeRoom::knifeWidth / KnifeRoom::stickRadius * 180 / std::numbers::pi + margin;
    const double centre = KnifeRoom::discRadius - level.stoneInset;
    const double reach = KnifeRoom::stoneWidth / 2 * level.stoneScale + KnifeRoom::knifeWidth / 2;
    // Reaches to one side of the stone, so it is half of what KnifeRoom shuts out, plus the
    // margin. The 180 closes the whole disc, since no two bearings are further apart than that.
    const double stoneGap = (centre > reach ? std::asin(reach / centre) * 180 / std::numbers::pi : 180) + margin;
    // The remainder lies between -180 and 180, so the distance is taken the short way round: 350
    // and 10 are 20 apart.
    const auto apart = [](double a, double b) { return std::abs(std::remainder(a - b, 360.0)); };

    std::vector<double> stuck;
    const std::vector<float> stones = level.rimSlots().stones;
    // The time limit is what ends the loop on a level where no clear bearing turns up. Knives are
    // thrown one at a time, because nextThrow holds back the next until the last one has arrived.
    for (double t = 0, nextThrow = 0; t < seconds && std::ssize(stuck) < level.knifeCount; t += lookEvery) {
        if (t < nextThrow)
            continue;
        // The bearing on the disc that faces the knife when it arrives.
        const double bearing = 180 - level.turnAt(static_cast<float>(t + flight));
        // The bearing is that of the moment of arrival, 267 / 2500 = 0.107 s after the look.
        // Testing the disc as it stands at the throw would place the knife wrongly on a turning
        // disc.
        const bool clear =
            std::ranges::none_of(stuck, [&](double knife) { return apart(knife, bearing) < knifeGap; }) &&
            std::ranges::none_of(stones, [&](float stone) { return apart(stone, bearing) < stoneGap; });
        if (!clear)
            continue;
        stuck.push_back(bearing);
        nextThrow = t + flight;
    }
    return static_cast<int>(stuck.size());
}

TEST(KnifeLevelTest, TheDiscTurnsByItsProgram) {
    const KnifeLevel once{.spinMode = 1, .spinTime1 = 5, .spinAngle1 = 360};
    // One cycle lasts 2 + 1 + 1 + 1 = 5 s and ends 180 - 90 = 90 degrees further on. The next one
    // starts from there, so at 5.5 s the disc stands at 90 plus what it had reached at 0.5 s.
    const KnifeLevel swings{.spinMode = 2,
                            .spinEase1 = 1,
                            .spinTime1 = 2,
                            .spinAngle1 = 180,
                            .spinPause1 = 1,
                            .spinEase2 = 0,
                            .spinTime2 = 1,
                            .spinAngle2 = -90,
                            .spinPause2 = 1};
    // Ease 1 follows a half cosine: a quarter of the way through the time it has covered (1 - cos
    // 45°) / 2 = 0.146 of the angle, 26.4 of 180 degrees. The level without any spin times must
    // answer 0 and not divide by them. It is a temporary, but it lives as long as cases because a
    // reference member in a braced aggregate is bound to it.
    const struct {
        const KnifeLevel& level;
        float seconds, degrees;
    } cases[] = {
        {once, 0, 0},
        {once, 2.5f, 180},
        {once, 12.5f, 900},
        {swings, 1, 90},
        {swings, 0.5f, 180 * (1 - std::cos(std::numbers::pi_v<float> / 4)) / 2},
        {swings, 2.5f, 180},
        {swings, 3.5f, 135},
        {swings, 4.5f, 90},
        {swings, 5.5f, 90 + 180 * (1 - std::cos(std::numbers::pi_v<float> / 4)) / 2},
        {KnifeLevel{}, 3, 0},
    };
    for (const auto& [level, seconds, degrees] : cases)
        EXPECT_NEAR(level.turnAt(seconds), degrees, 1e-3) << seconds;
}

class KnifeLevelsTest : public DataFixture {};

TEST_F(KnifeLevelsTest, EveryShippedLevelIsWonByACarefulPlayerWithKnivesOnTheCircleOfRadius120) {
    const Table<tagDataModeData160>& levels = DataConfig::getInstance().knifeLevels;
    for (int number = 1; number <= 63; ++number) {
        SCOPED_TRACE(number);
        const KnifeLevel& level = levels.find(number)->level;
        EXPECT_EQ(knivesStuckByACarefulPlayer(level, 60), level.knifeCount);
    }
    EXPECT_EQ(knivesStuckByACarefulPlayer({.knifeCount = 3, .stoneCount = 0, .spinTime1 = 1, .spinTime2 = 1}, 60), 1)
        << "a disc that does not turn takes one knife";
}

TEST_F(KnifeLevelsTest, EveryShippedLevelCanBeThrownAndLeavesRoomForAllItsKnives) {
    const Table<tagDataModeData160>& levels = DataConfig::getInstance().knifeLevels;
    // The count must be exact, because together with the lookups of 1 to 63 it shows that the ids
    // have no gaps or repeats.
    ASSERT_EQ(levels.size(), 63);
    for (int number = 1; number <= 63; ++number) {
        SCOPED_TRACE(number);
        ASSERT_NE(levels.find(number), nullptr);
        const KnifeLevel& level = levels.find(number)->level;
        EXPECT_GT(level.knifeCount, 0);
        EXPECT_TRUE(level.spinTime1 > 0 && level.spinTime2 > 0);
        EXPECT_GE(KnifeRoom::knivesThatFit(level), level.knifeCount);
    }
    EXPECT_EQ(levels.find(64), nullptr) << "past the last level the game builds an empty one";
}

TEST(KnifeRoomTest, StonesCloseTheCircleToKnives) {
    EXPECT_EQ(KnifeRoom::knivesThatFit({.stoneCount = 0}), 94);
    EXPECT_EQ(KnifeRoom::knivesThatFit({.stoneCount = 8, .stoneScale = 2, .stoneInset = 15}), 0);
    EXPECT_EQ(KnifeRoom::knivesThatFit({.stoneCount = 6, .stoneScale = 1.5f, .stoneInset = 15}), 30)
        << "five knives in each of the six gaps";
}

} // namespace
} // namespace nivaro
