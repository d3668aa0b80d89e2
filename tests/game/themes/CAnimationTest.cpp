/*
 * Puts theme backgrounds behind a real game or alone on the screen and checks what they show, how
 * they fill the window and how their parts move. The theme has to be chosen before the board
 * opens, and its pictures stay in the texture cache until collectTool removes them. The contrast
 * test works on thumbnails alone, while the motion tests animate plain nodes and measure them over
 * time.
 */
#include "game/themes/CAnimation.h"

#include "engine/draw/Image.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Files.h"
#include "game/data/CollectJson.h"
#include "game/data/GameIds.h"
#include "game/data/ItemTool.h"
#include "game/data/ModeBaseData.h"
#include "game/data/Records.h"
#include "game/themes/ThemeDataManager.h"
#include "game/themes/collectTool.h"
#include "tests/support/TileBot.h"

#include <cmath>

namespace nivaro {
namespace {

constexpr int meadow = 101;

std::vector<const tagDataCollect*> pictureThemes() {
    std::vector<const tagDataCollect*> themes = CollectJson::getInstance().ordered();
    std::erase_if(themes, [](const tagDataCollect* theme) { return theme->id == plainThemeID; });
    return themes;
}

const tagDataitem& item(int id) {
    return *ItemTool::getInstance().getItemDataById(id);
}

/// The ratio of a colour's luminance to that of the near-black tiles and score, as accessibility guidelines take it.
double contrastWithInk(Color color) {
    // The sRGB curve without its straight part for very dark channels, which shifts the ratio very
    // little. The ink's luminance is taken as 0.014, and the formula's 0.05 makes that the divisor
    // 0.064; white reaches 1.05 / 0.064 = 16.4.
    const auto linear = [](int channel) { return std::pow((channel / 255.0 + 0.055) / 1.055, 2.4); };
    return (0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b) + 0.05) / 0.064;
}

class CAnimationTest : public TileBot {
protected:
    TileMode& openWithTheme(int theme) {
        bootOnce();
        ModeBaseData::GetInstance().setBgIDInCollect(theme);
        return openBoard(games::arcade);
    }

    static Rect pictureBox() { return get<Sprite>(&get<CAnimation>()).worldBox(); }

    static bool pictureCoversWindow() {
        // The box has upright edges, so two opposite corners prove the cover; a tenth of a point
        // allows for rounding.
        const Rect box = pictureBox();
        return box.contains({0.1f, 0.1f}) && box.contains(windowSize().at({1, 1}) - Vec2{0.1f, 0.1f});
    }
};

TEST_F(CAnimationTest, EveryThemeShowsBehindAGameInBothWindows) {
    for (const std::string skinEnding : {"_iphone5.png", "_ipad.png"}) {
        bootOnce();
        ASSERT_EQ(pictureThemes().size(), 40u);
        for (const tagDataCollect* theme : pictureThemes()) {
            SCOPED_TRACE(theme->name.local() + skinEnding);
            const TileMode& game = openWithTheme(theme->id);
            const Texts shown = pictures();
            ASSERT_THAT(shown.front(), testing::EndsWith(item(theme->backgroundItemId).picture));
            EXPECT_TRUE(pictureCoversWindow());

            Tile& tile = *nextTile(game);
            const std::string skin =
                theme->id < firstSkinlessThemeID ? item(theme->tileSkinItemId).picture : "tileEdge";
            EXPECT_THAT(tile.skin()->shownPicture(), testing::EndsWith(skin + skinEnding));
            EXPECT_EQ(tile.skin()->boundingBox().size(), tile.size());
            collectTool::GetInstance().removeCollectPics();
        }
        // Prepares the second round, which expects the tablet skins; the new size has to be set
        // before the restart.
        options.frameSize = {768, 1024};
        restart();
    }
}

TEST_F(CAnimationTest, DarkTilesAndTheScoreStandOutOnEveryTheme) {
    bootOnce();
    for (const tagDataCollect* theme : pictureThemes()) {
        SCOPED_TRACE(theme->name.local());
        const Image thumbnail = Image::load("ui/theme/bg_small/" + item(theme->backgroundItemId).smallPicture);
        ASSERT_FALSE(thumbnail.empty());
        int dark = 0;
        // Starts above the 16.4 that white gives, so the first pixel behind the score replaces it.
        double behindScore = 21;
        for (int y = 0; y < thumbnail.height(); ++y)
            for (int x = 0; x < thumbnail.width(); ++x) {
                const double contrast = contrastWithInk(thumbnail.at(x, y));
                dark += contrast < 2.5;
                if (x > thumbnail.width() * 0.72 && y < thumbnail.height() * 0.14)
                    behindScore = std::min(behindScore, contrast);
            }
        // A fiftieth of the pixels may be too dark for the tiles, but behind the score even the
        // worst pixel must pass 4.5, the usual accessibility minimum for text.
        EXPECT_LT(dark, thumbnail.width() * thumbnail.height() / 50);
        EXPECT_GT(behindScore, 4.5);
    }
}

TEST_F(CAnimationTest, APhotoIsEnlargedUntilItCoversTheWindowAndIsNeverShrunk) {
    bootOnce();
    files().createFolder("tm");
    // The window is 640 x 1136. A photo 320 wide has to double, to 2272 high; 640 x 932 grows by
    // 1136 / 932 to fill the height; 900 x 1400 covers already and keeps its size.
    const struct {
        int width;
        int height;
        float shownHeight;
    } photos[] = {{640, 932, 1136}, {320, 1136, 2272}, {768, 1118, 1136}, {900, 1400, 1400}};
    int theme = firstCustomThemeID;
    for (const auto& [width, height, shownHeight] : photos) {
        ThemeDataManager::getInstance().addNewThemeData("Photo");
        // New themes get ids in turn from the first custom one, so the file name can be worked out
        // here; the picture must exist before the theme opens.
        ASSERT_TRUE(Image(width, height, colors::white).save("tm/custom_big_pic_" + std::to_string(theme) + ".jpg"));
        openWithTheme(theme++);
        EXPECT_TRUE(pictureCoversWindow()) << width;
        EXPECT_NEAR(pictureBox().height, shownHeight, 0.1) << width;
    }
}

TEST_F(CAnimationTest, ItsPictureIsUnloadedWithTheThemePictures) {
    openWithTheme(meadow);
    const std::string file = files().fullPath("scene19.jpg");
    // Without this check, a picture that was never loaded would pass the test.
    ASSERT_NE(textureCache().find(file), nullptr);
    collectTool::GetInstance().removeCollectPics();
    EXPECT_EQ(textureCache().find(file), nullptr);
}

TEST_F(CAnimationTest, TravellingPartsLeaveOnTheRightAndComeRoundAgain) {
    using Return = CAnimation::Return;
    auto& theme = showAlone<CAnimation>(meadow);
    const auto addPart = [&](float x, float width) -> Node& {
        Node& part = theme.add<Node>({.at = {x, 50}});
        part.setSize({width, 10});
        return part;
    };
    // All go at 100 points a second, and all but the strips leave the picture, 768 wide, after two seconds.
    Node& cloud = addPart(600, 64);
    Node& lapping = addPart(600, 64);
    Node& shuttling = addPart(600, 64);
    Node& strip = addPart(600, 64);
    Node& slowStrip = addPart(700, 64);
    theme.cloudMove(cloud, 2);
    theme.createMoveAni(lapping, 100, Return::fromLeftEdge);
    theme.createMoveAni(shuttling, 100, Return::toStart);
    theme.circleMove(strip, slowStrip, 2);
    stepSeconds(2.1);
    EXPECT_LT(std::min(strip.x(), slowStrip.x()), 700);
    stepSeconds(0.9);
    // A part leaves at 800, half its width past 768, after two seconds. From the left edge it
    // starts again at -32 and is at 68 a second later; toStart resumes at 600 and reaches 700.
    EXPECT_NEAR(cloud.x(), 68, 6);
    EXPECT_NEAR(lapping.x(), 68, 6);
    EXPECT_NEAR(shuttling.x(), 700, 6);
    // One full lap from -32 to 800 at 100 points a second, so both are back where they were.
    stepSeconds(8.32);
    EXPECT_NEAR(cloud.x(), 68, 8);
    EXPECT_NEAR(lapping.x(), 68, 8);
}

TEST_F(CAnimationTest, PartsThatMoveOnTheSpotKeepGoingWithoutDrifting) {
    const struct {
        const char* name;
        void (*start)(Node&);
        float (Node::*value)() const;
        float low;
        float high;
    } motions[] = {
        {"bob",
         [](Node& part) {
             CAnimation::createUpDownAni(part, 0.5f, {0, 30});
         },
         &Node::y, 0, 30},
        {"swing", [](Node& part) { CAnimation::createSwingAni(part, 1, 20); }, &Node::rotation, 0, 20},
        {"pulse", [](Node& part) { CAnimation::createScaleAni(part, 0.5f, 2, 1); }, &Node::scale, 0.5f, 2},
        {"shiver", [](Node& part) { CAnimation::shackAni(part, 0.5f); }, &Node::rotation, 0, 30},
    };
    auto& theme = showAlone<CAnimation>(meadow);
    for (const auto& [name, start, value, low, high] : motions) {
        Node& part = theme.add<Node>();
        start(part);
        // Ten seconds let a drift build up; the 360 frames after that have to meet both extremes
        // within a twelfth of the range.
        stepSeconds(10);
        std::vector<float> seen;
        for (int frame = 0; frame < 360; ++frame, step())
            seen.push_back((part.*value)());
        EXPECT_NEAR(std::ranges::min(seen), low, (high - low) / 12) << name;
        EXPECT_NEAR(std::ranges::max(seen), high, (high - low) / 12) << name;
        theme.stopAnimation();
        EXPECT_EQ(part.actionCount(), 0) << name;
    }
}

} // namespace
} // namespace nivaro
