/*
 * Plays the tile colour chooser through the running game and compares three traces of a choice:
 * the stored pair of settings, the tick on a swatch and the tiles of the preview. The screen is
 * reached from the gallery, from the settings or directly, and its bars must have been awaited
 * before swatches are read. A restart then shows whether the choice reaches a new game. The last
 * test leaves the screen aside and compares the swatch pictures, pixel by pixel, with the colours
 * of ColorManage.
 */
#include "game/themes/colors/ColorSelect.h"

#include "engine/draw/FrameCache.h"
#include "game/menus/StartSet.h"
#include "game/modes/framework/ColorManage.h"
#include "game/themes/colors/ColorBar.h"
#include "tests/game/themes/GalleryTest.h"

namespace nivaro {
namespace {

using testing::AnyOfArray;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* chooserBack = "button_back2.png";

class ColorSelectTest : public GalleryTest {
protected:
    void awaitBars() {
        waitFor<ColorSelect>();
        stepSeconds(2.1);
    }

    // The node "lanes" is dereferenced unchecked, so the chooser must be open. Its children with
    // other names are passed over.
    static std::vector<Color> previewColors() {
        std::vector<Color> found;
        for (const Node* node : findName("lanes")->children())
            if (node->name() == "tile")
                found.push_back(node->color());
        return found;
    }

    /// The swatches in view that carry the tick.
    static Texts ticked() {
        Texts found;
        for (Node* cell : findAll<TableViewCell>())
            if (findPicture("tileColorSelect.png", cell))
                found.push_back(pictures(cell).front());
        return found;
    }

    // The mode comes first. With mode 1 the number is that of a single colour, with mode 2 it is
    // the index of a palette.
    static std::pair<int, int> storedChoice() {
        return {settings().getInt("tilesColorMode"), settings().getInt("tilesColorNum")};
    }
};

TEST_F(ColorSelectTest, AColourChosenFromTheGalleryIsThatOfTheNextGame) {
    constexpr Color fixed105{218, 112, 214};
    bootOnce();
    ModeBaseData::GetInstance().setBgIDInCollect(101);
    openGallery();
    browse(-1);
    tapPicture("button_tilecolor.png");
    awaitBars();
    EXPECT_THAT(ticked(), IsEmpty());

    slide({500, 70}, -400);
    EXPECT_THAT(ticked(), IsEmpty()) << "a drag chooses nothing";
    tapPicture("tilesColorAll5.png");
    // Single colours are numbered from 100, so swatch 5 is stored as 105.
    EXPECT_EQ(storedChoice(), std::pair(1, 105));
    EXPECT_THAT(previewColors(), Each(fixed105));
    EXPECT_THAT(ticked(), ElementsAre("tilesColorAll5.png"));
    tapPicture(chooserBack);
    awaitPreview();
    EXPECT_TRUE(findText("Plain"));

    restart();
    const TileMode& game = openBoard(games::arcade);
    EXPECT_EQ(nextTile(game)->color(), fixed105);
    openScreen(Screen::colorChooser);
    awaitBars();
    // The bar has to be dragged again, because ticked() sees just the swatches in view.
    slide({500, 70}, -400);
    EXPECT_THAT(ticked(), ElementsAre("tilesColorAll5.png"));
}

TEST_F(ColorSelectTest, TheTickMovesBetweenTheBarsAndThePreviewFollows) {
    openScreen(Screen::settings);
    tapText("Tile colour");
    awaitBars();

    tapPicture("tilesColorMulti2.png");
    EXPECT_EQ(storedChoice(), std::pair(2, 2));
    EXPECT_THAT(ticked(), ElementsAre("tilesColorMulti2.png"));
    for (int look = 0; look < 2; ++look) {
        const std::vector<Color> shown = previewColors();
        // The size is checked first because Each also passes on an empty list.
        EXPECT_EQ(shown.size(), 6);
        EXPECT_THAT(shown, Each(AnyOfArray(ColorManage::palette(2))));
        // Fewer than six tiles in the colour of the first means that at least two colours are
        // shown.
        EXPECT_LT(std::ranges::count(shown, shown.front()), 6);
        stepSeconds(3);
    }

    tapPicture("tilesColorDefault.png");
    EXPECT_EQ(storedChoice(), std::pair(1, 175));
    EXPECT_THAT(previewColors(), Each(Color{30, 30, 30}));
    EXPECT_THAT(ticked(), ElementsAre("tilesColorDefault.png"));

    tap({50, 70});
    EXPECT_EQ(storedChoice(), std::pair(1, 999));
    const Color drawn = previewColors().front();
    EXPECT_NE(drawn, Color(30, 30, 30));
    // The colour must differ from the default one and stay the same three seconds later, so it is
    // drawn once for the choice and not again as the preview runs.
    stepSeconds(3);
    EXPECT_THAT(previewColors(), Each(drawn));
    EXPECT_EQ(ticked().size(), 1);

    tapPicture(chooserBack);
    waitFor<StartSet>();
}

TEST_F(ColorSelectTest, TheHintGreetsTheFirstTwoVisitsUntilATouch) {
    for (const bool expected : {true, true, false}) {
        openScreen(Screen::colorChooser);
        EXPECT_EQ(findText("Drag to see more.") != nullptr, expected);
        // This drag is the touch that removes the hint. The third visit must start without it.
        slide({300, 70}, 100);
        EXPECT_FALSE(findText("Drag to see more."));
    }
}

TEST_F(ColorSelectTest, EverySwatchShowsTheColoursThatItStandsFor) {
    ASSERT_TRUE(frameCache().addSheet("image/spriteFrame/tileColors.plist"));
    // Each swatch is a picture of its own, read where its frame lies in it.
    const auto colorOf = [&](const std::string& name, float share) {
        const SpriteFrame& frame = frameCache().frame(name + ".png");
        const Rect area = frame.area;
        // The share runs across the frame from 0 to 1, and the row is the one through its centre.
        return frame.texture->pixels().at(static_cast<int>(area.x + share * area.width),
                                          static_cast<int>(area.centre().y));
    };
    EXPECT_EQ(colorOf("tilesColorDefault", 0.5f), ColorManage::fixedColor(175));
    for (int color = 0; color < 75; ++color)
        EXPECT_EQ(colorOf("tilesColorAll" + std::to_string(color), 0.5f), ColorManage::fixedColor(100 + color))
            << color;
    // The samples at 0.1, 0.3, 0.5, 0.7 and 0.9 of the width are the centres of five equal
    // stripes, well away from blended edges.
    for (int palette = 0; palette < 12; ++palette)
        for (int stripe = 0; stripe < 5; ++stripe)
            EXPECT_EQ(colorOf("tilesColorMulti" + std::to_string(palette), 0.1f + 0.2f * static_cast<float>(stripe)),
                      ColorManage::palette(palette)[stripe])
                << palette;
}

} // namespace
} // namespace nivaro
