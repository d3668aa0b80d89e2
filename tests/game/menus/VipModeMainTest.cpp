/*
 * Checks the screen of VIP games: unlocking a game with diamonds, the shop when they are too few,
 * and the way back. The unlocking tests go through answerWith(), which sets the balance and
 * answers the question that a locked tile asks. The later tests follow the player's VIP flag,
 * which is set on entry from the browser and must be cleared by leaving or by a restart.
 */
#include "game/menus/VipModeMain.h"
#include "game/data/GameIds.h"
#include "game/economy/BuyDiamond.h"
#include "game/menus/VipTile.h"
#include "game/shell/CPageView.h"
#include "tests/support/BrowserTest.h"

namespace nivaro {
namespace {

class VipModeMainTest : public BrowserTest {
protected:
    static VipTile& firstTile() { return get<VipTile>(); }
    static bool showsLock() { return findPicture("vipLock.png", &firstTile()) != nullptr; }

    // Expects the first tile to be locked still, since an unlocked one would not ask the question.
    // The balance is replaced, not added to.
    void answerWith(int diamonds, const std::string& answer) {
        player().setCurCoinNum(diamonds);
        tap(firstTile());
        stepSeconds(0.5);
        EXPECT_TRUE(findText("Unlock this mode by " + std::to_string(firstTile().game.vipPrice) + " diamonds ？"));
        press(answer);
    }
};

TEST_F(VipModeMainTest, AGameIsUnlockedForItsPriceAndStaysSo) {
    openScreen(Screen::vipModes);
    ASSERT_EQ(findAll<VipTile>().size(), 7u);
    ASSERT_TRUE(showsLock());
    // Exactly the price is enough, and leaves 0.
    answerWith(firstTile().game.vipPrice, "YES");
    EXPECT_EQ(player().getCurCoinNum(), 0);
    EXPECT_FALSE(showsLock());

    restart();
    openScreen(Screen::vipModes);
    EXPECT_FALSE(showsLock());
    // True means locked: paying for the first tile has not opened this other game.
    EXPECT_TRUE(player().getVipLock(games::vipSnake, 1));
}

TEST_F(VipModeMainTest, TooFewDiamondsOpenTheShop) {
    openScreen(Screen::vipModes);
    const int tooFew = firstTile().game.vipPrice - 1;
    answerWith(tooFew, "YES");
    EXPECT_TRUE(find<BuyDiamond>());
    EXPECT_EQ(player().getCurCoinNum(), tooFew);
    EXPECT_TRUE(player().getVipLock(games::blockPuzzle, 1));
}

TEST_F(VipModeMainTest, BackLeadsWhereThePlayerCameFrom) {
    openBrowser(4);
    player().SetVipLock(false, games::blockPuzzle, 1);
    dragPages(-300);
    tap(*tileOf(games::vipEntry));
    waitFor<VipModeMain>();
    EXPECT_TRUE(player().GetIsVIPMode());
    // A game that the factory cannot build must neither block the screen nor make it forget its way back.
    if (!ModeBase::create(games::blockPuzzle, 1))
        tap(firstTile());
    tapText("Back");
    waitFor<ModeSelection>(1);
    stepSeconds(0.5);
    // The browser was opened on page 4 and dragged one page on, so Back must return to 5.
    EXPECT_EQ(get<CPageView>().currentPage(), 5);

    openScreen(Screen::mainMenu);
    openScreen(Screen::vipModes);
    press("Back");
    EXPECT_EQ(screen(), Screen::mainMenu);
    EXPECT_FALSE(player().GetIsVIPMode());
}

TEST_F(VipModeMainTest, QuittingThereDoesNotMakeAVipGameOfTheNextOne) {
    openScreen(Screen::vipModes);
    restart();
    boot();
    EXPECT_FALSE(player().GetIsVIPMode());
}

} // namespace
} // namespace nivaro
