/*
 * Opens the New Year menu and works it by taps and drags, checking what is shown, heard and
 * reached. The tests go through openMenu, which picks the festival before it opens the screen and
 * by default waits until the doors have let go of the input. The festival, the screen the player
 * came from and the chosen instrument live in singletons, so a test sets them before the menu
 * opens. The last two tests repeat their checks in English and Chinese, switching the language
 * before each opening.
 */
#include "game/festivals/newyear/NewYearModeSelect.h"
#include "engine/animation/Armature.h"
#include "engine/draw/Image.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/data/FestivalManager.h"
#include "game/festivals/SnowLayer.h"
#include "game/shell/CPageView.h"
#include "tests/support/BrowserTest.h"

namespace nivaro {
namespace {

class NewYearModeSelectTest : public BrowserTest {
protected:
    // Passing false returns at once, while the menu still ignores input; the other callers need
    // the wait, or their first tap would be lost.
    NewYearModeSelect& openMenu(bool waitForDoors = true) {
        bootOnce();
        FestivalManager::getInstance().curFestival = Festival::newYear;
        auto& menu = openScreen<NewYearModeSelect>(Screen::newYearMenu);
        if (waitForDoors)
            stepSeconds(1.8);
        return menu;
    }
    // The screen of origin has to be written before the menu opens, since it decides where the
    // back button leads.
    void cameFrom(Screen screen) {
        ChangeSceneLoad::GetInstance().curSceneType = screen;
        openMenu();
    }
    void back() {
        tapPicture("button_back_white.png");
        stepSeconds(1);
    }
};

TEST_F(NewYearModeSelectTest, TheDoorsOpenOnFourButtonsUnderFireworksAndSnow) {
    NewYearModeSelect& menu = openMenu(false);
    EXPECT_TRUE(menu.isGuarded());
    EXPECT_EQ(findAll<SnowLayer>().size(), 2u);
    // Before the doors are open neither a button nor a swipe acts.
    stepSeconds(0.8);
    tapText("CLASSIC");
    // This swipe is 300 long to the right, well over the 200 that a swipe home must exceed, so
    // only the closed doors can keep the menu on screen.
    drag({100, 300}, {400, 300});
    stepSeconds(0.5);
    EXPECT_EQ(screen(), Screen::newYearMenu);
    stepSeconds(0.8);
    EXPECT_FALSE(menu.isGuarded());
    EXPECT_EQ(heard("Opendoor.mp3"), 1);
    EXPECT_EQ(heard("Welconme.mp3"), 1);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"CLASSIC", "DRIVE", "2048", "LANTERNS"}));

    // Salvo after salvo, every burst inside its band.
    const Size window = windowSize();
    int bursts = 0;
    for (int frame = 0; frame < 360; ++frame) {
        step();
        for (Armature* firework : findAll<Armature>()) {
            // Counts a firework once for every frame it is seen in, so this is no number of
            // salvos. It only proves that the position checks had something to check.
            ++bursts;
            EXPECT_GE(firework->position().x, 20);
            EXPECT_LE(firework->position().x, window.width - 20);
            EXPECT_LE(firework->position().y, window.height / 2 + 400);
        }
    }
    // The three sounds are added up, so it does not matter which of them a salvo plays.
    EXPECT_GT(heard("Firework01.mp3") + heard("Firework02.mp3") + heard("Firework03.mp3"), 5);
    EXPECT_GT(bursts, 0);
}

TEST_F(NewYearModeSelectTest, EachButtonStartsItsGame) {
    expectEachCaptionStarts(
        [&] { openMenu(); }, Screen::newYearGame,
        {{"CLASSIC", 600000, 3}, {"DRIVE", 600002, 1}, {"2048", 600001, 1}, {"LANTERNS", 600003, 1}});
}

TEST_F(NewYearModeSelectTest, TheWelcomeTuneWaitsForMusicToBeOn) {
    // Switched off before the menu opens, because the tune belongs to the opening. The setting
    // outlives the screen, hence the piano at the end.
    MusicManager::getInstance().changeMelody(Instrument::off);
    openMenu();
    EXPECT_EQ(heard("Welconme.mp3"), 0);
    MusicManager::getInstance().changeMelody(Instrument::piano);
}

TEST_F(NewYearModeSelectTest, BackLeadsWhereThePlayerCameFromAndASwipeAlwaysHome) {
    openBrowser();
    openMenu();
    back();
    EXPECT_EQ(get<CPageView>().currentPage(), 4);

    cameFrom(Screen::festivalChooser);
    back();
    EXPECT_EQ(screen(), Screen::festivalChooser);
    // Two by now: the counter still holds the closing doors from the first way back.
    EXPECT_EQ(heard("Closedoor.mp3"), 2);

    // A player who came out of the game is not led back into it but to the main menu.
    cameFrom(Screen::newYearGame);
    back();
    EXPECT_EQ(screen(), Screen::mainMenu);

    // None of these drags may leave: 300 down or up, 300 to the left, and exactly 200 to the
    // right. The one after the loop is 201 to the right and does leave, so the limit itself is
    // still too short. It leads to the main menu although the player came from the chooser.
    for (const float up : {-300.0f, 300.0f}) {
        cameFrom(Screen::festivalChooser);
        drag({400, 500}, {400, 500 + up});
        drag({400, 300}, {100, 300});
        drag({100, 300}, {300, 300});
        stepSeconds(1);
        EXPECT_EQ(screen(), Screen::newYearMenu);
    }
    drag({100, 300}, {301, 300});
    stepSeconds(1);
    EXPECT_EQ(screen(), Screen::mainMenu);
}

TEST_F(NewYearModeSelectTest, ChineseCaptionsAreSmallerAndTheLanternsSmallest) {
    for (const auto& [language, sizes] :
         {std::pair{"en", std::vector<float>{35, 35, 35, 35}}, std::pair{"zh", std::vector<float>{30, 30, 30, 27}}}) {
        useLanguage(language);
        openMenu();
        const char* zh[] = {"经典", "开车", "2048", "灯笼"};
        const char* en[] = {"CLASSIC", "DRIVE", "2048", "LANTERNS"};
        for (std::size_t i = 0; i < 4; ++i) {
            // The language is a plain character pointer, so it is made a string first; comparing
            // the pointers would compare addresses instead of letters.
            auto* label = dynamic_cast<Label*>(findText(std::string(language) == "zh" ? zh[i] : en[i]));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->fontSize(), sizes[i]) << language << i;
        }
    }
}

TEST_F(NewYearModeSelectTest, EachCaptionStandsClearOfItsPlaquesIcon) {
    // On the plaque's picture, the caption's box and a margin about it hold the plain plaque and nothing of the icon.
    constexpr int margin = 8;
    const char* plaques[] = {"moshi_classic.png", "moshi_drive.png", "moshi_2048.png", "moshi_lantern.png"};
    for (const char* language : {"en", "zh"}) {
        useLanguage(language);
        openMenu();
        // Captions and plaques are paired by index, so the list must come in the order of the
        // plaques. The count is asserted first to keep the index in range.
        const std::vector<Label*> captions = findAll<Label>();
        ASSERT_EQ(captions.size(), std::size(plaques)) << language;
        for (std::size_t index = 0; index < captions.size(); ++index) {
            const Label& caption = *captions[index];
            SCOPED_TRACE(caption.text());
            const Image plaque = Image::load(std::string("action/16chunjie/") + plaques[index]);
            ASSERT_EQ(plaque.size(), caption.parent()->size()) << "the button stands over its plaque";
            // The middle of the picture gives the plain colour that the other pixels are measured
            // against.
            const Color plain = plaque.at(plaque.width() / 2, plaque.height() / 2);
            const Rect box = caption.boundingBox().expanded(margin);
            ASSERT_TRUE(Rect({}, plaque.size()).contains(box.origin()) &&
                        Rect({}, plaque.size()).contains({box.right(), box.top()}));
            int icon = 0;
            // The box counts y up from the bottom and the picture counts rows down from the top.
            // With a plaque 100 high, a box from 20 to 50 covers rows 50 to 79.
            for (int x = static_cast<int>(box.x); x < box.right(); ++x)
                for (int y = static_cast<int>(plaque.height() - box.top()); y < plaque.height() - box.y; ++y) {
                    const Color pixel = plaque.at(x, y);
                    // Adds one when the three channel differences sum to more than 24: 8 in each
                    // channel still passes as plain, 9, 8 and 8 does not.
                    icon +=
                        std::abs(pixel.r - plain.r) + std::abs(pixel.g - plain.g) + std::abs(pixel.b - plain.b) > 24;
                }
            EXPECT_EQ(icon, 0) << "pixels of the icon under the caption";
        }
    }
}

} // namespace
} // namespace nivaro
