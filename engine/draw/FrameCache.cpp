/*
 * Reads sprite sheets and finds their frames by name. `parseSheet` checks the text, `loadSheet`
 * adds the textures, and `FrameCache` files the result twice: whole under the sheet's path in
 * `sheets`, and frame by frame under its name in `frames`. Lookups use only `frames`; the lists in
 * `sheets` let `removeSheet` bring back names that another sheet had taken over.
 */
#include "engine/draw/FrameCache.h"

#include "engine/core/Services.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/io/JsonReader.h"

#include <fmt/core.h>

namespace nivaro {

std::optional<SheetData> parseSheet(std::string_view bytes) {
    SheetData sheet;
    const std::string fault = JsonReader::parse(bytes, [&](const JsonReader& root) {
        root.allowOnly({"texture", "frames"});
        sheet.texture = root["texture"].text();
        for (const JsonReader& frame : root["frames"].members()) {
            // A list is a rectangle in the shared texture, anything else the name of a picture of
            // its own.
            if (!frame.isList()) {
                sheet.loose.emplace_back(frame.key(), frame.text());
                continue;
            }
            const auto box = frame.items();
            // Called only once `require` has found four numbers, so a shorter list is never
            // indexed past its end.
            const auto side = [&](int index) { return box[index].number(0, 0, 65536); };
            if (frame.require(box.size() == 4, "four numbers"))
                sheet.frames.emplace_back(frame.key(), Rect{side(0), side(1), side(2), side(3)});
        }
    });
    // Rectangles need a texture to lie in. Without one, a sheet passes only if it has loose
    // pictures and no rectangles.
    if (!fault.empty() || (sheet.texture.empty() && (!sheet.frames.empty() || sheet.loose.empty())))
        return std::nullopt;
    return sheet;
}

std::vector<SpriteFrame> loadSheet(std::string_view file) {
    const std::string path = files().fullPath(file);
    // Pictures are named relative to the sheet: "a/b/x.json" gives "a/b/". Without a slash, `npos
    // + 1` wraps to 0 and the folder is empty.
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    const auto sheet = parseSheet(files().read(file).value_or(""));
    const TexturePtr texture =
        sheet && !sheet->texture.empty() ? textureCache().load(folder + sheet->texture) : nullptr;
    if (!sheet || (!texture && !sheet->frames.empty())) {
        files().reportMissing(file);
        return {};
    }
    std::vector<SpriteFrame> frames;
    for (const auto& [name, area] : sheet->frames)
        frames.emplace_back(texture, area, name);
    // Only read when it is first drawn; one that is missing is reported and left out.
    for (const auto& [name, picture] : sheet->loose)
        if (TexturePtr whole = textureCache().load(folder + picture))
            frames.emplace_back(std::move(whole), Rect{{}, whole->size()}, name);
    return frames;
}

FrameCache& frameCache() {
    return service<FrameCache>();
}

bool FrameCache::addSheet(std::string_view file) {
    if (hasSheet(file))
        return true;
    std::vector<SpriteFrame> added = loadSheet(file);
    // Nothing has been stored yet, so a later call tries the file again.
    if (added.empty())
        return false;
    // The newest sheet wins a name that several share. This copies the frames, so it must come
    // before `added` is moved away.
    for (const SpriteFrame& frame : added)
        frames.insert_or_assign(frame.name, frame);
    sheets.emplace(files().fullPath(file), std::move(added));
    return true;
}

void FrameCache::removeSheet(std::string_view file) {
    // Taken out of the map but kept alive here: its names are still needed below, and the refill
    // must not find it.
    const auto removed = sheets.extract(files().fullPath(file));
    if (!removed)
        return;
    // A name that a later sheet took over has another texture and stays.
    for (const SpriteFrame& frame : removed.mapped())
        if (const SpriteFrame* present = find(frame.name); present && present->texture == frame.texture)
            frames.erase(frame.name);
    // It may have been hiding another sheet's frames of the same names.
    for (const auto& [path, others] : sheets)
        for (const SpriteFrame& frame : others)
            frames.try_emplace(frame.name, frame);
}

bool FrameCache::hasSheet(std::string_view file) const {
    return sheets.contains(files().fullPath(file));
}

void FrameCache::clear() {
    sheets.clear();
    frames.clear();
}

const SpriteFrame* FrameCache::find(std::string_view name) const {
    // The map is keyed by `std::string`, so the view is copied for the lookup. The pointer
    // returned lasts until its entry is erased, by `removeSheet` or `clear`.
    const auto found = frames.find(std::string(name));
    return found == frames.end() ? nullptr : &found->second;
}

SpriteFrame FrameCache::frame(std::string_view name) const {
    if (const SpriteFrame* found = find(name))
        return *found;
    files().reportMissing(name);
    return {};
}

std::vector<SpriteFrame> FrameCache::numbered(std::string_view prefix, int first, int last) const {
    std::vector<SpriteFrame> list;
    // Numbers are not padded: "run" from 1 to 3 looks for "run1.png", "run2.png" and "run3.png".
    // Gaps are skipped without a report, and `first` above `last` gives an empty list.
    for (int number = first; number <= last; ++number)
        if (const SpriteFrame* found = find(fmt::format("{}{}.png", prefix, number)))
            list.push_back(*found);
    return list;
}

} // namespace nivaro
