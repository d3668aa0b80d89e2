/*
 * Builds a tree of joints from keyframe data and moves it frame by frame. Each part becomes a
 * joint that carries the transform, with what it shows as a child under skinTag. The play methods
 * lead to start(), which puts the joints back to rest and schedules advance(); this moves the
 * frame on and has pose() write the values of the tracks into the joints. The list of joints keeps
 * the order of data->parts, so that tracks find their joint by index, and a handle in it may be
 * empty.
 */
#include "engine/animation/KeyframeNode.h"

#include "engine/animation/KeyframeData.h"
#include "engine/core/FrameTime.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Files.h"
#include "engine/text/Label.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

using Property = KeyframeData::Property;

/// A joint has no size, so that its children are placed from its anchor. What it shows is a child too.
void addSkin(Node& joint, const KeyframeData::Part& part) {
    // A picture goes before a text and a text before a bare size; with none of them the joint
    // shows nothing itself and only carries its children.
    const Place place{.anchor = part.anchor, .tag = KeyframeNode::skinTag};
    if (part.hasPicture) {
        joint.add<Sprite>(place).setBlend(part.blend);
    } else if (part.text) {
        joint.add<Label>(place, *part.text, part.font, part.fontSize).setSize(part.size.value_or(Size{}));
    } else if (part.size) {
        auto& rectangle = joint.add<ColorLayer>(place, colors::white, *part.size);
        rectangle.setPlacedByCorner(false);
        rectangle.setBlend(part.blend);
    }
}

void passDownLook(Node& node) {
    node.setCascadeColor(true);
    node.setCascadeOpacity(true);
}

void setProperty(Node& joint, Property property, const KeyframeData::Value& value, const KeyframeData& data,
                 std::size_t part) {
    const float number = value.numbers.x;
    switch (property) {
    case Property::At:
        return joint.setPosition(value.numbers);
    case Property::X:
        return joint.setX(number);
    case Property::Y:
        return joint.setY(number);
    case Property::Scale:
        return joint.setScale(number, value.numbers.y);
    case Property::ScaleX:
        return joint.setScaleX(number);
    case Property::ScaleY:
        return joint.setScaleY(number);
    case Property::Rotation:
        return joint.setRotation(number);
    case Property::Opacity:
        return joint.setOpacity(static_cast<int>(std::lround(number)));
    case Property::Color:
        // The alpha goes to the skin alone, as the joint's own opacity would fade the child joints
        // as well.
        if (Node* skin = joint.child(KeyframeNode::skinTag))
            skin->setOpacity(value.color.a);
        return joint.setColor(value.color);
    case Property::Visible:
        return joint.setVisible(number != 0);
    case Property::Picture:
        if (auto* sprite = joint.child<Sprite>(KeyframeNode::skinTag)) {
            sprite->setFrame(data.pictures.frames[static_cast<std::size_t>(number)]);
            sprite->setSize(data.parts[part].size.value_or(sprite->size()));
        }
    }
}

} // namespace

KeyframeNode::KeyframeNode(std::string_view source, std::shared_ptr<const KeyframeData> file)
    : source(source), data(file ? std::move(file) : std::make_shared<KeyframeData>()) {
    setSize(data->size);
    passDownLook(*this);
    for (const KeyframeData::Part& part : data->parts) {
        Node& joint = (part.parent ? *parts[*part.parent] : *this).add<Node>({.tag = part.tag, .name = part.name});
        passDownLook(joint);
        addSkin(joint, part);
        parts.emplace_back(joint);
    }
    resetParts();
    pose();
}

int KeyframeNode::animationCount() const {
    return static_cast<int>(data->animations.size());
}

std::string KeyframeNode::animationName() const {
    return current < animationCount() ? data->animations[current].name : "";
}

void KeyframeNode::play(int index, Looping looping) {
    // On a node without parts a wrong index still starts a pass of length 0, so that the
    // completion callback comes and whoever waits for it goes on.
    if (index >= 0 && index < animationCount())
        start(index, 0, data->animations[index].frames, looping);
    else if (parts.empty())
        start(0, 0, 0, looping);
    else
        files().reportMissing(fmt::format("{}: animation {}", source, index));
}

void KeyframeNode::play(std::string_view animation, Looping looping) {
    const auto& all = data->animations;
    const auto found = std::find_if(all.begin(), all.end(), [&](const auto& each) { return each.name == animation; });
    if (found != all.end() || parts.empty())
        play(static_cast<int>(found - all.begin()), looping);
    else
        files().reportMissing(fmt::format("{}: animation {}", source, animation));
}

void KeyframeNode::playFrames(int first, int last, Looping looping) {
    start(0, first, std::max(first, last), looping);
}

void KeyframeNode::showFrame(int shown) {
    playing = false;
    frame = shown;
    pose();
}

void KeyframeNode::removeOnComplete() {
    // Takes the one callback slot, so it replaces what setOnComplete() set, and the other way
    // round.
    onComplete = [this] { remove(); };
}

void KeyframeNode::start(int index, float first, float last, Looping looping) {
    current = index;
    frame = firstFrame = first;
    lastFrame = last;
    loops = looping == Looping::AsAuthored ? index < animationCount() && data->animations[index].loops
                                           : looping == Looping::Forever;
    playing = true;
    // Tracks set only the properties they name, so without the reset a rotation left by the last
    // animation would stay in one that has no track for it.
    resetParts();
    pose();
    schedule(&KeyframeNode::advance);
}

void KeyframeNode::advance(float seconds) {
    if (!playing)
        return;
    frame += static_cast<double>(seconds) * speed * data->framesPerSecond;
    const double length = lastFrame - firstFrame;
    const bool complete = hasElapsed(frame - firstFrame, length);
    if (complete) {
        playing = loops;
        // A loop carries the overshoot on: in a stretch from 10 to 20, frame 23.5 becomes 13.5. A
        // step that spans several passes still calls back once. A loop of no length stays on its
        // last frame, as fmod() by zero gives no number.
        frame = loops && length > 0 ? firstFrame + std::fmod(std::max(frame - lastFrame, 0.0), length) : lastFrame;
    }
    // The pose comes before the callback, which may play another animation or remove the node, so
    // no member may be used after it.
    pose();
    // The copy lets the callback replace itself.
    if (const auto callback = complete ? onComplete : nullptr)
        callback();
}

void KeyframeNode::resetParts() {
    for (std::size_t index = 0; index < parts.size(); ++index) {
        Node* joint = parts[index].get();
        if (!joint)
            continue;
        joint->setPosition({});
        joint->setScale(1);
        joint->setRotation(0);
        joint->setOpacity(255);
        joint->setVisible(true);
        // The empty value goes through setProperty() so that the skin's opacity is reset along
        // with the joint's tint.
        setProperty(*joint, Property::Color, {}, *data, index);
        for (const auto& [property, value] : data->parts[index].restPose)
            setProperty(*joint, property, value, *data, index);
    }
}

void KeyframeNode::pose() {
    if (current >= animationCount())
        return;
    for (const KeyframeData::Track& track : data->animations[current].tracks)
        if (Node* joint = parts[track.part].get())
            setProperty(*joint, track.property, track.at(static_cast<float>(frame)), *data, track.part);
}

// Looks through the flat list, so the depth of a joint does not matter, and skips empty handles.
Node* KeyframeNode::findPart(std::string_view name) const {
    for (const Handle<Node>& joint : parts)
        if (joint && joint->name() == name)
            return joint.get();
    return nullptr;
}

} // namespace nivaro
