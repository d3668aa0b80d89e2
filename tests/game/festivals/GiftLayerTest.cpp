/*
 * Opens a Christmas gift over the result of a lost race and checks that it swallows touches, pays
 * a single prize and then goes away. The whole course runs once with sound and once without, since
 * the payment must not depend on the music. The coin balance is read before the gift is opened, so
 * the prize is the one difference allowed afterwards.
 */
#include "game/festivals/GiftLayer.h"
#include "game/audio/MusicManager.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/tilelane/RaceTileMode.h"
#include "game/result/GameOverSence.h"
#include "tests/support/TileBot.h"

namespace nivaro {
namespace {

using GiftLayerTest = TileBot;

TEST_F(GiftLayerTest, TheOpenedGiftPaysOnceAndLeavesTheResultUsable) {
    for (const bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        auto& race = openBoard<RaceTileMode>(500000, 1);
        if (!soundOn)
            MusicManager::getInstance().changeMelody(Instrument::off);
        tapWrong(race);
        awaitResult();
        stepSeconds(3);
        auto& gift = get<GameOverSence>().add<ChristmasGameOver>({.z = 1000});
        stepSeconds(1);
        const int balance = ModeBaseData::GetInstance().getCurCoinNum();
        forgetEvents();

        // Away from the open button, which covers the replay and the home button.
        tapPicture("Button_theme.png");
        stepSeconds(0.5);
        EXPECT_EQ(screen(), Screen::game) << "a touch went through the gift";
        const Vec2 button = findPicture("HolidayRes/Christmas/ui/open.png")->worldBox().centre();
        // The second tap hits a gift that is already opening and must add neither a prize nor a
        // sound.
        tap(button);
        tap(button);
        stepUntil([&] { return gift.prize() > 0; }, 2);
        const int prize = gift.prize();
        EXPECT_GE(prize, 20);
        EXPECT_LE(prize, 200);
        EXPECT_EQ(ModeBaseData::GetInstance().getCurCoinNum(), balance + prize);
        EXPECT_EQ(heard("Gashapon_GetNormal.mp3"), soundOn ? 1 : 0);
        stepSeconds(3);
        EXPECT_EQ(find<GiftLayer>(), nullptr);
        // Checked again after the gift has closed, so a payment made late or at the closing would
        // show too.
        EXPECT_EQ(ModeBaseData::GetInstance().getCurCoinNum(), balance + prize);
    }
}

} // namespace
} // namespace nivaro
