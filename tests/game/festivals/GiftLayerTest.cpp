#include "game/festivals/GiftLayer.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/tilelane/RaceTileMode.h"
#include "game/result/GameOverSence.h"
#include "tests/support/TileBot.h"

namespace nivaro {
namespace {

using GiftLayerTest = TileBot;

TEST_F(GiftLayerTest, TheOpenedGiftPaysOnceAndLeavesTheResultUsable) {
    auto& race = openBoard<RaceTileMode>(500000, 1);
    tapWrong(race);
    awaitResult();
    stepSeconds(3);
    auto& result = get<GameOverSence>();
    auto& gift = result.add<ChristmasGameOver>({.z = 1000});
    stepSeconds(1);
    const int balance = ModeBaseData::GetInstance().getCurCoinNum();

    tapPicture("Button_theme.png");
    stepSeconds(0.5);
    EXPECT_EQ(screen(), Screen::game) << "a touch went through the gift";
    const Node* open = findPicture("HolidayRes/Christmas/ui/open.png");
    ASSERT_NE(open, nullptr);
    const Vec2 button = open->worldBox().centre();
    tap(button);
    tap(button);
    stepUntil([&] { return gift.prize() > 0; }, 2);
    EXPECT_GE(gift.prize(), 20);
    EXPECT_LE(gift.prize(), 200);
    EXPECT_EQ(ModeBaseData::GetInstance().getCurCoinNum(), balance + gift.prize());
    const int prize = gift.prize();
    stepSeconds(3);
    EXPECT_EQ(find<GiftLayer>(), nullptr);
    EXPECT_EQ(ModeBaseData::GetInstance().getCurCoinNum(), balance + prize);
}

} // namespace
} // namespace nivaro
