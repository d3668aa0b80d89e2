/*
 * Plays a two-player race, with one player on the lower and one on the upper half of the window,
 * and checks the start signal, the win at fifty hits and the loss by a wrong tap. Helpers work out
 * window points from a side's own field, so the same test code can play either side. In the
 * result, player 1 is the upper side and player 2 the lower.
 */
#include "game/modes/action/tiles/Mode7.h"

#include "game/result/GameOverSence.h"
#include "tests/support/TileBot.h"

namespace nivaro {
namespace {

class Duel : public TileBot {
protected:
    Mode7& openDuel() { return openBoard<Mode7>(10016); }

    static Vec2 liveTile(const Mode7::Side& side) { return side.field.lowestDue()->worldBox().centre(); }

    /// In the live column, at the edge of the half that is further from the tile.
    static Vec2 besideLiveTile(const Mode7::Side& side) {
        // Heights here are in the field's own units: a tile centred at 200 is below 284, so the
        // tap goes to 560, well clear of it. toWorld then makes the point right for either side.
        const bool isLow = side.field.lowestDue()->centre().y < 284;
        return side.field.parent().toWorld({240, isLow ? 560 : 8});
    }

    void play(const Mode7::Side& side, int taps) {
        for (int made = 0; made < taps; ++made) {
            // The tile is looked up anew for each tap, since the board moves on after a hit.
            tap(liveTile(side));
            step(5);
        }
    }
};

TEST_F(Duel, NobodyCanStartBeforeTheSignalAndBothAreJudgedInOneEvent) {
    auto& game = openGame<Mode7>(10016);
    stepSeconds(1);
    EXPECT_THAT(texts(), testing::Contains("Ready Go!").Times(2));
    tap(liveTile(game.lower));
    EXPECT_EQ(game.lower.hits, 0);
    stepSeconds(1.1);

    EXPECT_NEAR(liveTile(game.lower).x, 240, 0.1);
    // The upper field faces the other way, so column 240 appears at 640 - 240 = 400.
    EXPECT_NEAR(liveTile(game.upper).x, 400, 0.1);
    tapTogether({{240, 568}, {400, 568}});
    tapTogether({liveTile(game.lower), liveTile(game.upper)});
    EXPECT_EQ(game.lower.hits, 1);
    EXPECT_EQ(game.upper.hits, 1);
    EXPECT_TRUE(game.isTouchEnabled());
}

TEST_F(Duel, TheFirstToFiftyWinsAtOnceAndAWrongTapLoses) {
    for (const bool upperPlays : {false, true}) {
        auto& won = openDuel();
        play(upperPlays ? won.upper : won.lower, 49);
        EXPECT_FALSE(find<GameOverSence>());
        play(upperPlays ? won.upper : won.lower, 1);
        EXPECT_EQ(awaitResult(0.1).player1Win, upperPlays);
        EXPECT_EQ(awaitResult().player2Win, !upperPlays);

        auto& lost = openDuel();
        play(upperPlays ? lost.upper : lost.lower, 20);
        tap(besideLiveTile(upperPlays ? lost.upper : lost.lower));
        EXPECT_FALSE(continueIsOffered(1.7));
        EXPECT_EQ(awaitResult().player1Win, !upperPlays);
    }
}

TEST_F(Duel, TheFirstTouchThatEndsTheRaceDecidesIt) {
    auto& game = openDuel();
    play(game.lower, 49);
    play(game.upper, 49);
    // All three points are worked out before the event is sent. The lower side's fiftieth hit
    // comes first, so neither the upper side's fiftieth nor the lower side's own wrong tap may
    // change the result.
    tapTogether({liveTile(game.lower), liveTile(game.upper), besideLiveTile(game.lower)});
    stepSeconds(2);
    EXPECT_EQ(findAll<GameOverSence>().size(), 1);
    EXPECT_TRUE(awaitResult().player2Win);
    EXPECT_FALSE(awaitResult().player1Win);
}

} // namespace
} // namespace nivaro
