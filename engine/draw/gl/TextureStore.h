#pragma once

#include "engine/draw/DrawList.h"
#include "engine/draw/gl/FlatCore.h"
#include "engine/draw/gl/Outline.h"

#include <GLES2/gl2.h>

#include <array>
#include <map>

namespace nivaro {

class Image;

/// Where a texture's pixels are in GL.
struct TexturePlacement {
    /// 0 for a picture that turned out to be damaged.
    GLuint texture = 0;
    /// In fractions of that GL texture.
    Rect area{0, 0, 1, 1};
    bool opaque = false;
    /// In pixels.
    Size size;
    /// Where it is not clear, when that leaves out enough.
    std::shared_ptr<const Outline> outline;
    /// When it is one, shading its corners draws it.
    std::optional<Ramp> ramp;
    /// Where it is of one colour.
    std::shared_ptr<const FlatRuns> flat;
};

/// Holds in GL the pixels of the textures that are being drawn. Small pictures, glyphs and a patch of white share one
/// atlas, so that they can be drawn together. A grey picture of its own is held as grey and alpha, in half the memory.
/// Whatever is dropped to make room is decoded again when next needed.
class TextureStore {
public:
    TextureStore() = default;
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;
    ~TextureStore();

    /// Uploads what the shapes need, and answers where each one's picture is; for a plain shape, the white patch.
    /// The answers hold until the next call.
    void place(std::span<const DrawList::Shape> shapes, std::vector<TexturePlacement>& placements);
    /// Whether the picture has no see-through pixel. One that is not in GL yet is uploaded now, for a shape that is
    /// to be drawn in the coming frame.
    bool isOpaque(const DrawList::Shape& shape);
    /// Uploads a picture that is to be drawn whole at about its size, unless it is there already.
    void prepare(const TexturePtr& texture);

    /// Where a plain shape is drawn from.
    const TexturePlacement& whitePatch() {
        needAtlas();
        return white;
    }

    /// For when a scene has gone, whose pictures caches may still hold: drops the textures of their own, but kept
    /// ones, that nothing has drawn since the last call but one: not the present frame, nor the scene that has gone,
    /// nor the one before it. What a game shows again after its result so stays. Answers whether it dropped any.
    bool dropUndrawn();

    int count() const;
    std::size_t bytes() const;

private:
    struct Key {
        const Texture* texture;
        /// A picture that is drawn small is kept small: it takes less room and does not shimmer.
        int shrink;
        /// A custom shader or a model expects the picture to fill its texture.
        bool alone;

        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        std::weak_ptr<Texture> source;
        TexturePlacement placement;
        /// In GL; none for a damaged picture.
        std::size_t bytes = 0;
        std::int64_t lastUse = 0;
        /// Never dropped for room, nor counted against it.
        bool kept = false;
    };
    struct Shelf {
        int top;
        int height;
        int filled;
    };

    static Key keyOf(const DrawList::Shape& shape);
    bool isInAtlas(const Entry& entry) const { return atlas != 0 && entry.placement.texture == atlas; }
    Entry upload(const Key& key, const TexturePtr& source, bool makesRoom = true);
    static bool suitsAtlas(const Key& key, Size pixels);
    /// Nothing for a picture that comes only whole.
    std::optional<Entry> uploadInBands(const TexturePtr& source);
    std::optional<TexturePlacement> addToAtlas(const Image& image);
    void needAtlas();
    void addWhitePatch();
    void emptyAtlas();
    bool isAtlasMostlyIdle() const;
    void dropExpired();
    void dropOverBudget(std::size_t bytesToCome);
    std::map<Key, Entry>::iterator drop(std::map<Key, Entry>::iterator entry);

    GLuint atlas = 0;
    std::vector<Shelf> shelves;
    TexturePlacement white;
    std::map<Key, Entry> entries;
    /// Of the textures of their own that may be dropped for room.
    std::size_t ownBytes = 0;
    std::size_t keptBytes = 0;
    std::int64_t frame = 0;
    /// The frames of the last two calls of `dropUndrawn`, the latest last.
    std::array<std::int64_t, 2> lastDrops{};
    bool emptiedThisFrame = false;
};

} // namespace nivaro
