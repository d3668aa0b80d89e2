/*
 * Turns the JSON of a keyframe file into KeyframeData and works out the value of a track at a
 * given frame. The parser reads the nodes before the animations, since tracks name their nodes and
 * are stored with the node's index. Picture names become indices too, into the picture set whose
 * frames are found only after parsing. Reading may go on past a failed require(), so the data
 * counts only if the result has no fault.
 */
#include "engine/animation/KeyframeData.h"

#include "engine/action/Curves.h"
#include "engine/draw/ColorMath.h"

#include <algorithm>

namespace nivaro {
namespace {

using Property = KeyframeData::Property;
using Easing = KeyframeData::Easing;

constexpr std::size_t mostParts = 1000;
// A float holds whole numbers of this size exactly, so a tag survives the way through number() to
// int.
constexpr float mostTag = 1e6;
constexpr float longestAnimation = 1e6f;
/// In the order of `Property`.
constexpr const char* propertyNames[] = {"at",       "x",       "y",     "scale",   "scaleX", "scaleY",
                                         "rotation", "opacity", "color", "visible", "picture"};
/// In the order of `Easing`.
constexpr float (*easingCurves[])(float) = {
    [](float t) { return t; },
    curves::sineIn,
    [](float t) { return 1 - curves::sineIn(1 - t); },
    curves::sineInOut,
    curves::backIn,
    [](float t) { return 1 - curves::backIn(1 - t); },
    curves::bounceOut,
    [](float t) { return curves::elasticOut(t, 0.3f); },
    [](float) { return 0.0f; },
};

class KeyframeParser {
public:
    explicit KeyframeParser(KeyframeData& data) : data(data) {}

    void read(const JsonReader& root) {
        root.allowOnly({"nodes", "animations", "sheet", "size", "fps"});
        data.pictures.sheet = root["sheet"].text();
        data.size = sizeOf(root["size"]);
        data.framesPerSecond = root["fps"].number(data.framesPerSecond, 1, 240);
        const auto nodes = root["nodes"].items();
        if (!root["nodes"].require(root["nodes"] && nodes.size() <= mostParts, "a list of at most 1000"))
            return;
        // A part is added only once it is read, so its parent must stand before it in the list.
        // KeyframeNode relies on this when it builds the tree in one pass, and it rules out
        // cycles.
        for (const JsonReader& node : nodes)
            data.parts.push_back(readPart(node));
        for (const JsonReader& animation : root["animations"].items())
            data.animations.push_back(readAnimation(animation));
    }

private:
    static Size sizeOf(const JsonReader& value) { return {value.pair().x, value.pair().y}; }

    // An empty name is never found, which lets several nodes go unnamed.
    std::optional<std::size_t> findPart(std::string_view name) const {
        for (std::size_t index = 0; index < data.parts.size() && !name.empty(); ++index)
            if (data.parts[index].name == name)
                return index;
        return std::nullopt;
    }

    KeyframeData::Value readValue(Property property, const JsonReader& value) {
        switch (property) {
        case Property::At:
            return {value.pair()};
        case Property::Scale:
            return {value.numberOrPair()};
        case Property::Color:
            return {{}, value.color()};
        case Property::Visible:
            return {{value.flag(), 0}};
        case Property::Picture:
            return {{data.pictures.add(value.text()), 0}};
        default:
            return {{value.number(), 0}};
        }
    }

    KeyframeData::Part readPart(const JsonReader& node) {
        node.allowOnly({"name",   "tag",    "parent",   "picture", "text",  "font",   "fontSize",
                        "size",   "anchor", "blend",    "at",      "x",     "y",      "scale",
                        "scaleX", "scaleY", "rotation", "opacity", "color", "visible"});
        KeyframeData::Part part{.name = node["name"].text(),
                                .tag = static_cast<int>(node["tag"].number(-1, 0, mostTag)),
                                .parent = findPart(node["parent"].text()),
                                .hasPicture = static_cast<bool>(node["picture"]),
                                .font = node["font"].text(),
                                .fontSize = node["fontSize"].number(24, 1, 1000),
                                .anchor = node["anchor"].pair(anchor::centre),
                                .blend = readBlend(node["blend"])};
        node["name"].require(!findPart(part.name), "unique");
        node["parent"].require(part.parent || !node["parent"], "an earlier node");
        if (node["text"])
            part.text = node["text"].text();
        if (node["size"])
            part.size = sizeOf(node["size"]);
        // The rest pose follows the order of the names, so that the narrower property is applied
        // last: "at" (10, 20) with "x" 5 rests at (5, 20).
        for (std::size_t index = 0; index < std::size(propertyNames); ++index)
            if (const JsonReader value = node[propertyNames[index]])
                part.restPose.emplace_back(Property(index), readValue(Property(index), value));
        return part;
    }

    KeyframeData::Animation readAnimation(const JsonReader& source) {
        source.allowOnly({"name", "frames", "loop", "tracks"});
        source["frames"].require(static_cast<bool>(source["frames"]), "given");
        KeyframeData::Animation animation{source["name"].text(), source["frames"].number(0, 0, longestAnimation),
                                          source["loop"].flag()};
        for (const JsonReader& tracks : source["tracks"].members())
            if (const auto part = findPart(tracks.key()); tracks.require(part.has_value(), "a node"))
                for (const JsonReader& keys : tracks.members())
                    animation.tracks.push_back(readTrack(*part, keys));
        return animation;
    }

    KeyframeData::Track readTrack(std::size_t part, const JsonReader& keys) {
        const auto name = std::find(std::begin(propertyNames), std::end(propertyNames), keys.key());
        // The track returned here has no keys, which at() cannot take, so data with this fault
        // must not be played.
        if (!keys.require(name != std::end(propertyNames), "a property"))
            return {};
        KeyframeData::Track track{part, Property(name - std::begin(propertyNames))};
        // A part that gets its picture only from a track still needs a sprite to show it on.
        data.parts[part].hasPicture |= track.property == Property::Picture;
        for (const JsonReader& key : keys.items()) {
            const auto fields = key.items();
            if (!key.require(fields.size() == 2 || fields.size() == 3, "keys of a frame, a value and maybe an easing"))
                break;
            const float frame = fields[0].number();
            // Two keys may share a frame, which makes a jump: at() takes the later one from that
            // frame on.
            key.require(track.keys.empty() || frame >= track.keys.back().frame, "in rising order");
            const Easing easing = fields.size() == 3 ? readEasing(fields[2]) : Easing::Linear;
            // An easing shapes the way to its own key from the one before. Flags and picture
            // indices must not be blended: halfway from picture 1 to 3 would show picture 2.
            const bool steps = track.property == Property::Visible || track.property == Property::Picture;
            track.keys.push_back({frame, readValue(track.property, fields[1]), steps ? Easing::Step : easing});
        }
        keys.require(!track.keys.empty(), "at least one key");
        return track;
    }

    static Easing readEasing(const JsonReader& name) {
        // The position in this list becomes the enumerator, and through it the index into
        // easingCurves, so all three must keep the same order.
        return Easing(name.choice({"linear", "in", "out", "inOut", "backIn", "backOut", "bounce", "elastic", "step"}));
    }

    KeyframeData& data;
};

} // namespace

KeyframeData::Value KeyframeData::Track::at(float frame) const {
    // The search needs the keys in rising order and lands on the first one after the frame. Before
    // the first key that key's value holds, and from the last key on the last one's.
    const auto next =
        std::partition_point(keys.begin(), keys.end(), [=](const Key& key) { return key.frame <= frame; });
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    // With keys of 0 at frame 10 and 100 at frame 20, frame 15 gives a linear share of 0.5 and so
    // 50, while Step stays at 0 until frame 20. The divisor is above zero, since last.frame <=
    // frame < next->frame.
    const float share = easingCurves[static_cast<int>(next->easing)]((frame - last.frame) / (next->frame - last.frame));
    return {last.value.numbers + (next->value.numbers - last.value.numbers) * share,
            mixed(last.value.color, next->value.color, share)};
}

Parsed<KeyframeData> parseKeyframes(std::string_view bytes) {
    Parsed<KeyframeData> result;
    result.fault = JsonReader::parse(bytes, [&](const JsonReader& root) { KeyframeParser(result.data).read(root); });
    return result;
}

} // namespace nivaro
