#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace nivaro {

/// Pixels in memory, row by row from the top left, with premultiplied alpha.
class Image {
public:
    enum class Format { Png, Jpeg };

    /// Pictures that would be larger than this on a side are shrunk as they are decoded.
    static constexpr int maxSide = 2048;

    Image() = default;
    Image(int width, int height, Color fill = colors::clear);

    /// The upright size of a PNG or JPEG from its header; nothing for anything else, or one too large to decode.
    static std::optional<Size> measure(std::string_view bytes);
    /// Empty when the bytes are damaged. A photo comes out upright. A JPEG is decoded at a half, a quarter or an
    /// eighth of its size where that still leaves at least `fitting` (by default `maxSide` either way), and as small
    /// as the budget of `largestDecodedPicture` asks; a PNG above that budget is refused.
    static Image decode(std::string_view bytes, Size fitting = {});
    /// Empty when the file is absent or damaged.
    static Image load(std::string_view file, Size fitting = {});

    /// `rows` rows of a picture of size `whole`, from row `top` down, as `decode` would give them.
    using BandTaker = std::function<void(Size whole, int top, int rows, const Color* pixels)>;
    enum class Bands { given, unsuited, damaged };
    /// A PNG or JPEG that `decode` would give as it is stored, decoded a band of at most `rows` rows at a time, so that
    /// the whole of it never lies in memory: for a picture that is going somewhere else. `unsuited`, having given
    /// nothing, for any other picture, which `decode` reads whole; `damaged` when the file turns out so, perhaps after
    /// some bands.
    static Bands decodeInBands(std::string_view bytes, int rows, const BandTaker& take);
    static Bands loadInBands(std::string_view file, int rows, const BandTaker& take);

    /// Writes a PNG when the name ends in ".png", else a JPEG. A relative path is taken from the writable folder.
    [[nodiscard]] bool save(std::string_view path) const {
        return save(path, path.ends_with(".png") ? Format::Png : Format::Jpeg);
    }
    [[nodiscard]] bool save(std::string_view path, Format format) const;

    bool empty() const { return pixels.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {width_, height_}; }
    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width_ + x]; }
    const Color& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width_ + x]; }
    bool isOpaque() const;
    /// Smaller by a whole factor, each pixel the mean of those that it replaces.
    Image shrunk(int factor) const;

    bool operator==(const Image&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels;
};

} // namespace nivaro
