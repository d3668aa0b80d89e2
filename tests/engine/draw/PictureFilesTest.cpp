/*
 * Tests how pictures get from file bytes to pixels on screen: encoding and decoding PNG and JPEG,
 * whole or in bands, then the texture, frame and kept-copy caches, and last the drawing of grey
 * and opaque textures. Pictures are written through the fixture's files, loaded by path or decoded
 * from bytes, and checked either as an `Image` or by pixels of the fixture's drawn scene. A JPEG
 * is held to its source colours only roughly, as the format loses detail. Failed loads gather in
 * `missing`, which is cleared where one test counts reports in stages. Scene y grows upward, while
 * `Image` rows run downward.
 */
#include "engine/draw/ColorLayer.h"
#include "engine/draw/ColorMath.h"
#include "engine/draw/FrameCache.h"
#include "engine/draw/KeptPicture.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "tests/support/Canvas.h"

#include <png.h>

#include <filesystem>

namespace nivaro {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using PictureFiles = Canvas;

TEST_F(PictureFiles, SavedPicturesComeBackAndSavingReportsFailure) {
    Image image = quarters(32, 16);
    // An `Image` holds premultiplied colour, so no channel may exceed the alpha of 128. PNG stores
    // straight alpha: 100 and 50 become about 199 and 100 in the file, and must round back to
    // exactly 100 and 50.
    image.at(0, 0) = {100, 50, 0, 128};
    EXPECT_EQ(Image::load(writePicture("a.png", image)), image);

    const Image jpeg = Image::load(writePicture("deep/a.jpg", quarters(64, 32)));
    ASSERT_EQ(jpeg.size(), Size(64, 32));
    // Column 50 of 64 and row 5 of 32 lie well inside the upper right quarter, away from the
    // borders where JPEG smears colours.
    EXPECT_THAT(jpeg.at(50, 5), IsAbout(green));

    // A plain file already has the name that would have to be a folder here, so nothing can be
    // written below it.
    EXPECT_FALSE(image.save("a.png/under-a-file.jpg"));
    EXPECT_FALSE(Image().save("empty.jpg"));
}

// Runs through the eight EXIF orientations. The stored pixels stay the same, red and green above
// blue and white, and the corners tell how they were turned or mirrored: 3 is half a turn, so
// white comes to the top left. Orientations 5 to 8 also swap width and height.
TEST_F(PictureFiles, PhotosComeOutUpright) {
    const std::string plain = *files().read(writePicture("photo.jpg", quarters(64, 32)));
    const struct {
        char orientation;
        Size size;
        Color topLeft, topRight;
    } cases[] = {{1, {64, 32}, red, green},   {2, {64, 32}, green, red},  {3, {64, 32}, white, blue},
                 {4, {64, 32}, blue, white},  {5, {32, 64}, red, blue},   {6, {32, 64}, blue, red},
                 {7, {32, 64}, white, green}, {8, {32, 64}, green, white}};
    for (const auto& [orientation, size, topLeft, topRight] : cases) {
        // The plus turns the char into an int, so that the trace prints a number instead of a
        // control character.
        SCOPED_TRACE(+orientation);
        // The segment's length field, 0x22, counts its own two bytes and the rest, 34 in all, so
        // any change to the text must keep the two in step. The six closing zeros are part of that
        // count. The `s` suffix keeps the zero bytes inside the literals.
        const std::string exif = "\xff\xe1\0\x22"s + "Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0"s +
                                 orientation + std::string(6, '\0');
        // A JPEG opens with a two-byte start marker, which must stay first; the EXIF segment goes
        // directly behind it.
        const std::string photo = plain.substr(0, 2) + exif + plain.substr(2);
        // Measuring has to agree with decoding, so it too must give the size after turning.
        EXPECT_EQ(Image::measure(photo), size);
        const Image image = Image::decode(photo);
        ASSERT_EQ(image.size(), size);
        EXPECT_THAT(image.at(2, 2), IsAbout(topLeft));
        EXPECT_THAT(image.at(image.width() - 3, 2), IsAbout(topRight));
    }
}

TEST_F(PictureFiles, APhotoMadeForPrintKeepsItsColours) {
    // One pixel of no cyan, half magenta, full yellow and a quarter black.
    const std::string photo =
        "\xff\xd8\xff\xee\x00\x0e\x41\x64\x6f\x62\x65\x00\x64\x00\x00\x00\x00\x00\xff\xdb\x00\x43\x00"s +
        std::string(64, '\1') +
        "\xff\xc0\x00\x14\x08\x00\x01\x00\x01\x04\x43\x11\x00\x4d\x11\x00\x59\x11\x00\x4b\x11\x00\xff\xc4\x00\x17"s
        "\x00\x00\x03\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x04\x09\x0a\x0b\xff\xc4\x00\x14\x10"s
        "\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\xda\x00\x0e\x04\x43\x00\x4d\x00"s
        "\x59\x00\x4b\x00\x00\x3f\x00\xbf\x80\xec\xff\x00\xcf\xe1\xff\xd9"s;
    const Image image = Image::decode(photo);
    ASSERT_FALSE(image.empty());
    // A quarter of black leaves three quarters of the light: 255 * 3/4 is 191 for red. Half
    // magenta halves that to 95 for green, and full yellow leaves no blue.
    EXPECT_THAT(image.at(0, 0), IsAbout(Color{191, 95, 0}));
    EXPECT_TRUE(image.isOpaque());
}

TEST_F(PictureFiles, AWidePhotoKeepsItsSizeInPointsButNotItsPixels) {
    const std::string path = writePicture("wide.png", quarters(5000, 30));
    // The file is 5000 pixels wide, so loading has to shrink it to `maxSide`; the sprite below
    // must still report the file's own size.
    EXPECT_LE(Image::load(path).width(), Image::maxSide);
    EXPECT_EQ(scene().add<Sprite>({.at = {100, 100}}, path).size(), Size(5000, 30));
    // The sprite is centred on (100, 100) and reaches far past both sides of the view. This point
    // is left of and above the centre, hence red; the next is right of and below it, hence white.
    EXPECT_EQ(pixel(50, 108), red);
    EXPECT_EQ(pixel(150, 92), white);
}

TEST_F(PictureFiles, AJpegIsDecodedNoLargerThanWhatItMustFill) {
    const std::string photo = *files().read(writePicture("photo.jpg", quarters(1600, 1200)));
    const struct {
        // The decoded size is the smallest of the full, half, quarter and eighth sizes that still
        // covers `fitting` both ways. For 500 x 200 a quarter would be just 400 wide, so half is
        // taken: 800 x 600. A width of 1600 forces full size however small the height, and 1 x 1
        // stops at an eighth.
        Size fitting, decoded;
    } cases[] = {{{}, {1600, 1200}},
                 {{1600, 1}, {1600, 1200}},
                 {{500, 200}, {800, 600}},
                 {{300, 200}, {400, 300}},
                 {{1, 1}, {200, 150}}};
    for (const auto& [fitting, decoded] : cases) {
        const Image image = Image::decode(photo, fitting);
        ASSERT_EQ(image.size(), decoded) << fitting.width;
        EXPECT_THAT(image.at(image.width() - 3, 2), IsAbout(green));
        EXPECT_THAT(image.at(2, image.height() - 3), IsAbout(blue));
    }
}

/// A PNG written from samples in the given layout, of indices into `colormap` where it has one.
std::string pngOf(png_uint_32 format, int width, int height, const void* samples, const void* colormap = nullptr,
                  int colors = 0) {
    // Members not named here start as zero, as libpng asks of a fresh `png_image`.
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = format,
                  .colormap_entries = static_cast<png_uint_32>(colors)};
    png_alloc_size_t size = 0;
    // With no memory to write to, libpng only works out the size, which the second call then takes
    // as the room it has. The zero after `size` keeps 16-bit samples at 16 bits, which the
    // linear-light tests depend on; the zero after `samples` means tightly packed rows.
    EXPECT_TRUE(png_image_write_to_memory(&png, nullptr, &size, 0, samples, 0, colormap));
    std::string bytes(size, '\0');
    EXPECT_TRUE(png_image_write_to_memory(&png, bytes.data(), &size, 0, samples, 0, colormap));
    return bytes;
}

// The samples must have the type that the format calls for: bytes for the 8-bit layouts,
// `std::uint16_t` for the linear ones.
std::string onePixelPng(png_uint_32 format, const void* samples) {
    return pngOf(format, 1, 1, samples);
}

TEST_F(PictureFiles, PngsKeepTheValuesTheyStoreWhateverTheirLayout) {
    const std::uint8_t greyWithAlpha[] = {200, 128};
    // Marked as linear light, which a decoder could brighten on the way to 8 bits.
    const std::uint16_t deepGrey = 0x8080;
    const struct {
        std::string bytes;
        Color wanted;
    } cases[] = {{onePixelPng(PNG_FORMAT_GA, greyWithAlpha), premultiplied({200, 200, 200, 128})},
                 {onePixelPng(PNG_FORMAT_LINEAR_Y, &deepGrey), {128, 128, 128}}};
    for (const auto& [bytes, wanted] : cases) {
        const Image image = Image::decode(bytes);
        ASSERT_EQ(image.size(), Size(1, 1));
        EXPECT_EQ(image.at(0, 0), wanted);
    }
}

/// What `Image::decodeInBands` gives of a picture of `size`: how it went, where each band began, and the bands put
/// together.
struct Banded {
    Image::Bands bands;
    // Kept in the order of arrival, so that a gap, a repeat or a swap of bands shows.
    std::vector<int> tops;
    Image image;
};

Banded decodeBanded(const std::string& bytes, int rows, Size size) {
    // The image is made before any band arrives, so `size` must be the picture's true size: the
    // copies below rely on it for the row length and for room.
    Banded banded{.image = Image(static_cast<int>(size.width), static_cast<int>(size.height))};
    banded.bands = Image::decodeInBands(bytes, rows, [&](Size whole, int top, int count, const Color* pixels) {
        EXPECT_EQ(whole, size);
        banded.tops.push_back(top);
        // The pixels of a band lie row after row without padding, so one copy takes all `count`
        // rows.
        std::copy_n(pixels, count * banded.image.width(), &banded.image.at(0, top));
    });
    return banded;
}

TEST_F(PictureFiles, APngComesInBandsOfThePixelsThatItGivesWhole) {
    // 17 rows in fours leave a last band of a single row, starting at 16.
    constexpr int width = 5, height = 17, rows = 4;
    // Sized for RGBA, the largest layout at four bytes a pixel; the narrower layouts read just the
    // front part of the same samples.
    std::vector<std::uint8_t> samples(width * height * 4), indices(width * height);
    // 37 shares no factor with 256, so the samples pass through all 256 byte values before they
    // repeat.
    for (std::size_t at = 0; at < samples.size(); ++at)
        samples[at] = static_cast<std::uint8_t>(at * 37 % 256);
    for (std::size_t at = 0; at < indices.size(); ++at)
        indices[at] = static_cast<std::uint8_t>(at % 3);
    // Three colours for the indices 0 to 2, with alphas of 255, 128 and 0, so the palette's
    // transparency is tested too.
    const std::uint8_t palette[] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0};
    const std::string layouts[] = {
        pngOf(PNG_FORMAT_RGBA, width, height, samples.data()), pngOf(PNG_FORMAT_RGB, width, height, samples.data()),
        pngOf(PNG_FORMAT_GA, width, height, samples.data()), pngOf(PNG_FORMAT_GRAY, width, height, samples.data()),
        pngOf(PNG_FORMAT_RGBA_COLORMAP, width, height, indices.data(), palette, 3)};
    for (const std::string& bytes : layouts) {
        const Image whole = Image::decode(bytes);
        ASSERT_EQ(whole.size(), Size(width, height));
        const Banded banded = decodeBanded(bytes, rows, whole.size());
        EXPECT_EQ(banded.bands, Image::Bands::given);
        EXPECT_THAT(banded.tops, ElementsAre(0, 4, 8, 12, 16));
        EXPECT_EQ(banded.image, whole);
    }

    // A PNG whose light `decode` converts comes only whole.
    const std::uint16_t deepGrey = 0x8080;
    // Being unsuited has to be found out before the first band is handed over, so a single call is
    // a failure.
    const auto never = [](Size, int, int, const Color*) { ADD_FAILURE(); };
    EXPECT_EQ(Image::decodeInBands(onePixelPng(PNG_FORMAT_LINEAR_Y, &deepGrey), rows, never), Image::Bands::unsuited);

    std::string damaged = layouts[0];
    // Four letters of the chunk's name and the two bytes of the zlib header are skipped, so the
    // change hits the start of the compressed data itself.
    damaged[damaged.find("IDAT") + 6] ^= 0x55;
    EXPECT_TRUE(Image::decode(damaged).empty());
    // This taker accepts whatever comes, as bands may be handed over before the damage is met; a
    // caller must therefore look at the result before trusting the bands it has.
    EXPECT_EQ(Image::decodeInBands(damaged, rows, [](Size, int, int, const Color*) {}), Image::Bands::damaged);
}

TEST_F(PictureFiles, AJpegComesInBandsOfThePixelsThatItGivesWhole) {
    // Soft and busy, with colour stored at half the rows and columns, an odd number of both, and bands that end
    // within a block of the stored colour.
    constexpr int width = 75, height = 37, rows = 6;
    Image picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.at(x, y) = {x * 255 / width, y * 255 / height, (x * y * 7) % 256};
    const std::string bytes = *files().read(writePicture("photo.jpg", picture));
    const Image whole = Image::decode(bytes);
    ASSERT_EQ(whole.size(), Size(width, height));
    const Banded banded = decodeBanded(bytes, rows, whole.size());
    EXPECT_EQ(banded.bands, Image::Bands::given);
    EXPECT_THAT(banded.tops, ElementsAre(0, 6, 12, 18, 24, 30, 36));
    // Exact although the format is lossy: both ways decode the same data, so the colour spread
    // between rows must also come out alike across the edge of a band.
    EXPECT_EQ(banded.image, whole);

    // Any file that is cut short is refused whole; one whose data breaks partway is damaged.
    std::string damaged = bytes;
    // 0xff announces a marker in JPEG data, so a run of eight breaks the picture in the middle
    // while the file keeps its length and its end.
    for (std::size_t at = damaged.size() / 2; at < damaged.size() / 2 + 8; ++at)
        damaged[at] = '\xff';
    EXPECT_TRUE(Image::decode(damaged).empty());
    EXPECT_EQ(Image::decodeInBands(damaged, rows, [](Size, int, int, const Color*) {}), Image::Bands::damaged);
}

TEST_F(PictureFiles, PicturesBeyondTheBudgetOrCutShortAreRefused) {
    const std::string photo = *files().read(writePicture("photo.jpg", quarters(256, 256)));
    // The frame header has the height five bytes in, after the marker, the length and the sample
    // depth, and then the width. The four replaced bytes are therefore 0x2328, or 9000 rows, and
    // 0x1f40, or 8000 columns.
    const std::size_t frame = photo.find("\xff\xc0");
    // 8000 x 9000, which the rest of the file cannot hold.
    const std::string claim = std::string(photo).replace(frame + 5, 4, "\x23\x28\x1f\x40");
    // 16,004,000 pixels, one row more than 4000 x 4000. This file is whole, so its size alone has
    // to get it refused.
    const std::string poster = *files().read(writePicture("poster.png", Image(4000, 4001, red)));
    for (const std::string& bytes : {photo.substr(0, photo.size() * 3 / 5), claim, poster}) {
        // Asking for a small result must not get a picture past the limits.
        EXPECT_TRUE(Image::decode(bytes, {640, 932}).empty());
        EXPECT_TRUE(Image::decode(bytes).empty());
    }
    // Measuring goes by the header, so it still gives the claimed size of a file that decoding
    // refuses.
    EXPECT_EQ(Image::measure(claim), Size(8000, 9000));
}

TEST_F(PictureFiles, DamagedAndAbsurdPicturesAreReportedAndDrawNothing) {
    const std::string good = *files().read(writePicture("good.png", quarters()));
    // A PNG's width and height start at byte 16, after the signature and the first chunk's length
    // and name. Both become 0x7000, or 28672.
    const std::string absurd = std::string(good).replace(16, 8, "\0\0\x70\0\0\0\x70\0"s);
    for (const std::string& bytes : {""s, "not a picture"s, "\xff\xd8\xff\xe1\xff\xff"s, absurd, good.substr(0, 50)}) {
        missing.clear();
        // The length serves as the file name, so the samples must differ in length; two of equal
        // length would share a path and could meet in the cache.
        const std::string path = writeFile(std::to_string(bytes.size()) + ".png", bytes);
        scene().add<Sprite>({.at = {100, 100}}, path);
        EXPECT_EQ(pixel(90, 110), black);
        // One report for each file, under the path that was asked for.
        EXPECT_THAT(missing, ElementsAre(path));
    }
}

TEST_F(PictureFiles, ASpriteOutlivesItsCacheEntryAndItsFile) {
    const std::string path = writePicture("a.png", quarters());
    const std::string idle = writePicture("b.png", quarters());
    const auto& sprite = scene().add<Sprite>({.at = {100, 100}}, path);
    // The returned texture is dropped at once, so only the cache holds it and `removeUnused` may
    // let it go. The other one is held by the sprite's frame and has to stay.
    textureCache().load(idle);
    textureCache().removeUnused();
    EXPECT_EQ(textureCache().find(path), sprite.frame().texture);
    EXPECT_FALSE(textureCache().find(idle));

    files().remove(path);
    textureCache().remove(path);
    // Removing a name that was never loaded must do nothing.
    textureCache().remove("never-loaded.png");
    EXPECT_EQ(textureCache().count(), 0);
    EXPECT_EQ(pixel(90, 110), red);
}

TEST_F(PictureFiles, APictureDecodedAheadGivesThosePixelsOnceAndIsDecodedAnewAfter) {
    const auto never = [](Size, int, int, const Color*) { ADD_FAILURE(); };
    // Decoded apart from the cache, as the measure for everything that follows.
    const Image whole = Image::load("icon.png");
    ASSERT_FALSE(whole.empty());
    const TexturePtr ahead = textureCache().decodeAhead("icon.png");
    ASSERT_TRUE(ahead);
    // Loading must hand out the very texture decoded ahead, not a second one.
    EXPECT_EQ(textureCache().load("icon.png"), ahead);
    EXPECT_EQ(ahead->size(), whole.size());
    // Held whole, they cannot come in bands.
    EXPECT_EQ(ahead->pixelsInBands(16, never), Image::Bands::unsuited);
    // This first call uses up the pixels held from decoding ahead. The order matters: before it
    // bands are unsuited, and after it the texture decodes its file again and can give bands.
    EXPECT_EQ(ahead->pixels(), whole);

    Image banded(whole.width(), whole.height());
    EXPECT_EQ(ahead->pixelsInBands(16,
                                   [&](Size, int top, int rows, const Color* pixels) {
                                       std::copy_n(pixels, rows * whole.width(), &banded.at(0, top));
                                   }),
              Image::Bands::given);
    EXPECT_EQ(banded, whole);
    EXPECT_EQ(ahead->pixels(), whole);

    // Outside the package it is only loaded; a file that is no picture is reported as ever.
    EXPECT_EQ(textureCache().decodeAhead(writePicture("a.png", quarters()))->pixels(), quarters());
    // A failed decode ahead gives no texture, and the path is reported once.
    EXPECT_FALSE(textureCache().decodeAhead("no-such-picture.png"));
    EXPECT_THAT(missing, ElementsAre("no-such-picture.png"));
}

TEST_F(PictureFiles, AKeptPictureIsReadBackOnlyWhileItsFileIsTheOneThatMadeIt) {
    const std::string folder = files().writablePath() + "kept";
    const std::string path = writePicture("first.png", quarters(32, 16));
    // Finds the one file in the folder, and so also checks that no stale copies pile up. Iterating
    // over a folder that does not exist throws, so `loadKept` must have made it first.
    const auto keptCopy = [&] {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            found.push_back(entry.path());
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? std::string() : found[0];
    };
    EXPECT_EQ(loadKept(path, folder), quarters(32, 16));
    const std::string copy = keptCopy();

    // The copy's pixels are what comes back, so a mark made in them shows.
    std::string bytes = *files().read(copy);
    // The copy ends with its pixels, so its last byte is the alpha of the bottom right one, at
    // (31, 15).
    bytes[bytes.size() - 1] = 7;
    ASSERT_TRUE(files().write(copy, bytes));
    Image marked = quarters(32, 16);
    marked.at(31, 15).a = 7;
    EXPECT_EQ(loadKept(path, folder), marked);

    // A copy cut short, or one of a picture since replaced, is made again from the file.
    ASSERT_TRUE(files().write(copy, bytes.substr(0, bytes.size() - 4)));
    EXPECT_EQ(loadKept(path, folder), quarters(32, 16));
    EXPECT_EQ(files().read(copy)->size(), bytes.size());
    // 16 x 32 has as many pixels as 32 x 16, so the length of the pixel data cannot give the old
    // copy away.
    writePicture("first.png", quarters(16, 32));
    EXPECT_EQ(loadKept(path, folder), quarters(16, 32));
    // The first call makes the copy again, and this one can read it back.
    EXPECT_EQ(loadKept(path, folder), quarters(16, 32));
    // The new copy takes the old one's place under the same name.
    EXPECT_EQ(keptCopy(), copy);

    EXPECT_TRUE(loadKept(files().writablePath() + "absent.png", folder).empty());
    EXPECT_EQ(loadKept(path, ""), quarters(16, 32));
}

TEST_F(PictureFiles, AGreyPictureTakesHalfTheMemoryInGLAndLooksAsItsColourTwin) {
    // Stored as grey and alpha: a soft, wavy surface over faint strata, too large for the atlas.
    constexpr int width = 640, height = 300;
    std::vector<std::uint8_t> land(2 * width * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows below the surface, negative above it. The surface swings 40 rows either way
            // around row 80.
            const float below = static_cast<float>(y) - (80 + 40 * std::sin(static_cast<float>(x) / 50));
            const auto at = 2 * static_cast<std::size_t>(y * width + x);
            // The top 12 of every 60 rows under the surface are slightly darker.
            land[at] = std::fmod(below, 60.0f) < 12 ? 230 : 255;
            // The alpha climbs from 0 one row above the surface, through 128 on it, to 255 one row
            // below, which makes the soft edge.
            land[at + 1] = static_cast<std::uint8_t>(std::clamp(below * 128 + 128, 0.0f, 255.0f));
        }
    const std::string bytes = pngOf(PNG_FORMAT_GA, width, height, land.data());
    EXPECT_TRUE(textureCache().load(writeFile("land.png", bytes))->isGrey());
    // In bands, as a picture of the package comes.
    const Image pixels = Image::decode(bytes);
    // Each function captures its own copy of the bytes, so the texture can decode again for as
    // long as it lives.
    const auto grey = std::make_shared<Texture>(
        "land.png", pixels.size(), [bytes] { return Image::decode(bytes); },
        [bytes](int rows, const Image::BandTaker& take) { return Image::decodeInBands(bytes, rows, take); });
    // A texture built by hand is not examined for colour, so it has to be marked. Its twin below
    // has the same pixels and stays unmarked.
    grey->markGrey();
    const TexturePtr colour = Texture::fromImage(pixels);
    EXPECT_FALSE(colour->isGrey());
    // The same, given whole, where the other comes in bands.
    const TexturePtr greyWhole = Texture::fromImage(pixels);
    greyWhole->markGrey();

    scene().add<ColorLayer>({}, Color{40, 30, 60});
    // The atlas too, which the picture's plain parts draw from.
    scene().add<Sprite>({}, SpriteFrame(Texture::fromImage(Image(2, 2, colors::white))));
    // Brings the background and the atlas into GL first, so that the count below rises by the
    // picture alone.
    ASSERT_TRUE(renderer().drawOffscreen());
    const std::size_t before = renderer().stats().textureBytes;
    const std::size_t texels = static_cast<std::size_t>(pixels.width()) * pixels.height();
    auto& sprite = scene().add<Sprite>({.anchor = {0, 0}, .color = Color{110, 55, 225}}, SpriteFrame(grey));
    ASSERT_TRUE(renderer().drawOffscreen());
    const std::size_t withGrey = renderer().stats().textureBytes;
    // Two bytes a texel: 640 x 300 makes 192,000 texels and 384,000 bytes.
    EXPECT_EQ(withGrey - before, 2 * texels);
    sprite.setFrame(SpriteFrame(colour));
    ASSERT_TRUE(renderer().drawOffscreen());
    // The grey texture is still in GL, so the four bytes a texel of its twin come on top of it.
    EXPECT_EQ(renderer().stats().textureBytes - withGrey, 4 * texels);

    // Drawn small, a picture is shrunk on its way into GL.
    for (const auto& [at, scale] : {std::pair{Vec2{-20.3f, -150.7f}, 0.8f}, {Vec2{10.5f, 30.2f}, 0.3f}}) {
        SCOPED_TRACE(scale);
        sprite.setPosition(at);
        sprite.setScale(scale);
        sprite.setFrame(SpriteFrame(colour));
        const Image expected = renderer().screenshot();
        for (const TexturePtr& shown : {grey, greyWhole}) {
            sprite.setFrame(SpriteFrame(shown));
            EXPECT_TRUE(renderer().screenshot() == expected);
        }
    }

    // Any grey PNG is marked so, and none of colour.
    const std::uint8_t samples[] = {200, 128, 9, 255};
    EXPECT_TRUE(textureCache().load(writeFile("ga.png", pngOf(PNG_FORMAT_GA, 2, 1, samples)))->isGrey());
    EXPECT_TRUE(textureCache().load(writeFile("g.png", pngOf(PNG_FORMAT_GRAY, 2, 1, samples)))->isGrey());
    EXPECT_FALSE(textureCache().load(writeFile("rgba.png", pngOf(PNG_FORMAT_RGBA, 1, 1, samples)))->isGrey());
}

TEST_F(PictureFiles, APictureWhoseFileHasNoSeeThroughPixelIsKnownOpaqueAndDrawsAsBefore) {
    // Too large for the atlas, so that it goes into GL in bands; a soft pattern with no clear pixel.
    constexpr int width = 640, height = 300;
    std::vector<std::uint8_t> samples(4 * width * height);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::uint8_t>(i % 4 == 3 ? 255 : (i * 7 / 5) % 251);
    // The chunk built next goes in at byte 33, after the 8-byte signature and the 25-byte header
    // chunk. Its length of 18 is given outright because it holds zero bytes: four for the length,
    // four for the name, six of data, and four dashes where the checksum belongs.
    const std::string colour = pngOf(PNG_FORMAT_RGB, width, height, samples.data());
    // A see-through colour, named before the pixels, makes a colour PNG see-through.
    const std::string seeThroughColour =
        colour.substr(0, 33) + std::string("\0\0\0\6tRNS\0\1\0\2\0\3----", 18) + colour.substr(33);
    const std::string photo = *files().read(writePicture("photo.jpg", quarters(64, 32)));
    const struct {
        const char* file;
        std::string bytes;
        bool opaque;
    } cases[] = {
        {"rgb.png", colour, true},
        {"grey.png", pngOf(PNG_FORMAT_GRAY, width, height, samples.data()), true},
        {"rgba.png", pngOf(PNG_FORMAT_RGBA, width, height, samples.data()), false},
        {"ga.png", pngOf(PNG_FORMAT_GA, width, height, samples.data()), false},
        {"trns.png", seeThroughColour, false},
        {"photo2.jpg", photo, true},
    };
    for (const auto& [file, bytes, opaque] : cases)
        EXPECT_EQ(textureCache().load(writeFile(file, bytes))->isKnownOpaque(), opaque) << file;
    const TexturePtr known = textureCache().load(writeFile("rgb.png", colour));

    scene().add<ColorLayer>({}, Color{40, 30, 60});
    // Placed between pixels and slightly turned, so that the edges have to blend with the layer
    // behind even though the picture itself is opaque.
    auto& sprite = scene().add<Sprite>({.at = {110.3f, 150.6f}, .rotation = 7},
                                       SpriteFrame(Texture::fromImage(Image::decode(colour))));
    const Image expected = renderer().screenshot();
    sprite.setFrame(SpriteFrame(known));
    EXPECT_TRUE(renderer().screenshot() == expected);
}

TEST_F(PictureFiles, SheetFramesAnimateAndSurviveTheirSheet) {
    writePicture("sheet.png", quarters());
    // Rectangles are x, y, width and height from the picture's top left: `f1.png` is the green
    // quarter, `f3.png` the upper half of the blue one.
    const std::string sheet = writeFile(
        "sheet.plist", R"({"texture": "sheet.png", "frames": {"f1.png": [20, 0, 20, 20], "f3.png": [0, 20, 20, 10]}})");
    ASSERT_TRUE(frameCache().addSheet(sheet));
    auto& sprite = scene().add<Sprite>({.at = {100, 100}}, "f3.png");
    // There is no `f2.png`, and the animation passes over the gap.
    sprite.run(act::animate(frameCache().numbered("f", 1, 3), 0.05f));
    frameCache().removeSheet(sheet);
    // With the sheet gone, the sprite and its running animation alone keep the frames and their
    // texture alive.
    textureCache().removeUnused();
    EXPECT_FALSE(frameCache().find("f1.png"));

    step(3);
    EXPECT_EQ(sprite.shownPicture(), "f1.png");
    EXPECT_EQ(pixel(100, 100), green);
    step();
    EXPECT_EQ(sprite.size(), Size(20, 10));
    // Well past the end of the animation, whose last frame stays on.
    step(10);
    EXPECT_EQ(pixel(100, 100), blue);

    EXPECT_FALSE(frameCache().addSheet(writeFile("bad.plist", R"({"texture": "sheet.png", "frames": {"a": [1]}})")));
    // The only report of the whole test, so neither the gap at `f2.png` nor the search for a
    // removed frame counts as missing.
    EXPECT_EQ(missing.size(), 1u);
}

TEST_F(PictureFiles, ALooseSheetsFramesArePicturesOfTheirOwnBesideIt) {
    writePicture("loose/red.png", Image(30, 10, red));
    writePicture("loose/blue.png", Image(10, 20, blue));
    const std::string sheet =
        writeFile("loose.plist", R"({"frames": {"r.png": "loose/red.png", "b.png": "loose/blue.png",
                                                                "gone.png": "loose/gone.png"}})");
    // One absent picture does not fail a loose sheet: it is reported, its frame is left out and
    // the others are added.
    ASSERT_TRUE(frameCache().addSheet(sheet));
    EXPECT_THAT(missing, ElementsAre(files().writablePath() + "loose/gone.png"));
    EXPECT_FALSE(frameCache().find("gone.png"));
    const SpriteFrame* r = frameCache().find("r.png");
    ASSERT_TRUE(r);
    EXPECT_NE(r->texture, frameCache().find("b.png")->texture);
    // With no rectangle given, the frame covers its whole picture.
    EXPECT_EQ(r->area, Rect(0, 0, 30, 10));
    const auto& sprite = scene().add<Sprite>({.at = {100, 100}}, "b.png");
    EXPECT_EQ(sprite.size(), Size(10, 20));
    EXPECT_EQ(pixel(100, 108), blue);

    // Rectangles need the sheet's picture.
    missing.clear();
    // One frame with a rectangle but no sheet picture gets the whole sheet refused, though `b`
    // alone would do. A sheet without frames is refused as well, which makes two reports.
    EXPECT_FALSE(
        frameCache().addSheet(writeFile("half.plist", R"({"frames": {"a": [0, 0, 1, 1], "b": "loose/red.png"}})")));
    EXPECT_FALSE(frameCache().addSheet(writeFile("none.plist", R"({"frames": {}})")));
    EXPECT_EQ(missing.size(), 2u);
}

} // namespace
} // namespace nivaro
