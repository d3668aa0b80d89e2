/*
 * Checks two static rules of Mode135 from tables, without opening a game: what an arm earns from a
 * ball, and how the score widens the kinds that fall.
 */
#include "game/modes/action/minigames/Mode135.h"

#include <gtest/gtest.h>

namespace nivaro {
namespace {

TEST(Mode135, AnArmCatchesItsColourAndAnyStarWhichFallOnlyFromFourPoints) {
    struct Case {
        int arm, ball;
        std::optional<int> points;
    };
    for (const Case& row :
         {Case{Mode135::orange, Mode135::orange, 1}, Case{Mode135::blue, Mode135::blue, 1},
          Case{Mode135::orange, Mode135::yellow, std::nullopt}, Case{Mode135::yellow, Mode135::blue, std::nullopt},
          Case{Mode135::blue, Mode135::star, 2}, Case{Mode135::orange, Mode135::star, 2}})
        EXPECT_EQ(Mode135::meeting(row.arm, row.ball), row.points) << row.arm << " meets " << row.ball;

    // Scores 3 and 4 straddle the change: the greatest kind is 3 up to there, then 4.
    for (const auto& [points, greatest] : {std::pair{0, 3}, std::pair{3, 3}, std::pair{4, 4}, std::pair{30, 4}})
        EXPECT_EQ(Mode135::greatestKind(points), greatest) << points;
}

} // namespace
} // namespace nivaro
