#pragma once

#include "engine/draw/Texture.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace nivaro {

/// What a sheet file says: a picture, and the named rectangles in it; and named pictures of their own beside the file,
/// each of which is a whole frame.
struct SheetData {
    std::string texture;
    std::vector<std::pair<std::string, Rect>> frames;
    std::vector<std::pair<std::string, std::string>> loose;
};

std::optional<SheetData> parseSheet(std::string_view bytes);
/// The frames of a sheet file, without entering them in the cache. A missing or damaged one is reported.
std::vector<SpriteFrame> loadSheet(std::string_view file);

/// The frames of the loaded sprite sheets, by name. Removing a sheet never harms a node that shows one of its frames.
class FrameCache {
public:
    /// Loading a sheet again does nothing. A missing or damaged one is reported.
    bool addSheet(std::string_view file);
    void removeSheet(std::string_view file);
    bool hasSheet(std::string_view file) const;
    void clear();

    /// Null when no loaded sheet has it.
    const SpriteFrame* find(std::string_view name) const;
    /// Empty, and reported, when no loaded sheet has it.
    SpriteFrame frame(std::string_view name) const;
    /// The frames from prefix + first + ".png" to prefix + last + ".png", without those that are not loaded.
    std::vector<SpriteFrame> numbered(std::string_view prefix, int first, int last) const;

private:
    /// By the sheet's full path.
    std::unordered_map<std::string, std::vector<SpriteFrame>> sheets;
    std::unordered_map<std::string, SpriteFrame> frames;
};

FrameCache& frameCache();

} // namespace nivaro
