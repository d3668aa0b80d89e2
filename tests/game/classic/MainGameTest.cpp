/*
 * Drives a MainGame by touches and frames and checks its rows, sounds, score and ending. A test
 * hands its tile groups to show or start, which put a start tile before them and a spare hidden
 * group after them, then taps by itself or through playRow. Start plays the first tile and forgets
 * its events, so later sound checks begin at the row under test, while the score already stands at
 * 1. At speed 57 the rows fall 570 units a second, or 9.5 in each frame of a sixtieth.
 */
#include "engine/input/Input.h"
#include "game/audio/MusicManager.h"
#include "game/classic/MainGameUi.h"
#include "game/data/Records.h"
#include "tests/game/classic/SongGameTest.h"

namespace nivaro {
namespace {

using namespace testing;

/// Plays sheets of a few rows, at one tile in half a second.
class MainGameTest : public SongGameTest {
protected:
    static std::string note(int degree) { return "music/Piano_mp3/Alto_" + std::to_string(degree) + ".mp3"; }
    static structStandardTile sounding(int degree) { return {.notes = {{note(degree)}}}; }
    static structStandardTile silent() { return {.notes = {{"music/Piano_mp3/silence.mp3"}}}; }

    static TileGroup plain(int degree) { return {sounding(degree)}; }
    static TileGroup twin(int degree) { return {{.tileMode101 = true, .notes = sounding(degree).notes}}; }
    static TileGroup hidden() { return {{.tileMode127 = true, .notes = silent().notes}}; }
    // Only the last tile of the group carries the mark that makes the whole group one big tile.
    static TileGroup big(TileGroup taps) {
        taps.back().tileMode102 = true;
        return taps;
    }

    /// The groups follow a start tile of degree 1.
    MainGame& show(std::vector<TileGroup> groups) {
        groups.insert(groups.begin(), plain(1));
        // The last group of a song never reaches the board, so a spare one is added to keep the
        // test's own last group in play.
        groups.push_back(hidden());
        game = &showAlone<MainGame>(song, groups, 0, [this] { ++endings; });
        forgetEvents();
        return *game;
    }

    /// Plays the start tile and waits for the next row that can be seen to come into reach.
    TileBase& start(std::vector<TileGroup> groups) {
        playRow(show(std::move(groups)));
        // A row counts as within reach once its lower edge is at most one tile height, 284, above
        // the bottom of the window.
        stepUntil([this] { return nextRow(*game).bottom() <= 284; });
        forgetEvents();
        return nextRow(*game);
    }

    // The star thresholds lie above the scores of the short tests, so the speed stays put unless a
    // test sets its own.
    tagDataMusic song{.name = {"歌", "Song"}, .speed = 57, .noteCap = 10, .starThresholds = {99, 99, 99, 99, 99, 99}};
    MainGame* game = nullptr;
    int endings = 0;
};

TEST_F(MainGameTest, OnlyTheStartTileStartsTheRows) {
    const TileBase& first = nextRow(show({plain(2)}));
    // Neither a tap beside the start tile nor one on the row above it may start the rows, end the
    // game or make a sound.
    tap(spotBeside(first.firstTile()));
    tap(spotOn(game->rows()[1]->firstTile()));
    step(30);
    EXPECT_EQ(first.bottom(), 284);
    EXPECT_THAT(sounds(), IsEmpty());

    fingerDown(spotOn(first.firstTile()));
    step();
    EXPECT_FLOAT_EQ(first.bottom(), 284 - 570 / 60.0f);
    EXPECT_THAT(sounds(), ElementsAre(note(1)));
    EXPECT_FALSE(findName("playItem"));
}

TEST_F(MainGameTest, ATapMayStrayASixthOfTheWindowAndAQuarterAtSpeed) {
    // In a window 640 wide a sixth is 106.7 and a quarter is 160, so each pair of strays lies just
    // inside and just outside its limit.
    for (const auto& [speed, stray, hits] :
         {std::tuple{57, 106, true}, {57, 108, false}, {151, 159, true}, {151, 161, false}}) {
        song.speed = speed;
        const Vec2 spot = spotOn(start({plain(2)}).firstTile());
        // The stray goes towards the middle, so that the tap stays inside the window from an outer
        // lane too.
        tap(spot + Vec2{spot.x < 320 ? stray : -stray, 0});
        EXPECT_EQ(game->isOver(), !hits) << speed << " " << stray;
    }
}

TEST_F(MainGameTest, AWrongTapMarksItsLaneAndEndsTheGameASecondLater) {
    const TileBase& row = start({{sounding(2), sounding(3)}});
    const Vec2 astray = spotBeside(row.firstTile());
    tap(astray);
    const float stoppedAt = row.bottom();
    // Once the game is lost, a tap on the right tile must count for nothing: the score stays at
    // the start tile's 1 and only the error sounds.
    tap(spotOn(row.firstTile()));
    stepUntil([] { return findPicture("Bt_MMlou_ph5.png") != nullptr; });

    const Rect mark = findPicture("Bt_MMlou_ph5.png")->worldBox();
    // The mark fills the lane that was tapped, 160 wide, and is two tiles high because the row's
    // group has two tiles.
    EXPECT_EQ(mark, Rect(astray.x - 80, stoppedAt, 160, 2 * 284));
    EXPECT_EQ(endings, 0);
    stepSeconds(3);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(game->score(), 1);
    EXPECT_THAT(sounds(), ElementsAre(EndsWith("error_piano.mp3")));
}

TEST_F(MainGameTest, AMissedRowComesBackIntoView) {
    const TileBase& row = start({plain(2)});
    stepUntil([this] { return game->isOver(); });
    // The game is lost when the row has sunk wholly below the window; one frame moves it 9.5,
    // hence the tolerance of 10.
    EXPECT_NEAR(row.bottom(), -284, 10);
    stepUntil([this] { return endings == 1; });
    EXPECT_NEAR(row.bottom(), 0, 0.01);
}

TEST_F(MainGameTest, ADoubleRowSoundsAtItsSecondHitAndNoTileTakesTwo) {
    const TileBase& row = start({twin(3), twin(5)});
    tap(spotOn(*row.tiles[1]));
    // The first hit of a double row stays silent. The second brings the row's own note and then
    // note 1, from the song's first group.
    EXPECT_THAT(sounds(), IsEmpty());
    tap(spotOn(*row.tiles[0]));
    EXPECT_THAT(sounds(), ElementsAre(note(3), note(1)));

    const Tiles& outer = *nextRow(*game).tiles[0];
    tap(spotOn(outer));
    EXPECT_FALSE(game->isOver());
    // The first tap used this tile up, so a second one on it is a wrong tap although its partner
    // is still open.
    tap(spotOn(outer));
    EXPECT_TRUE(game->isOver());
}

TEST_F(MainGameTest, AHiddenRowLeavesAHalfPlayedDoubleRowAlone) {
    const TileBase& row = start({hidden(), twin(3), plain(2)});
    // The hidden row lies below the double one and is the front of the list, while nextRow passes
    // over it.
    const TileBase* unseen = game->rows().front();
    tap(spotOn(*row.tiles[0]));
    tap({320, unseen->bottom() + 100});
    // The hidden row has to leave the list while the double row is half played, and the first hit
    // must still count afterwards.
    stepUntil([&] { return game->rows().front() == &row; });
    tap(spotOn(*row.tiles[1]));

    EXPECT_THAT(sounds(), ElementsAre(note(3), note(1)));
    EXPECT_NE(game->rows().front(), &row);
    EXPECT_FALSE(game->isOver());
}

TEST_F(MainGameTest, AHeldTileSoundsItsMarkersInTimeAndCountsTheSilentOnesButNoEmptyStep) {
    const Tiles& tile = start({{sounding(2), sounding(3), silent(), {}, sounding(4)}}).firstTile();
    fingerDown(spotOn(tile));
    // One marker takes 30 frames. Note 4 comes three markers after note 3, hence 90, so the silent
    // and the empty step both take up time.
    EXPECT_NEAR(stepUntil([this] { return heard(note(3)) > 0; }), 30, 1);
    EXPECT_TRUE(findPicture("star.png"));
    EXPECT_NEAR(stepUntil([this] { return heard(note(4)) > 0; }), 90, 1);
    step(2);

    EXPECT_THAT(sounds(), ElementsAre(note(2), note(3), note(4)));
    // The start tile gives 1 and the held tile 4: three sounding markers and the silent one, with
    // nothing for the empty step.
    EXPECT_EQ(game->score(), 1 + 4);
    EXPECT_TRUE(findText("+ 4"));
}

TEST_F(MainGameTest, ALongTileStopsWithoutPenaltyOnceNoFingerIsDown) {
    // A finger that came and went before the start must not count as down.
    show({{sounding(2), sounding(3), sounding(4)}});
    fingerDown({600, 100}, 7);
    step();
    fingerUp({600, 100}, 7);
    playRow(*game);

    fingerDown(spotOn(nextRow(*game).firstTile()));
    stepUntil([this] { return heard(note(3)) > 0; });
    fingerUp({});
    step();
    // A new finger elsewhere must neither take up the released tile again nor count as a wrong
    // tap; 45 frames are enough to pass the next marker.
    fingerDown({600, 10});
    step(45);
    EXPECT_EQ(heard(note(4)), 0);
    EXPECT_EQ(game->score(), 1 + 2);
    EXPECT_FALSE(game->isOver());
}

TEST_F(MainGameTest, ACancelledTouchLetsGoOfALongTile) {
    fingerDown(spotOn(start({{sounding(2), sounding(3)}}).firstTile()));
    step();
    input().cancelTouches();
    // The second marker would be due after 30 frames, so its silence shows that the tile was let
    // go.
    step(45);
    EXPECT_THAT(sounds(), ElementsAre(note(2)));
}

TEST_F(MainGameTest, ABigTileHoldsTheRowsUntilItIsDrummedOut) {
    Tiles& tile = start({big({sounding(2), sounding(3), sounding(4), sounding(5)})}).firstTile();
    std::vector<Texts> counts;
    std::vector<int> scores;
    for (int beat = 0; beat < 4; ++beat) {
        // Read before each tap: full speed ahead of the first beat, then a crawl until the tile is
        // finished.
        EXPECT_EQ(game->speed() < 100, beat > 0);
        tap(spotOn(tile));
        counts.push_back(texts(&tile));
        scores.push_back(game->score());
    }
    EXPECT_THAT(counts, ElementsAre(Texts{"4"}, Texts{"2"}, Texts{"1"}, Texts{}));
    // The fourth beat still sounds its note but adds nothing to the score.
    EXPECT_THAT(scores, ElementsAre(2, 3, 4, 4));
    EXPECT_THAT(sounds(), ElementsAre(note(2), note(3), note(4), note(5)));
    EXPECT_EQ(game->speed(), 570);
}

TEST_F(MainGameTest, EachStarTakesTheScoresPlaceForAMomentAndRaisesTheSpeed) {
    // The first two thresholds are equal, so a score of 2 reaches both, yet just one star has been
    // given by the first check.
    song.starThresholds = {2, 2, 4, 5, 6, 7};
    song.speedRisePercent = 10;
    start({plain(2)});
    playRow(*game);
    EXPECT_EQ(game->starCount(), 1);
    EXPECT_THAT(texts(&get<MainGameUi>()), IsEmpty());

    const int nodesEarly = Node::liveCount();
    while (game->score() < 120 && !game->isOver())
        playRow(*game);
    EXPECT_EQ(game->starCount(), 6);
    // Each star adds 10 percent of the starting speed, not of the current one: six make 570 * 1.6
    // = 912.
    EXPECT_NEAR(game->speed(), 570 * 1.6, 0.2);
    EXPECT_THAT(texts(&get<MainGameUi>()), ElementsAre("120"));
    EXPECT_EQ(findPicture("Sp_MMBg05.png")->opacity(), 255);
    // More than a hundred rows have gone by, so a node count that has hardly grown shows that
    // played rows are freed.
    EXPECT_LT(Node::liveCount(), nodesEarly + 12);
}

TEST_F(MainGameTest, NotesFollowTheirTicksAndTheOldestGivesWayAtTheCap) {
    song.noteCap = 3;
    const Tiles& tile = start({{{.notes = {{note(2), 0}, {note(3), 120}, {note(4), 239}}}}}).firstTile();
    fingerDown(spotOn(tile));
    // Ticks 0, 120 and 239 are almost evenly spaced, and each wait is about 0.118 seconds, or 7
    // frames.
    EXPECT_NEAR(stepUntil([this] { return heard(note(3)) > 0; }), 0.118 * 60, 2);
    EXPECT_NEAR(stepUntil([this] { return heard(note(4)) > 0; }), 0.118 * 60, 1);
    // The start tile's note and note 2 are expected to have given way by the time note 4 sounds.
    EXPECT_THAT(soundsPlaying(), UnorderedElementsAre(note(3), note(4)));

    MusicManager::getInstance().changeMelody(Instrument::off);
    forgetEvents();
    fingerUp({});
    playRow(*game);
    step(20);
    EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(MainGameTest, TheBandCutsANameAfterSixteenCharacters) {
    // The first name has exactly 16 characters but 17 bytes in UTF-8, so it stays whole only if
    // characters are counted.
    for (const auto& [name, shown] : {std::pair{"Für Elise, again", "Name: Für Elise, again"},
                                      {"Für Elise, again!", "Name: Für Elise, again..."}}) {
        song.name.english = name;
        show({plain(2)});
        EXPECT_TRUE(findText(shown));
    }
}

} // namespace
} // namespace nivaro
