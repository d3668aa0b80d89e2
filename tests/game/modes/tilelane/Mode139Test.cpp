/*
 * Checks the lava first as bare arithmetic and then on the board. The tables hand LavaRise a
 * starting state, step or hit a copy of it and compare the numbers, with no window needed. The
 * fixture then opens the board and taps at chosen heights, or lets the bot play, and reads the
 * lava's height and the flood from outside. The order matters there: the first hit or miss sets
 * the lava going, passing the line ends the round, and after a continue it rests until the next
 * hit.
 */
#include "game/modes/tilelane/Mode139.h"

#include "engine/draw/ColorLayer.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/framework/Relive.h"
#include "tests/support/TileBot.h"

#include <gtest/gtest.h>

namespace nivaro {
namespace {

TEST(Mode139, EachHitBuysAShorterGraceAndAMissPushesForLessOnceTheScoreIsHigh) {
    struct Grace {
        int score;
        float grace, push;
    };
    // The grace shrinks from 0.2 to 0.082 seconds and stays there from 144 points at the latest.
    // The push is 50 divided by the score but at most half a second, so 200 points give 0.25.
    for (const Grace& row : {Grace{0, 0.2f, 0.5f}, Grace{100, 0.1f, 0.5f}, Grace{144, 0.082f, 50.0f / 144},
                             Grace{200, 0.082f, 0.25f}, Grace{1000, 0.082f, 0.05f}}) {
        EXPECT_FLOAT_EQ(LavaRise::grace(row.score), row.grace) << row.score;
        EXPECT_FLOAT_EQ(LavaRise::pushSeconds(row.score), row.push) << row.score;
    }
}

TEST(Mode139, TheLavaSlowsInItsGraceSpeedsUpAfterItAndKeepsItsLimits) {
    // One step of a tenth of a second at score 0. The speed changes first and the new speed moves
    // the lava: 50 less a tenth of the default 100 is 40, which lifts it by 4. The height keeps
    // its own limits: from -165 a speed of -60 would reach -171 but stops at -170, and when the
    // game is over it stops at the window's 1136 while the speed is left alone.
    struct Step {
        LavaRise before;
        float height;
        bool isOver;
        float speed, newHeight;
    };
    constexpr float dt = 0.1f;
    // Within the grace the speed falls by the acceleration, after it rises, and it keeps between -100 and 300.
    for (const Step& row :
         {Step{{.speed = 50}, 0, false, 40, 4}, Step{{.speed = 50, .sinceHit = 1}, 0, false, 60, 6},
          Step{{.speed = 295, .sinceHit = 1}, 0, false, 300, 30}, Step{{.speed = -95}, 0, false, -100, -10},
          Step{{.speed = -50}, -165, false, -60, -170}, Step{{.speed = 600}, 1100, true, 600, 1136},
          Step{{.accel = 300, .speed = 0}, 0, false, -30, -3}}) {
        LavaRise rise = row.before;
        EXPECT_FLOAT_EQ(rise.step(row.height, dt, 0, row.isOver, 1136), row.newHeight) << row.before.speed;
        EXPECT_FLOAT_EQ(rise.speed, row.speed) << row.before.speed;
    }

    // A hit halves a rising speed, 80 to 40, but leaves it alone while a push is running or when
    // the lava is already sinking. The acceleration grows by 1 with each hit up to 300, and the
    // time since the last hit starts again from 0.
    struct Hit {
        LavaRise before;
        float speed, accel;
    };
    for (const Hit& row : {Hit{{.speed = 80}, 40, 101}, Hit{{.speed = 80, .pushing = true}, 80, 101},
                           Hit{{.speed = -40}, -40, 101}, Hit{{.accel = 300, .speed = 10}, 5, 300}}) {
        LavaRise rise = row.before;
        rise.sinceHit = 3;
        rise.hit();
        EXPECT_FLOAT_EQ(rise.speed, row.speed);
        EXPECT_FLOAT_EQ(rise.accel, row.accel);
        EXPECT_EQ(rise.sinceHit, 0);
    }
}

class Mode139Game : public TileBot {
protected:
    Mode139& open() { return openBoard<Mode139>(10107); }
    // The marker has no name to look for, so it is found by its red. Null means that there is none
    // at the moment.
    static const Node* missMarker() {
        for (const ColorLayer* layer : findAll<ColorLayer>())
            if (layer->color() == Color{229, 50, 50})
                return layer;
        return nullptr;
    }
    // Gives the middle of a lane counted from the tile's own, at a height of the caller's choice.
    // The lanes are a quarter of the window wide, and 0 would be the tile itself.
    static Vec2 inLiveRow(const Tile& tile, float height, float lanesAway) {
        const Size window = windowSize();
        return {tile.x() + window.width / 4 * (lanesAway + 0.5f), height};
    }
};

TEST_F(Mode139Game, TheOlderBestIsTakenOverOnlyWhileThereIsNoneOfItsOwn) {
    bootOnce();
    settings().setInt("bestNumMode139", 7);
    EXPECT_EQ(open().best, 7);
    EXPECT_EQ(settings().getInt("best_score_10107_1"), 7);

    // Its own best of 3 stays although the older 7 is higher, so the older value is a start for an
    // empty record and is not compared with it.
    settings().setInt("best_score_10107_1", 3);
    EXPECT_EQ(open().best, 3);
    EXPECT_EQ(settings().getInt("best_score_10107_1"), 3);
}

TEST_F(Mode139Game, TapsAboveTheBoardOrAtTheEdgeOfTheRowAreNeitherHitNorMiss) {
    const Mode139& game = open();
    const Size window = windowSize();
    const Tile& tile = *nextTile(game);
    // Two lanes towards the other half of the window is always a lane without this tile and never
    // outside the window.
    const float sideways = tile.x() < window.width / 2 ? 2.0f : -2.0f;

    tap({window.width / 2, 0.8f * window.height});
    EXPECT_TRUE(game.gameStarted);
    // The row that can be tapped lies between a quarter and a half of the window's height. Both
    // taps are in a wrong lane but within 20 points of an edge, so they are ignored where the same
    // lane at mid height would be a miss.
    tap(inLiveRow(tile, window.height / 2 - 20, sideways));
    tap(inLiveRow(tile, window.height / 4 + 20, sideways));
    stepSeconds(0.5);
    EXPECT_EQ(game.score, 0);
    EXPECT_FALSE(game.isLavaMoving());
    EXPECT_FALSE(missMarker());
    EXPECT_EQ(game.lava().y(), 0);
}

TEST_F(Mode139Game, AMissBeforeTheFirstHitStartsTheLavaAndPushesItUp) {
    const Mode139& game = open();
    const Size window = windowSize();
    const Tile& tile = *nextTile(game);
    const float sideways = tile.x() < window.width / 2 ? 2.0f : -2.0f;

    // Three eighths is the middle of that row, so this tap counts as a miss and starts the lava
    // without any hit before it.
    tap(inLiveRow(tile, 3 * window.height / 8, sideways));
    EXPECT_EQ(game.score, 0);
    EXPECT_TRUE(game.isLavaMoving());
    EXPECT_EQ(heard("tileDrop.wav"), 1);
    // It blinks, hidden for the first half of each blink.
    step(5);
    const Node* marker = missMarker();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->x(), tile.x() + window.width / 4 * sideways);
    // It drops 170 as it starts, and rises an eighth of the window in half a second.
    stepSeconds(0.5);
    // For a window 1136 high that is 142 less 170, so about -28. The wide tolerance covers the
    // lava's own speed on top of the push.
    EXPECT_NEAR(game.lava().y(), window.height / 8 - 170, 40);
    stepSeconds(1);
    EXPECT_FALSE(missMarker());
    EXPECT_EQ(game.score, 0);
}

TEST_F(Mode139Game, TheLavaPassingTheLineFloodsAndOffersTheContinueASecondLater) {
    const Mode139& game = open();
    playTiles(game, 5);
    // The bot has stopped, so the grace runs out and the lava gathers speed until it passes the
    // line.
    stepUntil([&] { return game.isFlooding(); });
    EXPECT_EQ(heard("MAGMA.mp3"), 1);
    EXPECT_FALSE(game.isTouchEnabled());
    stepSeconds(0.9);
    EXPECT_FALSE(find<Relive>());
    EXPECT_TRUE(continueIsOffered(0.3));
    stepSeconds(0.5);
    EXPECT_EQ(game.lava().y(), windowSize().height);

    takeContinue();
    stepSeconds(0.6);
    EXPECT_FALSE(game.isLavaMoving());
    // The continue sends the lava back to its lowest point and it stays there. The five points are
    // kept, and the three new hits make 8 and set it moving again.
    EXPECT_FLOAT_EQ(game.lava().y(), -170);
    playTiles(game, 3);
    EXPECT_TRUE(game.isLavaMoving());
    EXPECT_EQ(game.score, 8);
}

TEST_F(Mode139Game, IsPlayedThroughLossAndContinueToTheResultOnATablet) {
    useTablet();
    ModeBaseData::GetInstance().setCurCoinNum(1000);
    const Mode139& game = open();
    playTiles(game, 16);
    // No tap is needed to lose, since the lava comes by itself; the minute is only an upper limit
    // for the wait.
    ASSERT_TRUE(continueIsOffered(60));
    takeContinue();
    playTiles(game, 3);
    EXPECT_FALSE(game.reliveOffered);
    const gameOverParam& result = awaitResult(60);
    EXPECT_EQ(result.score, 19);
    EXPECT_EQ(result.diamonds, 1);
    EXPECT_EQ(settings().getInt("best_score_10107_1"), 19);
}

} // namespace
} // namespace nivaro
