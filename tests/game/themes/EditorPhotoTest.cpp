/*
 * Takes a photo through the editor, the naming screen and the gallery, and judges the result by
 * the saved files. The photo has four coloured quarters, so the corners of a saved picture tell
 * how it was moved, turned and scaled. "Next" writes the big picture and the thumbnail, and "Done"
 * adds the theme to the list, so the tests can make either step fail on its own. Others send
 * awkward finger sequences, odd photo shapes and broken files to the editor.
 */
#include "game/themes/photo/EditorPhoto.h"
#include "engine/draw/Renderer.h"
#include "engine/ui/TextField.h"
#include "game/data/CollectJson.h"
#include "game/shell/LoadingLayer.h"
#include "game/themes/photo/EditorNameScene.h"
#include "game/themes/photo/PhotoHolder.h"
#include "tests/game/themes/GalleryTest.h"

#include <filesystem>

namespace nivaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Vec2 middle{320, 568};
/// That of a photo 1000 points square on the phone.
constexpr float fitScale = 0.757f;
constexpr const char* editorBack = "backButton4.png";

/// The initial of the colour that a pixel is close to, or '?'.
char initialOf(Color pixel) {
    constexpr std::pair<char, Color> known[] = {
        {'R', {255, 0, 0}}, {'G', {0, 255, 0}}, {'B', {0, 0, 255}}, {'Y', {255, 255, 0}}, {'W', colors::white}};
    // JPEG compression shifts colours a little, hence the tolerance: {250, 6, 3} is 5 + 6 + 3 = 14
    // away from red and counts as 'R'. The known colours are at least 255 apart by this measure,
    // so a pixel can match one at most and their order does not matter.
    for (const auto& [initial, color] : known)
        if (std::abs(pixel.r - color.r) + std::abs(pixel.g - color.g) + std::abs(pixel.b - color.b) < 40)
            return initial;
    return '?';
}

/// Those in the top left, top right, bottom left and bottom right corner.
std::string cornersOf(const Image& picture) {
    // Without pixels the corner indices would be -1. The text returned instead matches none of the
    // expected corners.
    if (picture.empty())
        return "no picture";
    const int right = picture.width() - 1, bottom = picture.height() - 1;
    return {initialOf(picture.at(0, 0)), initialOf(picture.at(right, 0)), initialOf(picture.at(0, bottom)),
            initialOf(picture.at(right, bottom))};
}

class EditorPhotoTest : public GalleryTest {
protected:
    /// A JPEG whose quarters are red and green above blue and yellow.
    static std::string savePhoto(int width = 1000, int height = 1000) {
        Image photo(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Doubling the coordinate avoids rounding half of an odd size. In a photo one
                // pixel wide, 0 < 1 holds, so its single column counts as left.
                const bool isLeft = 2 * x < width;
                photo.at(x, y) = 2 * y < height ? (isLeft ? Color{255, 0, 0} : Color{0, 255, 0})
                                                : (isLeft ? Color{0, 0, 255} : Color{255, 255, 0});
            }
        // Each call overwrites the same file, so an earlier path leads to the latest photo.
        const std::string path = files().writablePath() + "photo.jpg";
        EXPECT_TRUE(photo.save(path));
        return path;
    }

    PhotoHolder& openEditor() {
        bootOnce();
        openPhotoEditor(savePhoto());
        return get<PhotoHolder>();
    }

    // The turn is read from a child of the holder, whereas the tests read the scale from the
    // holder itself.
    static float rotation() { return get<PhotoHolder>().child(1)->rotation(); }

    void twoDown(Vec2 first, Vec2 second) { both(&Harness::fingerDown, first, second); }
    void twoMove(Vec2 first, Vec2 second) { both(&Harness::fingerMove, first, second); }
    void twoUp(Vec2 first, Vec2 second) { both(&Harness::fingerUp, first, second); }

    /// Two fingers on either side of a point, which go from one offset to another.
    void pinch(Vec2 around, Vec2 from, Vec2 to) {
        // The lengths of the offsets give the zoom and the angle between them gives the turn: {50,
        // 0} to {100, 0} doubles the photo without turning it.
        twoDown(around - from, around + from);
        twoMove(around - to, around + to);
        twoUp(around - to, around + to);
    }

    // Waits for the naming screen, so it suits only a save that succeeds. Tests of a failing save
    // tap "Next" themselves.
    void next() {
        tapText("Next");
        waitFor<EditorNameScene>();
    }

private:
    void both(void (Harness::*event)(Vec2, int), Vec2 first, Vec2 second) {
        (this->*event)(first, 0);
        (this->*event)(second, 1);
        // Both fingers report before the one step, so the game meets their events in the same
        // frame.
        step();
    }
};

TEST_F(EditorPhotoTest, APhotoBecomesAThemeThatSurvivesARestartUntilItIsDeleted) {
    openGallery();
    tapPicture(addButton);
    stepSeconds(0.5);
    tapPicture("theme_album.png");
    EXPECT_THAT(hostCalls(), testing::Contains("openPhoto"));
    scriptedHost().deliverPhoto(savePhoto());
    waitFor<EditorPhoto>();

    // The quarters meet 65 points right of the middle, and twice as far after the pinch.
    drag(middle, middle + Vec2{65, 0});
    // Two turns of 45 degrees bring the lower left quarter to the upper left, which changes the
    // corners from "RGBY" to "BRYG".
    tapName("turn_right");
    tapName("turn_right");
    pinch(middle, {50, 0}, {100, 0});
    next();
    const Image big = Image::load(bigPicture(10000));
    ASSERT_EQ(big.size(), Size(640, 932));
    EXPECT_EQ(cornersOf(big), "BRYG");
    // The quarters should meet near (480, 466), 160 pixels right of the picture's centre. These
    // two pixels lie six to either side of that point on a diagonal, so a small error in the
    // framing shows.
    EXPECT_EQ(initialOf(big.at(474, 460)), 'B');
    EXPECT_EQ(initialOf(big.at(486, 472)), 'G');
    const Image small = Image::load(thumbnail(10000));
    EXPECT_EQ(small.size(), Size(150, 218));
    EXPECT_EQ(cornersOf(small), "BRYG");

    // The bar must vanish, since it separates the fields of the theme list. What remains is 16
    // characters long, with each Chinese one counted once.
    type("Sum|mer 夏天 by the sea");
    step();
    EXPECT_EQ(get<TextField>().text(), "Summer 夏天 by the");
    // The handle turns false when the scene is destroyed, which shows that "Done" does not leave
    // it behind.
    const Handle<Node> naming = get<EditorNameScene>();
    tapText("Done");
    awaitPreview();
    EXPECT_FALSE(naming);
    EXPECT_EQ(centredTheme(), 10000);
    tapName("use");

    restart();
    openGame(games::arcade);
    EXPECT_TRUE(findPicture(bigPicture(10000)));
    openGallery();
    EXPECT_TRUE(findText("Summer 夏天 by the"));
    EXPECT_EQ(initialOf(renderer().screenshot().at(100, 900)), 'Y');
    tapPicture(binButton);
    tapText("YES");
    awaitPreview();
    // The deleted theme was both centred and in use, so the gallery has to centre the last one
    // left and the game has to go back to the plain theme.
    EXPECT_EQ(centredTheme(), CollectJson::getInstance().ordered().back()->id);
    EXPECT_EQ(themeInUse(), plainThemeID);
    EXPECT_FALSE(files().exists(bigPicture(10000)) || files().exists(thumbnail(10000)));

    // The second restart shows that the deletion reached the disk and not just the list in memory.
    restart();
    bootOnce();
    EXPECT_TRUE(ThemeDataManager::getInstance().themes().empty());
}

TEST_F(EditorPhotoTest, BackFromTheNameLetsThePlayerFrameThePhotoAgain) {
    // On the tablet the big picture is 701 by 1024 instead of 640 by 932, so the device is chosen
    // before the editor opens.
    useTablet();
    const Handle<PhotoHolder> photo = openEditor();
    // This finger is lifted while the editor is covered.
    fingerDown({300, 500}, 3);
    next();
    fingerUp({300, 500}, 3);
    EXPECT_EQ(Image::load(bigPicture(10000)).size(), Size(701, 1024));
    EXPECT_EQ(Image::load(thumbnail(10000)).size(), Size(150, 219));
    EXPECT_EQ(cornersOf(Image::load(bigPicture(10000))), "RGBY");

    tapPicture(editorBack);
    waitFor<EditorPhoto>();
    // If finger 3 still counted as down, this drag would be a gesture of two fingers and would not
    // simply move the photo.
    drag({200, 500}, {600, 500});
    next();
    // The drag of 400 points uncovers white on the left, while the right corners now show the left
    // quarters, red above blue.
    EXPECT_EQ(cornersOf(Image::load(bigPicture(10000))), "WRWB");
    EXPECT_EQ(initialOf(renderer().screenshot().at(300, 240)), 'W') << "the old thumbnail is shown";

    tapText("Done");
    awaitPreview();
    EXPECT_EQ(centredTheme(), 10000);
    EXPECT_FALSE(photo) << "the editor lingers under the gallery";
}

TEST_F(EditorPhotoTest, BackAndDoneInOneFrameLeaveOnlyOnce) {
    openEditor();
    next();
    const Vec2 done = findText("Done")->worldBox().centre();
    fingerDown(done, 1);
    // "Done" is already held when this step ends. The press on the back button and the release of
    // "Done" then fall into one frame, and the expectations let the back button win: the editor is
    // shown and no theme is added.
    step();
    fingerDown(findPicture(editorBack)->worldBox().centre());
    fingerUp(done, 1);
    stepSeconds(0.5);
    EXPECT_FALSE(director().hasQuit());
    EXPECT_TRUE(find<EditorPhoto>());
    EXPECT_TRUE(ThemeDataManager::getInstance().themes().empty());
}

TEST_F(EditorPhotoTest, APinchZoomsAboutTheFingersWithinItsLimits) {
    PhotoHolder& photo = openEditor();
    EXPECT_FLOAT_EQ(photo.scale(), fitScale);
    const Vec2 spot{220, 700};
    // Remembers which point of the photo lies under the fingers, so that its drift during the zoom
    // can be measured.
    const Vec2 underFingers = photo.toLocal(spot);
    // The fingers spread from 10 to 200, a factor of 20, but the zoom must stop at 5.
    pinch(spot, {10, 0}, {200, 0});
    stepSeconds(0.3);
    EXPECT_FLOAT_EQ(photo.scale(), 5 * fitScale);
    EXPECT_LT(photo.toWorld(underFingers).distanceTo(spot), 0.1f);

    // A tenth of the spread takes the scale from 5 to about half of the fitting one. That is
    // allowed during the gesture; afterwards the photo returns to its fitting size and to the
    // middle but keeps the quarter turn.
    pinch(spot, {200, 0}, {0, 20});
    EXPECT_LT(photo.scale(), 0.7f * fitScale);
    stepSeconds(0.25);
    EXPECT_FLOAT_EQ(photo.scale(), fitScale);
    EXPECT_LT(photo.worldBox().centre().distanceTo(middle), 0.1f);
    EXPECT_NEAR(rotation(), -90, 0.01);
}

TEST_F(EditorPhotoTest, TheTurnButtonsGoToMultiplesOf45Degrees) {
    // The angles fit dropping the part beyond a multiple of 45 towards zero and then adding or
    // taking 45: 30 becomes 0 and then 45 or -45, and 100 becomes 90 and then 45.
    const struct {
        float from;
        const char* button;
        float to;
    } turns[] = {{30, "turn_right", 45}, {30, "turn_left", -45}, {-30, "turn_right", 45}, {100, "turn_left", 45}};
    for (const auto& [from, button, to] : turns) {
        openEditor();
        // The offset turns by the negative angle because the rotation of a node counts the other
        // way.
        pinch(middle, {100, 0}, Vec2{101, 0}.rotated(toRadians(-from)));
        EXPECT_NEAR(rotation(), from, 0.01);
        tapName(button);
        EXPECT_EQ(rotation(), to);
    }
}

TEST_F(EditorPhotoTest, OddFingerworkNeverLosesThePhoto) {
    PhotoHolder& photo = openEditor();
    const Vec2 right{100, 0};
    twoDown(middle, middle);
    twoMove(middle - right, middle + right);
    EXPECT_FLOAT_EQ(photo.scale(), fitScale) << "fingers on one spot give nothing to measure against";
    // The move before this one merely set a distance to measure from. Going from 100 to 200 now
    // doubles the photo.
    twoMove(middle - right * 2, middle + right * 2);
    EXPECT_FLOAT_EQ(photo.scale(), 2 * fitScale);

    fingerDown(middle, 2);
    step();
    const Rect held = photo.worldBox();
    twoMove(middle - right, middle + right);
    EXPECT_EQ(photo.worldBox(), held) << "three fingers do nothing";
    fingerUp(middle, 2);
    fingerUp(middle + right, 1);
    step();
    // Finger 0 is the one still down, and it moves 100 points right from where the pinch left it.
    fingerMove(middle);
    step();
    EXPECT_NEAR(photo.worldBox().x, held.x + 100, 0.1) << "the last finger drags";

    // The fingers meet, and one of them starts another pinch.
    fingerDown(middle + right, 1);
    step();
    // The distance shrinks from 100 to nothing, a factor of zero from which no later
    // multiplication could bring the photo back.
    twoMove(middle, middle);
    fingerUp(middle, 1);
    step();
    fingerDown(middle + right, 1);
    step();
    twoUp(middle, middle + right);
    stepSeconds(0.25);
    EXPECT_LT(photo.worldBox().centre().distanceTo(middle), 0.1f);
    EXPECT_FLOAT_EQ(photo.scale(), fitScale);
}

TEST_F(EditorPhotoTest, PhotosOfAnyShapeFillTheFrameAndAreDecodedNoLargerThanItNeeds) {
    // The longer side is decoded to at most 2000 pixels: 1400 by 4000 is halved, and 30000 by 1
    // becomes 2000 by 1. For the last photo the corners need only not be white, which would be
    // bare background; a blend of red and green, read as '?', is accepted.
    const struct {
        int width, height;
        Size decoded;
        const char* corners;
    } photos[] = {{1, 1, {1, 1}, "RRRR"}, {1400, 4000, {700, 2000}, "RGBY"}, {30000, 1, {2000, 1}, "[^W]{4}"}};
    bootOnce();
    for (const auto& [width, height, decoded, corners] : photos) {
        openPhotoEditor(savePhoto(width, height));
        EXPECT_EQ(get<PhotoHolder>().size(), decoded);
        next();
        EXPECT_THAT(cornersOf(Image::load(bigPicture(10000))), testing::MatchesRegex(corners)) << width;
        tapPicture(editorBack);
    }
}

TEST_F(EditorPhotoTest, WhatIsNoPictureGivesAMessageAndAWayBack) {
    openGallery();
    const std::string photo = *files().read(savePhoto(64, 64));
    const std::string folder = files().writablePath();
    std::string gigantic = photo;
    // In a JPEG the marker ff c0 is followed by two bytes of length and one of precision, so
    // height and width start five bytes in. Both become 32767, which claims over a billion pixels
    // in a small file.
    gigantic.replace(gigantic.find("\xff\xc0") + 5, 4, "\x7f\xff\x7f\xff");
    files().write("empty.jpg", "");
    files().write("letter.jpg", "Dear diary");
    // The file ends before its first Huffman table, so it has a beginning but no image data.
    files().write("header.jpg", photo.substr(0, photo.find("\xff\xc4")));
    files().write("gigantic.jpg", gigantic);
    files().write("cut.jpg", photo.substr(0, photo.size() * 3 / 5));
    files().write("film.jpg", photo);
    // The file starts with a valid photo and is stretched to 300 MiB, so its size is what sets it
    // apart.
    std::filesystem::resize_file(folder + "film.jpg", 300 << 20);

    for (const char* name :
         {"absent.jpg", "tm", "empty.jpg", "letter.jpg", "header.jpg", "gigantic.jpg", "cut.jpg", "film.jpg"}) {
        SCOPED_TRACE(name);
        forgetEvents();
        openPhotoEditor(folder + name);
        EXPECT_THAT(messages(), ElementsAre(HasSubstr("cannot be opened")));
        EXPECT_FALSE(findText("Next"));
        // A pinch must do no harm when there is no photo to move.
        pinch(middle, {50, 0}, {100, 0});
        tapPicture(editorBack);
        waitFor<CollectMain>();
    }
}

TEST_F(EditorPhotoTest, AFailedSaveStaysInTheEditorAndCanBeTriedAgain) {
    for (const auto pictureOf : {bigPicture, thumbnail}) {
        openEditor();
        forgetEvents();
        std::filesystem::remove(pictureOf(10000));
        // A folder that is not empty cannot be replaced by a file, so the saving of this one
        // picture fails.
        std::filesystem::create_directories(pictureOf(10000) + "/obstacle");
        tapText("Next");
        stepSeconds(0.5);
        EXPECT_THAT(messages(), ElementsAre("Saving the picture failed."));
        EXPECT_TRUE(find<EditorPhoto>());
        EXPECT_FALSE(find<LoadingLayer>());
        // Whichever of the two pictures fails, the other must not stay behind either.
        EXPECT_FALSE(std::filesystem::is_regular_file(bigPicture(10000)) ||
                     std::filesystem::is_regular_file(thumbnail(10000)));

        std::filesystem::remove_all(pictureOf(10000));
        next();
        tapPicture(editorBack);
    }
}

TEST_F(EditorPhotoTest, AListThatCannotBeWrittenTakesTheNewPicturesWithItAndCanBeTriedAgain) {
    openEditor();
    next();
    const std::string list = ThemeDataManager::folder() + "mtm.jpg";
    std::filesystem::remove(list);
    std::filesystem::create_directories(list + "/obstacle");
    forgetEvents();
    tapText("Done");
    // The failure leads back to the editor and not to the name, since the pictures are gone and
    // "Next" has to write them again.
    waitFor<EditorPhoto>();
    EXPECT_THAT(messages(), ElementsAre("read theme data error"));
    EXPECT_FALSE(files().exists(bigPicture(10000)) || files().exists(thumbnail(10000)));
    EXPECT_TRUE(ThemeDataManager::getInstance().themes().empty());

    std::filesystem::remove_all(list);
    next();
    tapText("Done");
    awaitPreview();
    EXPECT_EQ(centredTheme(), 10000);
    EXPECT_TRUE(files().exists(bigPicture(10000)) && files().exists(thumbnail(10000)));
}

TEST_F(EditorPhotoTest, AnUnreadableListNeverCostsAThemeItsPicture) {
    // With the list unreadable, nothing tells that 10000 is taken. "Next" must therefore stop
    // before it writes over this picture.
    ASSERT_TRUE(files().write(bigPicture(10000), "an older theme"));
    std::filesystem::create_directories(ThemeDataManager::folder() + "mtm.jpg/obstacle");
    openEditor();
    tapText("Next");
    stepSeconds(0.5);
    EXPECT_TRUE(find<EditorPhoto>());
    EXPECT_EQ(files().read(bigPicture(10000)), "an older theme");
}

} // namespace
} // namespace nivaro
