/*
 * Puts pictures into GL textures and tells where each one lies: small ones side by side in one
 * shared atlas, the others in textures of their own. `place` starts a frame, marks the entries
 * that its shapes need, uploads what is missing and answers one placement for each shape.
 * `isOpaque` and `prepare` may upload ahead of it. An entry is keyed by the picture's address but
 * does not keep the picture alive, so expired entries have to go before an address is trusted
 * again. Textures of their own are dropped by age against a byte budget; room in the atlas comes
 * back only when it is emptied whole.
 */
#include "engine/draw/gl/TextureStore.h"

#include "engine/draw/Image.h"

#include <algorithm>

namespace nivaro {
namespace {

constexpr int atlasWidth = 2048;
constexpr int atlasHeight = 1024;
constexpr std::size_t atlasPixels = std::size_t{atlasWidth} * atlasHeight;
// 8 MiB at four bytes a pixel, in use in full as soon as the atlas exists.
constexpr std::size_t atlasBytes = atlasPixels * sizeof(Color);
constexpr std::size_t mostPixelsInAtlas = 400 * 400;
constexpr int tallestInAtlas = 600;
/// Textures of their own that the present frame does not draw are dropped beyond this, kept ones aside.
constexpr std::size_t ownByteBudget = 16 << 20;
/// Grey and alpha, as GL holds a grey picture.
constexpr std::size_t greyTexelBytes = 2;
constexpr int strongestShrink = 8;
/// Rows of a large picture decoded at once on its way into GL, which never holds it whole in memory beside its copy
/// there: about half a megabyte for the widest.
constexpr int bandRows = 64;
/// Points. A picture is not shrunk below this on either side.
constexpr float smallestShrunkSide = 8;

// A picture of 512 by 512 takes 1 MiB in colour and half of that in grey.
std::size_t bytesOf(Size pixels, bool grey) {
    return static_cast<std::size_t>(pixels.width * pixels.height) * (grey ? greyTexelBytes : sizeof(Color));
}

/// Rows of a grey picture as GL holds them, grey and alpha: the grey of a neutral premultiplied pixel is any of its
/// three channels.
const std::uint8_t* packedGrey(const Color* pixels, std::size_t count, std::vector<std::uint8_t>& into) {
    into.resize(count * greyTexelBytes);
    for (std::size_t i = 0; i < count; ++i) {
        into[2 * i] = pixels[i].r;
        into[2 * i + 1] = pixels[i].a;
    }
    return into.data();
}

GLuint makeTexture(int width, int height, const void* pixels, GLenum format = GL_RGBA) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // GL's default filter wants mipmaps, and without them the texture would not be complete.
    // OpenGL ES 2.0 also asks for clamping where a side is not a power of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With null pixels this only reserves the storage, to be filled by rows later. The texture
    // stays bound afterwards.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

/// Whole rows of a texture made by `makeTexture`, from pixels of the picture as decoded.
void uploadRows(GLuint texture, int top, int width, int rows, const Color* pixels, bool grey,
                std::vector<std::uint8_t>& scratch) {
    glBindTexture(GL_TEXTURE_2D, texture);
    if (!grey) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        return;
    }
    // A row of grey texels need not take a multiple of four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Three grey texels make a row of 6 bytes; at GL's usual alignment of 4 it would look for the
    // next row at byte 8.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, rows, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                    packedGrey(pixels, static_cast<std::size_t>(width) * rows, scratch));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

GLuint makeTexture(const Image& image, bool grey) {
    const GLuint texture = makeTexture(image.width(), image.height(), grey ? nullptr : &image.at(0, 0),
                                       grey ? GL_LUMINANCE_ALPHA : GL_RGBA);
    if (grey) {
        // Grey pixels go through `uploadRows`, which packs them and sets the alignment, so the
        // texture above was made without content.
        std::vector<std::uint8_t> scratch;
        uploadRows(texture, 0, image.width(), image.height(), &image.at(0, 0), true, scratch);
    }
    return texture;
}

/// With its edge repeated once all round, so that filtering never reaches a neighbour.
Image bordered(const Image& image) {
    Image result(image.width() + 2, image.height() + 2);
    for (int y = 0; y < result.height(); ++y) {
        // Three rows become five, taken from rows 0, 0, 1, 2 and 2. `copy_n` answers the place
        // after the last pixel copied, which is the right-hand border. The image must have at
        // least one pixel.
        const Color* row = &image.at(0, std::clamp(y - 1, 0, image.height() - 1));
        result.at(0, y) = row[0];
        *std::copy_n(row, image.width(), &result.at(1, y)) = row[image.width() - 1];
    }
    return result;
}

} // namespace

TextureStore::~TextureStore() {
    // `drop` deletes the textures that entries own and leaves the atlas alone, so that one goes
    // separately. GL ignores the name 0 if it was never made.
    while (!entries.empty())
        drop(entries.begin());
    glDeleteTextures(1, &atlas);
}

TextureStore::Key TextureStore::keyOf(const DrawList::Shape& shape) {
    const auto [width, height] = shape.texture->size();
    // A huge photo has been shrunk already by decoding.
    const float drawn = shape.magnification * std::max(std::max(width, height) / Image::maxSide, 1.0f);
    // Halves the picture as long as a texel would still cover less than one drawn pixel. Drawn at
    // 0.2, with a shorter side of 100, it goes to 2 and then 4, and stops as 0.2 * 4 is above 0.5.
    // A shorter side of 20 stops at 2, since going on would need 32.
    int shrink = 1;
    while (shrink < strongestShrink && drawn * shrink < 0.5f &&
           std::min(width, height) >= 2 * shrink * smallestShrunkSide)
        shrink *= 2;
    // One picture can have several entries, by shrink and by whether it must stand alone: a shape
    // with a shader or a solid never shares the atlas.
    return {shape.texture.get(), shrink, shape.shader != nullptr || shape.solid};
}

bool TextureStore::isOpaque(const DrawList::Shape& shape) {
    const Key key = keyOf(shape);
    auto found = entries.find(key);
    // Another texture may have come to the address of one that has gone.
    if (found != entries.end() && found->second.source.expired()) {
        drop(found);
        found = entries.end();
    }
    // Before the frame has marked what it draws, making room could drop some of it; `place` makes room afterwards.
    if (found == entries.end())
        found = entries.emplace(key, upload(key, shape.texture, false)).first;
    return found->second.placement.opaque;
}

void TextureStore::prepare(const TexturePtr& texture) {
    // The key of a shape drawn unshrunk, without a shader and not as a solid; a shape with another
    // key does not find this entry.
    const Key key{texture.get(), 1, false};
    auto found = entries.find(key);
    if (found != entries.end() && found->second.source.expired()) {
        drop(found);
        found = entries.end();
    }
    if (found == entries.end())
        entries.emplace(key, upload(key, texture));
}

void TextureStore::place(std::span<const DrawList::Shape> shapes, std::vector<TexturePlacement>& placements) {
    // Everything that the frame draws is marked before the first upload, since making room drops
    // only entries with an older mark. Expired ones go first, or a new picture at an old address
    // would be given the old one's entry.
    ++frame;
    dropExpired();
    for (const DrawList::Shape& shape : shapes)
        if (const auto found = shape.texture ? entries.find(keyOf(shape)) : entries.end(); found != entries.end())
            found->second.lastUse = frame;

    emptiedThisFrame = false;
    placements.clear();
    while (placements.size() < shapes.size()) {
        const DrawList::Shape& shape = shapes[placements.size()];
        if (!shape.texture) {
            needAtlas();
            placements.push_back(white);
            continue;
        }
        const Key key = keyOf(shape);
        // Emptying the atlas makes the placements given so far wrong, so the list is begun again.
        // `upload` empties it at most once a frame, so this happens once at most.
        const bool emptiedBefore = emptiedThisFrame;
        auto found = entries.find(key);
        if (found == entries.end())
            found = entries.emplace(key, upload(key, shape.texture)).first;
        placements.push_back(found->second.placement);
        if (emptiedThisFrame != emptiedBefore)
            placements.clear();
    }
    // Now that the marks are complete, this also makes up for uploads that made no room, as those
    // of `isOpaque`.
    dropOverBudget(0);
}

TextureStore::Entry TextureStore::upload(const Key& key, const TexturePtr& source, bool makesRoom) {
    // Room is made before decoding, which is when the most memory is in use.
    const Size size = source->size() * (1.0f / key.shrink);
    if (makesRoom && !source->isKeptDrawn())
        dropOverBudget(std::min(bytesOf(size, source->isGrey()), ownByteBudget));
    // Only a large, unshrunk picture goes in by bands. No answer means that bands do not suit it,
    // and it is decoded whole below.
    if (key.shrink == 1 && !suitsAtlas(key, size))
        if (auto entry = uploadInBands(source))
            return *entry;
    Image image = source->pixels();
    // The entry is kept without a texture, so that a picture that cannot be decoded is not tried
    // again in every frame.
    if (image.empty())
        return {source};
    if (key.shrink > 1)
        image = image.shrunk(key.shrink);
    std::optional<TexturePlacement> placement;
    if (suitsAtlas(key, image.size())) {
        needAtlas();
        placement = addToAtlas(image);
        // A full atlas is emptied only when little of it is in use; otherwise the picture gets a
        // texture of its own, as does one that still does not fit.
        if (!placement && !emptiedThisFrame && isAtlasMostlyIdle()) {
            emptyAtlas();
            placement = addToAtlas(image);
        }
    }
    // Kept pictures are counted apart, so they neither use up the budget nor get dropped for it.
    // One in the atlas is not kept: it goes when the atlas is emptied.
    const bool kept = !placement && source->isKeptDrawn();
    // The atlas holds four bytes a pixel for grey pictures too.
    const std::size_t bytes = placement ? bytesOf(image.size(), false) : bytesOf(image.size(), source->isGrey());
    if (!placement) {
        placement = TexturePlacement{makeTexture(image, source->isGrey())};
        (kept ? keptBytes : ownBytes) += bytes;
    }
    placement->opaque = image.isOpaque();
    placement->size = image.size();
    RampFinder ramp(image.width(), image.height());
    ramp.addRows(&image.at(0, 0), image.height());
    placement->ramp = ramp.finish();
    FlatRunsMaker flat(image.width(), image.height());
    flat.addRows(&image.at(0, 0), image.height());
    placement->flat = flat.finish();
    if (!placement->opaque) {
        OutlineMaker outline(image.width(), image.height());
        outline.addRows(&image.at(0, 0), image.height());
        placement->outline = outline.finish();
    }
    return {source, *placement, bytes, frame, kept};
}

bool TextureStore::suitsAtlas(const Key& key, Size pixels) {
    // 1000 by 150 suits. 200 by 700 is too tall, 1100 by 100 is wider than half the atlas, and 500
    // by 400 has more than 160000 pixels.
    return !key.alone && static_cast<std::size_t>(pixels.width * pixels.height) <= mostPixelsInAtlas &&
           pixels.height <= tallestInAtlas && 2 * pixels.width <= atlasWidth;
}

std::optional<TextureStore::Entry> TextureStore::uploadInBands(const TexturePtr& source) {
    GLuint texture = 0;
    Size whole;
    bool opaque = true;
    std::optional<OutlineMaker> outline;
    std::optional<RampFinder> ramp;
    const bool grey = source->isGrey();
    std::vector<std::uint8_t> scratch;
    std::optional<FlatRunsMaker> flat;
    // Where the file says that every pixel is opaque, there is no clear part to find.
    const bool knownOpaque = source->isKnownOpaque();
    const Image::Bands bands = source->pixelsInBands(bandRows, [&](Size size, int top, int rows, const Color* pixels) {
        // The first band brings the size as decoded, so the texture and the finders are made here.
        // No texture after the call means that no band came.
        if (texture == 0) {
            whole = size;
            texture = makeTexture(static_cast<int>(size.width), static_cast<int>(size.height), nullptr,
                                  grey ? GL_LUMINANCE_ALPHA : GL_RGBA);
            if (!knownOpaque)
                outline.emplace(static_cast<int>(size.width), static_cast<int>(size.height));
            ramp.emplace(static_cast<int>(size.width), static_cast<int>(size.height));
            flat.emplace(static_cast<int>(size.width), static_cast<int>(size.height));
        }
        ramp->addRows(pixels, rows);
        flat->addRows(pixels, rows);
        uploadRows(texture, top, static_cast<int>(size.width), rows, pixels, grey, scratch);
        if (knownOpaque)
            return;
        outline->addRows(pixels, rows);
        // Once a pixel that is not opaque has been found, later bands are not searched.
        opaque = opaque && std::all_of(pixels, pixels + rows * static_cast<std::size_t>(size.width),
                                       [](Color pixel) { return pixel.a == 255; });
    });
    if (bands == Image::Bands::unsuited)
        return std::nullopt;
    if (bands == Image::Bands::damaged || texture == 0) {
        glDeleteTextures(1, &texture);
        // Remembered without a texture, as in `upload`, so that the damaged picture is not decoded
        // again.
        return Entry{source};
    }
    const std::size_t bytes = bytesOf(whole, grey);
    const bool kept = source->isKeptDrawn();
    (kept ? keptBytes : ownBytes) += bytes;
    // The outline is finished only when a pixel was not opaque, which can be found only where the
    // outline was made.
    return Entry{
        source,
        {texture, {0, 0, 1, 1}, opaque, whole, opaque ? nullptr : outline->finish(), ramp->finish(), flat->finish()},
        bytes,
        frame,
        kept};
}

// Packs pictures on shelves, rows of the atlas that fill from left to right. Needs the atlas to
// exist; answers nothing, and changes nothing, when no room is left.
std::optional<TexturePlacement> TextureStore::addToAtlas(const Image& image) {
    const int width = image.width() + 2, height = image.height() + 2;
    const auto suits = [&](const Shelf& shelf) {
        // A shelf must not be much too tall, or low pictures would waste it: a height of 32 with
        // its border takes shelves from 32 to 56.
        return shelf.height >= height && shelf.height <= height * 3 / 2 + 8 && shelf.filled + width <= atlasWidth;
    };
    auto shelf = std::find_if(shelves.begin(), shelves.end(), suits);
    if (shelf == shelves.end()) {
        // Rounded up to a multiple of eight, 33 becoming 40, so that pictures of nearly the same
        // height can share the shelf.
        const Shelf added{shelves.empty() ? 0 : shelves.back().top + shelves.back().height, (height + 7) / 8 * 8, 0};
        if (added.top + added.height > atlasHeight)
            return std::nullopt;
        shelf = shelves.insert(shelves.end(), added);
    }
    const int left = shelf->filled;
    shelf->filled += width;
    glBindTexture(GL_TEXTURE_2D, atlas);
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, shelf->top, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                    &bordered(image).at(0, 0));
    constexpr Size texel{1.0f / atlasWidth, 1.0f / atlasHeight};
    const Vec2 extent = texel.at({image.width(), image.height()});
    // The area leaves out the border: a picture put at left 100 and top 64 starts at texel (101,
    // 65).
    return TexturePlacement{atlas, {texel.at({left + 1, shelf->top + 1}), {extent.x, extent.y}}};
}

/// Making it takes software GL as long as a frame, and the first frame of all does without it.
void TextureStore::needAtlas() {
    if (atlas != 0)
        return;
    // The atlas comes first, as the patch is written into it. It takes the first shelf and so
    // always fits.
    atlas = makeTexture(atlasWidth, atlasHeight, nullptr);
    addWhitePatch();
}

void TextureStore::addWhitePatch() {
    // The area is a single point without extent, so any place in it reads white, and the white
    // pixels around it keep filtering white.
    white = {atlas, {addToAtlas(Image(2, 2, colors::white))->area.centre(), {}}, true};
}

void TextureStore::emptyAtlas() {
    // These own no texture and are in neither byte count, so erasing them is enough. The old
    // pixels stay until new pictures overwrite them.
    std::erase_if(entries, [this](const auto& entry) { return isInAtlas(entry.second); });
    shelves.clear();
    addWhitePatch();
    emptiedThisFrame = true;
}

/// Starting afresh is no use when the present frame would fill it again.
bool TextureStore::isAtlasMostlyIdle() const {
    std::size_t inUse = 0;
    for (const auto& [key, entry] : entries)
        if (isInAtlas(entry) && entry.lastUse == frame)
            inUse += entry.bytes;
    // Two fifths of the atlas are about 3.2 MiB. Pictures marked for the present frame count, also
    // those not reached yet by `place`.
    return inUse < atlasBytes * 2 / 5;
}

void TextureStore::dropExpired() {
    for (auto entry = entries.begin(); entry != entries.end();)
        entry = entry->second.source.expired() ? drop(entry) : std::next(entry);
}

// Drops the entry drawn longest ago until the bytes to come fit. With last uses 7, 3 and 5 in
// frame 7 it takes 3, then 5, and then gives up even if still over the budget, as the present
// frame needs the rest. Entries of no bytes are passed over, since dropping them frees nothing.
void TextureStore::dropOverBudget(std::size_t bytesToCome) {
    while (ownBytes + bytesToCome > ownByteBudget) {
        auto oldest = entries.end();
        for (auto each = entries.begin(); each != entries.end(); ++each)
            if (!isInAtlas(each->second) && !each->second.kept && each->second.bytes > 0 &&
                each->second.lastUse < (oldest == entries.end() ? frame : oldest->second.lastUse))
                oldest = each;
        if (oldest == entries.end())
            return;
        drop(oldest);
    }
}

bool TextureStore::dropUndrawn() {
    // The frame of the call before last. With calls at frames 100, 160 and 220, the third drops
    // what was last drawn before 100, so a texture gets at least one whole interval between calls
    // before it goes.
    const std::int64_t since = lastDrops.front();
    lastDrops = {lastDrops.back(), frame};
    const std::size_t before = entries.size();
    for (auto entry = entries.begin(); entry != entries.end();)
        entry =
            !isInAtlas(entry->second) && !entry->second.kept && entry->second.bytes > 0 && entry->second.lastUse < since
                ? drop(entry)
                : std::next(entry);
    return entries.size() != before;
}

// Takes off just the bytes that the upload added, from the same of the two sums. Answers the next
// entry, so that loops can go on while dropping. The place of an atlas picture is not free for
// others until the atlas is emptied.
std::map<TextureStore::Key, TextureStore::Entry>::iterator TextureStore::drop(std::map<Key, Entry>::iterator entry) {
    if (!isInAtlas(entry->second)) {
        glDeleteTextures(1, &entry->second.placement.texture);
        (entry->second.kept ? keptBytes : ownBytes) -= entry->second.bytes;
    }
    return entries.erase(entry);
}

int TextureStore::count() const {
    // Entries whose picture could not be decoded have no bytes and no texture, so they do not
    // count. The atlas counts as one.
    const auto isOwn = [this](const auto& entry) { return !isInAtlas(entry.second) && entry.second.bytes > 0; };
    return (atlas != 0) + static_cast<int>(std::count_if(entries.begin(), entries.end(), isOwn));
}

std::size_t TextureStore::bytes() const {
    return (atlas != 0 ? atlasBytes : 0) + ownBytes + keptBytes;
}

} // namespace nivaro
