/*
 * Covers the places that pay 100 diamonds for a video: the menu's WatchADV, the BuyDiamond shop
 * behind the counter, and the result's VideoBar, which leads to WatchADV as well. A video starts
 * with a tap and ends when the scripted host says so, and what asked for it may have closed in
 * between. The tests therefore check who is paid, that it happens once, and that a video broken
 * off pays nothing.
 */
#include "game/economy/BuyDiamond.h"
#include "game/economy/WatchADV.h"
#include "game/result/OfferBars.h"
#include "tests/game/economy/EconomyTest.h"

namespace nivaro {
namespace {

using testing::Contains;
using testing::Not;

constexpr const char* firstOffer = "Watch a video to get 100 diamonds ?";
// Replaces the first text after a paid video; an offer opened afresh starts with the first text
// again.
constexpr const char* nextOffer = "You have earned 100 diamonds! Watch again for another 100 Diamonds?";

class VideoOffersTest : public EconomyTest {
protected:
    VideoOffersTest() {
        bootOnce();
        scriptedHost().setVideoReady(true);
    }

    void openOffer() {
        openScreen(Screen::mainMenu);
        tapName("free_diamonds");
    }

    void openShop() {
        tap(get<DiamondCounter>());
        // A failed ASSERT in a helper leaves only the helper, so the test itself would go on.
        ASSERT_EQ(BuyDiamond::getIntance(), &get<BuyDiamond>());
    }
};

TEST_F(VideoOffersTest, TheMenusOfferPaysForEachFinishedVideoOnly) {
    openOffer();
    tapOnPopup(videoButton);
    endVideo(false);
    EXPECT_EQ(balance(), 0);
    EXPECT_TRUE(findText(firstOffer));

    // The offer stays open between videos, so the sound is counted over both of them and must
    // match the number paid.
    for (const int videos : {1, 2}) {
        tapPicture(videoButton);
        endVideo(true);
        EXPECT_EQ(balance(), 100 * videos);
        EXPECT_EQ(heard("get_diamond.mp3"), videos);
        EXPECT_TRUE(findText(nextOffer));
        EXPECT_TRUE(findText(std::to_string(100 * videos), &get<WatchADV>()));
    }
    tapPicture(closeButton);
    stepSeconds(0.3);
    EXPECT_FALSE(find<WatchADV>());
    EXPECT_TRUE(counterShows(200));
    tapName("free_diamonds");
    EXPECT_TRUE(findText(firstOffer));
}

TEST_F(VideoOffersTest, AClosedOfferComesBackToShowItsReward) {
    openOffer();
    tapOnPopup(videoButton);
    // The offer is closed while its video still runs. The finished video must pay all the same and
    // bring the offer back with the new sum.
    tapOnPopup(closeButton);
    stepSeconds(1);
    EXPECT_FALSE(find<WatchADV>());
    endVideo(true);
    EXPECT_TRUE(findText("100", &get<WatchADV>()));
    EXPECT_EQ(balance(), 100);
}

TEST_F(VideoOffersTest, TheShopPaysForEachFinishedVideoOnly) {
    openScreen(Screen::mainMenu);
    openShop();
    EXPECT_FALSE(findText("No Enough Diamonds!"));
    // Without a video ready, the tap gives one message and never reaches the host.
    scriptedHost().setVideoReady(false);
    tapOnPopup(videoButton);
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_THAT(hostCalls(), Not(Contains("showVideo")));

    scriptedHost().setVideoReady(true);
    tapPicture(videoButton);
    endVideo(false);
    EXPECT_EQ(balance(), 0);

    tapPicture(videoButton);
    endVideo(true);
    EXPECT_TRUE(findText("100", &get<BuyDiamond>()));
    EXPECT_TRUE(counterShows(100));

    // Closed in the middle of the second pop.
    tapPicture(videoButton);
    // Ends the video directly because the endVideo() helper would step past the animation. After
    // 0.1 seconds the sum stands halfway from 100 to 200, yet closing the shop then must leave the
    // full 200.
    scriptedHost().endVideo(true);
    stepSeconds(0.1);
    EXPECT_TRUE(findText("150", &get<BuyDiamond>()));
    tapPicture(closeButton);
    EXPECT_FALSE(find<BuyDiamond>() || BuyDiamond::getIntance());
    EXPECT_EQ(balance(), 200);
    EXPECT_TRUE(counterShows(200));
}

TEST_F(VideoOffersTest, AnOfferThatWasTurnedDownDoesNotClaimTheShopsVideo) {
    openOffer();
    // This offer closes without having started a video, so the shop's video must pay once and not
    // reopen it.
    tapOnPopup(closeButton);
    stepSeconds(0.5);
    openShop();
    tapOnPopup(videoButton);
    endVideo(true);
    EXPECT_EQ(balance(), 100);
    EXPECT_TRUE(findText("100", &get<BuyDiamond>()));
    EXPECT_FALSE(find<WatchADV>());
}

TEST_F(VideoOffersTest, AVideoThatOutlastedItsShopDoesNotPayForTheNextOne) {
    openScreen(Screen::mainMenu);
    openShop();
    tapOnPopup(videoButton);
    tapPicture(closeButton);
    // Unlike the menu's offer, a closed shop gets nothing for its video. The next one is broken
    // off, so any diamonds here would come from the first video being credited to the new shop.
    endVideo(true);
    openShop();
    tapOnPopup(videoButton);
    endVideo(false);
    EXPECT_EQ(balance(), 0);
}

TEST_F(VideoOffersTest, TheResultPaysForItsVideoAndOffersAnother) {
    loseAGame();
    tap(get<VideoBar>());
    endVideo(false);
    EXPECT_EQ(balance(), 0);
    EXPECT_FALSE(find<WatchADV>());

    tap(get<VideoBar>());
    endVideo(true);
    EXPECT_EQ(balance(), 100);
    EXPECT_TRUE(findText(nextOffer));

    tapPicture(videoButton);
    endVideo(false);
    tapPicture(videoButton);
    // Readiness concerns the next video: the one already running still pays, but the bar is gone
    // until another is ready.
    scriptedHost().setVideoReady(false);
    endVideo(true);
    EXPECT_EQ(balance(), 200);
    EXPECT_TRUE(findText("200", &get<WatchADV>()));
    EXPECT_FALSE(find<VideoBar>());

    tapPicture(closeButton);
    stepSeconds(0.5);
    scriptedHost().setVideoReady(true);
    tap(get<VideoBar>());
    endVideo(true);
    // The bar's video must add to a single offer and not stack a second one on the screen.
    EXPECT_EQ(findAll<WatchADV>().size(), 1u);
    EXPECT_EQ(balance(), 300);
    EXPECT_TRUE(counterShows(300));
}

} // namespace
} // namespace nivaro
