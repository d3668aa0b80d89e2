// The scrolling games in which something about the board keeps changing: its speed, its way up, its grid, its colours.

#include "game/modes/framework/ThanksPanel.h"
#include "game/modes/tilelane/CoinTileMode.h"
#include "game/modes/tilelane/ScrollingTileMode.h"
#include "game/modes/tilelane/TargetColorBadge.h"
#include "game/shell/FrameAction.h"
#include "tests/support/TileBot.h"

#include <set>

namespace nivaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using Waves = TileBot;

// The speed begins at 10, below its later range, and from then on swings between 28 and 15. Each
// banner marks the moment of turning, which is why the speed is read right when its text appears.
TEST_F(Waves, TheSpeedSwingsBetweenItsTurningPointsWithABannerAtEach) {
    auto& game = openScroller(10005);
    EXPECT_EQ(game.speed(), 10);
    playUntil(
        game, [&] { return findText("Speed Up!") != nullptr; }, 1.2);
    EXPECT_NEAR(game.speed(), 13, 0.2);
    for (int wave = 0; wave < 2; ++wave) {
        playUntil(game, [&] { return findText("Slow Down...") != nullptr; });
        EXPECT_NEAR(game.speed(), 28, 0.11);
        playUntil(game, [&] { return findText("Speed Up!") != nullptr; });
        EXPECT_NEAR(game.speed(), 15, 0.11);
    }
}

TEST_F(Waves, ATouchMayBeFurtherOffAlongTheLaneThanAcrossIt) {
    auto& game = openScroller(10005);
    const Tile& first = *nextTile(game);
    // A touch 120 below the tile still counts, while the second half of the test shows that 100 to
    // the side is too far.
    tap({first.centre().x, first.y() - 120});
    EXPECT_EQ(game.score, 1);

    auto& again = openScroller(10005);
    const Tile& beside = *nextTile(again);
    // The side is chosen towards the middle of the board, to the right for lanes 0 and 1 and to
    // the left otherwise, so that the touch stays inside the window.
    tap({laneOf(beside) < 2 ? beside.x() + beside.width() + 100 : beside.x() - 100, beside.y() + 20});
    EXPECT_EQ(again.score, 0);
}

TEST_F(Waves, DiscoTilesFlickerOnlyWhileTheBoardMoves) {
    auto& game = openScroller(10005, 2);
    const auto coloursOfTopTile = [&] {
        const Tile& top = *tilesIn(game, tiles::waiting).back();
        std::set<int> seen;
        // Packs red, green and blue into one number per frame, so the size of the set is the
        // number of different colours seen in 28 frames.
        for (int frame = 0; frame < 28; ++frame, step())
            seen.insert(top.color().r << 16 | top.color().g << 8 | top.color().b);
        return seen.size();
    };
    EXPECT_EQ(coloursOfTopTile(), 1);
    playTiles(game, 1);
    EXPECT_GT(coloursOfTopTile(), 1);
    // The loss stops the board, and with it the flicker: the count goes back to 1.
    tapWrong(game);
    EXPECT_EQ(coloursOfTopTile(), 1);
}

using Spin = TileBot;

TEST_F(Spin, TurnsOverAtItsIntervalAndKeepsTheScoreUprightInItsCorner) {
    struct Case {
        int subMode;
        double interval;
        int lanes;
    };
    // For an interval of 5 the notice is looked for at 2.5 seconds, the board is still upright at
    // 4.9, and it has turned by 5.7. Further looks follow one interval apart, so each finds
    // another 180 degrees. The angle keeps adding up and is not wrapped at 360.
    for (const auto [subMode, interval, lanes] : {Case{1, 5, 4}, {2, 2.5, 4}, {3, 5, 6}}) {
        SCOPED_TRACE(subMode);
        auto& game = openScroller(10021, subMode);
        const Node& label = *game.child(ModeBase::scoreLabelTag);
        EXPECT_EQ(game.tileField().grid.lanes, lanes);
        playFor(game, interval / 2);
        EXPECT_TRUE(findText("Notice: Turning around!"));
        playFor(game, interval / 2 - 0.1);
        EXPECT_EQ(game.rotation(), 0);
        playFor(game, 0.8);
        for (const float rotation : {180, 360, 540}) {
            EXPECT_EQ(game.rotation(), rotation);
            EXPECT_LT(label.worldBox().centre().distanceTo({560, 1076}), 1);
            // The label turns against the board: the two angles must add up to a multiple of 360,
            // or the score would be shown tilted.
            EXPECT_EQ(static_cast<int>(rotation + label.rotation()) % 360, 0);
            playFor(game, interval);
        }
    }
}

TEST_F(Spin, ALossInMidTurnLetsTheTurnEndAndAContinueWaitsAWholeInterval) {
    auto& game = openScroller(10021);
    // Past 100 degrees the turn is under way but not finished, so the 180 seen after the continue
    // shows that it was completed and not undone.
    playUntil(game, [&] { return game.rotation() > 100; });
    takeContinue();
    EXPECT_EQ(game.rotation(), 180);
    EXPECT_EQ(get<FrameAction>(game.tileField().lowestDue()).rotation(), 180);
    // Just short of the interval of 5 seconds. Had the time before the loss been kept, the next
    // turn would have come earlier.
    playFor(game, 4.9);
    EXPECT_EQ(game.rotation(), 180);
}

TEST_F(Spin, OnSixLanesAContinueForgivesTheMissedTileOnlyWhileUpright) {
    // Sub-mode 3 turns every 5 seconds, so the board is upright at 3 and upside down at 6.
    // Forgiven means that the lowest due tile is one row further on; otherwise the missed row
    // itself has to be played again.
    for (const auto& [seconds, forgiven] : {std::pair{3, 1}, {6, 0}}) {
        auto& game = openScroller(10021, 3);
        playFor(game, seconds);
        const int missedRow = game.tileField().lowestDue()->row;
        takeContinue();
        EXPECT_EQ(game.tileField().lowestDue()->row, missedRow + forgiven);
    }
}

class Morph : public TileBot {
protected:
    /// The first sizes that the game announces. Each comes with its speed, and the rows never part.
    std::vector<int> sizesOf(int subMode, std::size_t count) {
        auto& game = openScroller(10056, subMode);
        std::vector<int> sizes;
        const auto watch = [&] {
            // A banner stays for many frames, so a size is noted when it differs from the last
            // one. A swing such as 9, 10, 9 is therefore kept in full, but the same size announced
            // twice in a row would count once.
            for (int size = 2; size <= 10; ++size)
                if (findText(std::to_string(size) + " x " + std::to_string(size)) &&
                    (sizes.empty() || sizes.back() != size)) {
                    sizes.push_back(size);
                    // Finer grids run slower: size 2 goes at 19 and size 10 at 11.
                    EXPECT_EQ(game.speed(), 21 - size);
                }
            return sizes.size() == count;
        };
        playUntil(game, watch, 90);
        const std::vector<Tile*> rows = game.tileField().pieces();
        for (std::size_t row = 1; row < rows.size(); ++row)
            EXPECT_NEAR(rows[row]->y(), rows[row - 1]->boundingBox().top(), 0.1);
        return sizes;
    }
};

TEST_F(Morph, TheGridGrowsSwingsOrJumps) {
    EXPECT_THAT(sizesOf(1, 9), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10));
    // The board that the helper opened is still on screen, so it can be played on to show that
    // growth stops at 10.
    auto& grown = get<ScrollingTileMode>();
    playFor(grown, 9);
    EXPECT_EQ(grown.tileField().grid.lanes, 10);

    EXPECT_THAT(sizesOf(2, 17), ElementsAre(3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2, 3));

    const std::vector<int> jumps = sizesOf(3, 8);
    // Finds two neighbouring sizes more than 1 apart, which neither growing nor swinging would
    // produce.
    EXPECT_NE(std::ranges::adjacent_find(jumps, [](int from, int to) { return std::abs(to - from) > 1; }), jumps.end());
}

TEST_F(Morph, ACoinTakesATapOfItsOwnAndEarnsNoPoint) {
    auto& game = openScroller(10056);
    // Plays up to the tile with the coin but leaves it untapped, so that its own tap can be judged
    // by itself.
    Tile& tile = playUpTo(game, [](const Tile& piece) { return piece.is(CoinTileMode::withCoin); });
    const int score = game.score;
    tapTile(game, tile);
    EXPECT_TRUE(tile.is(tiles::tapped));
    EXPECT_EQ(heard("getScore.mp3"), 1);
    EXPECT_EQ(game.score, score);
}

TEST_F(Morph, OnTheFinestGridOnlyTheUpperPartOfATileIsClearOfTheTappedOneBelow) {
    ScrollingTileMode* game = nullptr;
    // Opens sub-mode 3 again and again until a board starts with ten lanes, as the first grid is
    // not the same each time. The pointer is renewed with each opening because the board before it
    // is replaced.
    while (!game || game->tileField().grid.lanes < 10)
        game = &openScroller(10056, 3);
    const std::vector<Tile*> rows = game->tileField().pieces();
    rows[0]->setState(tiles::tapped);
    // The second tile goes right above the tapped one. A touch at its centre then has no effect,
    // neither a point nor a loss, while the spot that the bot chooses does score.
    rows[1]->setX(rows[0]->x());
    tap(rows[1]->centre());
    EXPECT_TRUE(game->isTouchEnabled());
    EXPECT_EQ(game->score, 0);
    tapTile(*game, *rows[1]);
    EXPECT_EQ(game->score, 1);
}

TEST_F(Morph, TheStartBandTakesNoTapsAndAContinueForgivesAMiss) {
    tap(openScroller(10056).toWorld({80, 100}));
    EXPECT_FALSE(continueIsOffered());

    auto& game = openScroller(10056);
    playTiles(game, 14);
    const int missedRow = game.tileField().lowestDue()->row;
    takeContinue();
    // The missed row is passed over, so play resumes one row higher.
    EXPECT_EQ(game.tileField().lowestDue()->row, missedRow + 1);
}

class Target : public TileBot {
protected:
    static std::vector<int> targets() {
        std::vector<int> colors;
        for (const TargetColorBadge* badge : findAll<TargetColorBadge>())
            colors.push_back(badge->colorIndex());
        return colors;
    }

    // Reads the texts below a single badge, so numbers elsewhere on the screen, such as the score,
    // do not get mixed in.
    static Texts countdown() { return texts(&get<TargetColorBadge>()); }
};

TEST_F(Target, TouchesWaitForTheShowAndOnlyChangingColoursHaveThanks) {
    // The show takes 1.35 seconds and a thanks panel adds 3 to it. Sub-modes 3 and 4 each have the
    // panel once, so when 3 is opened again at the end it is back to 1.35.
    for (const auto& [subMode, seconds] : {std::pair{1, 1.35}, {2, 1.35}, {3, 4.35}, {4, 4.35}, {3, 1.35}}) {
        auto& game = openGame<TileMode>(10031, subMode);
        EXPECT_EQ(find<ThanksPanel>() != nullptr, seconds > 2);
        // The wait is counted in frames: 1.35 seconds are 81 of them, with 4 to spare either way.
        EXPECT_NEAR(stepUntil([&] { return game.isTouchEnabled(); }), seconds * 60, 4);
        EXPECT_EQ(targets().size(), subMode % 2 == 0 ? 2 : 1);
    }
}

TEST_F(Target, OtherColoursMayLeaveButNotBeTappedAndAContinueRecoloursTheNextTile) {
    auto& game = openScroller(10031, 2);
    const std::vector<int> wanted = targets();
    playFor(game, 10);
    EXPECT_EQ(targets(), wanted);
    // The tag of a tile is its colour index, so a tile must be due exactly when that index is
    // among the targets.
    for (const Tile* piece : game.tileField().pieces())
        EXPECT_EQ(piece->isDue(), std::ranges::count(wanted, piece->tag()) == 1);

    // Waits for a trap low in the window, so that the loss happens while a row is about to leave
    // and the continue has to deal with that row.
    tapTile(game, playUpTo(game, [](const Tile& piece) {
                return piece.role() == TileRole::trap && piece.y() > 30 && piece.y() < 100;
            }));
    takeContinue();
    const Tile& next = *game.tileField().lowestDue();
    EXPECT_LT(next.y(), 100);
    EXPECT_EQ(next.tag(), wanted.front());
}

TEST_F(Target, AChangeIsCountedDownAndNeverPicksTheColourOfATileAboutToLeave) {
    auto& game = openScroller(10031, 4);
    for (int change = 0; change < 8; ++change) {
        const std::vector<int> before = targets();
        Texts shown;
        playUntil(game, [&] {
            // Notes each number once, when it first shows, so a skipped or repeated step of the
            // countdown would spoil the list.
            if (const Texts now = countdown(); !now.empty() && (shown.empty() || shown.back() != now.front()))
                shown.push_back(now.front());
            return targets() != before;
        });
        EXPECT_THAT(shown, ElementsAre("3", "2", "1"));
        // Each badge must get a new colour, and the two must not end up alike.
        EXPECT_THAT(targets(), ElementsAre(testing::Ne(before[0]), testing::Ne(before[1])));
        EXPECT_NE(targets()[0], targets()[1]);
        for (const Tile* piece : game.tileField().pieces())
            if (piece->y() < piece->height() - 2 * game.speed()) {
                EXPECT_THAT(targets(), Not(Contains(piece->tag())));
            }
    }
}

TEST_F(Target, TheCountdownStartsAfreshAfterAContinue) {
    auto& game = openScroller(10031, 3);
    // The loss is placed in the middle of a countdown. If the old count went on, the change would
    // come about two seconds after the continue.
    playUntil(game, [&] { return game.score >= 5 && countdown() == Texts{"2"}; });
    tapWrong(game);
    takeContinue();
    const std::vector<int> before = targets();
    playTiles(game, 1);
    EXPECT_THAT(countdown(), testing::IsEmpty());
    // At 7.5 seconds the count shows 1 and the targets are unchanged; at 8.1 they have changed.
    // The full wait therefore starts at the continue.
    playFor(game, 7.5);
    EXPECT_THAT(countdown(), ElementsAre("1"));
    EXPECT_EQ(targets(), before);
    playFor(game, 0.6);
    EXPECT_NE(targets(), before);
}

} // namespace
} // namespace nivaro
