/*
 * Checks that rotation matrices agree bit for bit with a slower reference, over edge angles, many
 * whole turns and two fine sweeps. Exact quarters matter because the sine and cosine of a rounded
 * quarter turn in radians do not both come out as exact 0 and 1.
 */
#include "engine/core/Matrix.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

namespace nivaro {
namespace {

/// A turn worked out the long way: the remainder of the angle in a whole turn, whole quarters exactly.
Vec2 expectedTurn(float degrees) {
    const float turn = std::fmod(degrees, 360.0f);
    if (std::fmod(turn, 90.0f) == 0) {
        constexpr Vec2 quarters[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        // Adding 4 brings negative quarters into range: -270 gives -3 + 4 = 1, the same entry as
        // 90.
        return quarters[(static_cast<int>(turn) / 90 + 4) % 4];
    }
    return {std::cos(toRadians(turn)), std::sin(toRadians(turn))};
}

TEST(Matrix, ATurnIsExactInWholeQuartersAndTheSameForAnyNumberOfWholeTurns) {
    std::vector<float> angles{0.0f,
                              -0.0f,
                              360,
                              -360,
                              359.99997f,
                              -359.99997f,
                              90,
                              -270,
                              450,
                              -630,
                              1e7f,
                              -1e7f,
                              std::nextafter(360.0f, 0.0f),
                              std::nextafter(90.0f, 0.0f),
                              7.5e-6f};
    // Steps of 0.75 are exact in a float, so the sweep lands on the whole quarters themselves.
    for (float degrees = -1500; degrees <= 1500; degrees += 0.75f)
        angles.push_back(degrees);
    for (float degrees = -3; degrees <= 3; degrees += 0.0625f)
        angles.push_back(degrees * 573.0f);
    for (const float degrees : angles) {
        const Vec2 expected = expectedTurn(degrees);
        const Matrix turn = Matrix::rotation(degrees);
        // Comparing bits also tells -0 from 0, which an ordinary comparison takes as equal.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(turn.m[0]), std::bit_cast<std::uint32_t>(expected.x)) << degrees;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(turn.m[4]), std::bit_cast<std::uint32_t>(expected.y)) << degrees;
    }
    EXPECT_EQ(Matrix::rotation(90).m[0], 0.0f);
    EXPECT_EQ(Matrix::rotation(-450).m[4], -1.0f);
    EXPECT_TRUE(std::isnan(Matrix::rotation(std::numeric_limits<float>::infinity()).m[0]));
}

} // namespace
} // namespace nivaro
