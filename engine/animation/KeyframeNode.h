#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace nivaro {

struct KeyframeData;

enum class Looping { AsAuthored, Once, Forever };

/// A tree of pictures moved by the animations of a keyframe file (docs/formats.md). It rests on the first frame of its
/// first animation until one is played. Its tint and opacity pass to all its parts.
class KeyframeNode : public Node {
public:
    /// Each starts over from the animation's first frame. One that the file lacks is reported and changes nothing.
    void play(int index = 0, Looping looping = Looping::AsAuthored);
    void play(std::string_view animation, Looping looping = Looping::AsAuthored);
    /// Plays a stretch of the first animation.
    void playFrames(int first, int last, Looping looping);
    /// Rests on a frame of the present animation.
    void showFrame(int frame);
    /// Rests where it is, without calling back.
    void stop() { playing = false; }
    void setSpeed(float factor) { speed = factor; }

    /// Called at the end of every pass, of a loop too. It may play another animation or remove the node.
    void setOnComplete(std::function<void()> callback) { onComplete = std::move(callback); }
    void removeOnComplete();

    bool isPlaying() const { return playing; }
    int animationCount() const;
    /// The one playing or played last.
    int animationIndex() const { return current; }
    std::string animationName() const;
    /// The part of that name at any depth, or null. Asked for as a `Node` it is the joint that the animations move,
    /// with its origin at the part's anchor; as a `Sprite`, `Label` or `ColorLayer` it is what the joint shows.
    template <class Kind = Node>
    Kind* part(std::string_view name) const {
        Node* joint = findPart(name);
        if constexpr (std::same_as<Kind, Node>)
            return joint;
        else
            return joint ? joint->child<Kind>(skinTag) : nullptr;
    }
    static constexpr int skinTag = -2;

    std::string shownPicture() const override { return source; }

protected:
    /// Without data it is empty, and every animation completes at once.
    KeyframeNode(std::string_view source, std::shared_ptr<const KeyframeData> data);

private:
    void start(int index, float first, float last, Looping looping);
    void advance(float seconds);
    void resetParts();
    void pose();
    Node* findPart(std::string_view name) const;

    std::string source;
    std::shared_ptr<const KeyframeData> data;
    std::vector<Handle<Node>> parts;
    std::function<void()> onComplete;
    int current = 0;
    double frame = 0;
    float firstFrame = 0;
    float lastFrame = 0;
    float speed = 1;
    bool loops = false;
    bool playing = false;
};

} // namespace nivaro
