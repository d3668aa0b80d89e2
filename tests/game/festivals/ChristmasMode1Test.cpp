/*
 * Tests the festival races: what a finish pays, how the gifts and the snow look, and which screens
 * a Christmas game passes through. The tests set curFestival themselves after booting and before
 * opening a board or menu. Boards are reached both through the menu's box and directly by game and
 * mode, and pictures are recognised by their file names.
 */
#include "game/festivals/christmas/ChristmasMode1.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/data/FestivalManager.h"
#include "game/festivals/SnowLayer.h"
#include "tests/support/TileBot.h"

namespace nivaro {
namespace {

using ChristmasMode1Test = TileBot;

TEST_F(ChristmasMode1Test, FinishedRacesPayByTime) {
    // Between 10 and 17 seconds each tenth costs a diamond: 16.5 is 65 tenths after 10, so 71 - 65
    // = 6. At 9 seconds that would give 81, but 80 is the most, and the slowest finish still earns
    // 1.
    for (const auto& [seconds, diamonds] :
         {std::pair{5.0f, 80}, {9.0f, 80}, {10.0f, 71}, {16.5f, 6}, {17.0f, 1}, {30.0f, 1}})
        EXPECT_EQ(festivalRaceDiamonds(seconds), diamonds) << seconds;
}

TEST_F(ChristmasMode1Test, GiftsOpenWhenTappedAndAWrongTapShowsTheCrossUnderSnow) {
    bootOnce();
    FestivalManager::getInstance().curFestival = Festival::christmas;
    auto& race = openBoard<RaceTileMode>(500000, 2);
    EXPECT_EQ(findAll<SnowLayer>().size(), 2u);
    for (const Tile* tile : tilesIn(race, tiles::waiting)) {
        // The tile itself is invisible while it waits; the gift is a picture laid on it.
        EXPECT_EQ(tile->opacity(), 0);
        EXPECT_THAT(skinPictureOn(*tile), testing::MatchesRegex(".*christmas_classic_common_0[1-3].png"));
    }
    // The snowy strip's backdrops step down with the board.
    const Node* backdrop = findPicture("christmas_classic_flake.png")->parent();
    // Noted before the tap, since the board takes 0.3 seconds to step down by a quarter of the
    // window.
    const float backgroundY = backdrop->y();
    Tile& first = *nextTile(race);
    tapTile(race, first);
    EXPECT_THAT(skinPictureOn(first), testing::MatchesRegex(".*christmas_classic_choose_0[12].png"));
    const Node* plate = findPicture("step_bg_01.png");
    ASSERT_NE(plate, nullptr);
    stepSeconds(0.3);
    EXPECT_NEAR(backdrop->y(), backgroundY - windowSize().height / 4, 0.5f);

    tapWrong(race);
    // The plate that appeared under the opened gift must go with the wrong tap, before the cross
    // shows.
    EXPECT_EQ(findPicture("step_bg_01.png"), nullptr);
    stepUntil([] { return findPicture("christmas_classic_wrong_01.png") != nullptr; }, 1.2);
    // A lost race can't be continued and pays nothing, not even the 1 diamond of a slow finish.
    EXPECT_FALSE(continueIsOffered());
    EXPECT_EQ(awaitResult().diamonds, 0);
}

TEST_F(ChristmasMode1Test, TheClassicBoxRacesAHundredGiftsAndReplayStaysAChristmasGame) {
    bootOnce();
    FestivalManager::getInstance().curFestival = Festival::christmas;
    openScreen(Screen::christmasMenu);
    tapText("CLASSIC");
    stepUntil([] { return isSettled() && find<ChristmasMode1>() != nullptr; });
    EXPECT_EQ(screen(), Screen::christmasGame);
    EXPECT_EQ(get<ChristmasMode1>().modeID, 3);

    auto& race = openBoard<RaceTileMode>(500000, 1);
    playUntil(race, [&] { return race.score > 0; });
    awaitResult();
    // Opened directly, the race runs on the ordinary game screen. Replay must still lead to the
    // Christmas one, and the stored flag marks the new game as a repeat.
    EXPECT_EQ(screen(), Screen::game);
    get<ChristmasMode1>().onAgainGame();
    EXPECT_EQ(screen(), Screen::christmasGame);
    EXPECT_TRUE(settings().getBool("isAgain"));
}

TEST_F(ChristmasMode1Test, EveryFestivalRaceEdgesItsRedClockInWhiteOverThePicturesPassingUnder) {
    bootOnce();
    for (const auto& [gameID, modeID] : {std::pair{500000, 3}, {600000, 3}, {400002017, 2}}) {
        openBoard<RaceTileMode>(gameID, modeID);
        // The digits and the mark for seconds are separate labels, so each needs the red text and
        // the white edge of its own.
        for (const char* part : {"0.000", "\""}) {
            auto* label = dynamic_cast<Label*>(findText(part));
            ASSERT_NE(label, nullptr) << gameID;
            EXPECT_EQ(label->textColor(), colors::red) << gameID;
            // A red tint over the whole label would turn its edge red as well.
            EXPECT_EQ(label->color(), colors::white) << gameID;
            EXPECT_EQ(label->outline().color, colors::white) << gameID;
            EXPECT_GT(label->outline().width, 0) << gameID;
        }
    }
}

} // namespace
} // namespace nivaro
