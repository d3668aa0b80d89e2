#pragma once

#include "engine/action/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/core/Matrix.h"
#include "engine/scene/Timers.h"

#include <optional>

namespace nivaro {

class DrawList;
class RunningAction;
struct Listener;
struct Travel;

inline constexpr int noTag = -1;

/// A point that may be left out. Unlike `std::optional` it can be written `{x, y}`.
struct OptionalPoint : std::optional<Vec2> {
    OptionalPoint() = default;
    OptionalPoint(Vec2 point) : std::optional<Vec2>(point) {}
    template <class X, class Y>
    OptionalPoint(X x, Y y) : OptionalPoint(Vec2{x, y}) {}
};

/// Where and how a node is added to its parent. What is left out stays as the node has it.
struct Place {
    OptionalPoint at;
    OptionalPoint anchor;
    std::optional<int> z;
    std::optional<int> tag;
    std::string_view name;
    std::optional<float> scale;
    std::optional<float> rotation;
    std::optional<Color> color;
    std::optional<int> opacity;
    std::optional<bool> visible;
};

/// The size of the window in design points.
Size windowSize();

/// Anything in a scene. A parent owns its children; a removed node lives until the frame ends, so any callback may
/// remove its own node. Keep a `Handle` to a node that can go before its holder does.
///
///     auto& coin = add<Sprite>({.at = {320, 80}, .z = 2}, "coin.png");
class Node : public Tracked {
public:
    Node();
    virtual ~Node();

    // The tree

    template <std::derived_from<Node> Kind, class... Arguments>
    Kind& add(const Place& place = {}, Arguments&&... arguments) {
        return add(place, std::make_unique<Kind>(std::forward<Arguments>(arguments)...));
    }
    template <std::derived_from<Node> Kind>
    Kind& add(const Place& place, std::unique_ptr<Kind> child) {
        Kind& added = *child;
        attach(std::move(child), place);
        return added;
    }
    /// Takes over a node from its parent with its timers and actions running, or one that was removed in this frame.
    void adopt(Node& node, const Place& place = {});
    /// Stops the timers and actions of this node and all below it, and takes it out of the tree.
    void remove();
    void removeChild(int tag);
    void removeChild(std::string_view name);
    void removeAllChildren();

    Node* parent() const { return parent_; }
    /// In drawing order. It is a copy, so children may be added and removed in a loop over it.
    std::vector<Node*> children() const;
    /// The first direct child with that tag or name; null if there is none or it is of another kind.
    template <class Kind = Node>
    Kind* child(int tag) const {
        return dynamic_cast<Kind*>(findChild(tag));
    }
    template <class Kind = Node>
    Kind* child(std::string_view name) const {
        return dynamic_cast<Kind*>(findChild(name));
    }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// Children are drawn by z, then in the order of adding; those with a negative z behind their parent.
    int z() const { return z_; }
    void setZ(int z);
    /// Whether it is in a running scene.
    bool isRunning() const { return running; }

    // Place and shape

    /// Where the anchor lies in the parent's space; for a layer, where the lower left corner does.
    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    void shift(Vec2 offset) { position_ += offset; }

    /// The content size, before scaling.
    virtual Size size() const { return size_; }
    float width() const { return size().width; }
    float height() const { return size().height; }
    virtual void setSize(Size size) { size_ = size; }
    /// The point that it scales and turns about, as fractions of its size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// Whether the position gives the lower left corner wherever the anchor is, as it does for layers.
    void setPlacedByCorner(bool value) { placedByCorner = value; }

    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) {
        scale_ = {scale, scale};
        scaleZ_ = scale;
    }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    /// Degrees, clockwise, never wrapped.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    // The third dimension. A 2D node has z 0, no turn about x or y and a z scale of 1; its 2D rotation is the turn
    // about z, so `rotation3D().z == rotation()`.

    float positionZ() const { return positionZ_; }
    void setPositionZ(float z) {
        positionZ_ = z;
        inDepth = true;
    }
    Vec3 position3D() const { return {position_, positionZ_}; }
    void setPosition3D(Vec3 position) {
        position_ = position.flat();
        positionZ_ = position.z;
        inDepth = true;
    }
    /// Degrees about x, y and z, applied in that order; z is clockwise as seen from the front, like `rotation`.
    Vec3 rotation3D() const { return {rotationX_, rotationY_, rotation_}; }
    void setRotation3D(Vec3 degrees) {
        rotationX_ = degrees.x;
        rotationY_ = degrees.y;
        rotation_ = degrees.z;
        inDepth = true;
    }
    float scaleZ() const { return scaleZ_; }
    void setScaleZ(float z) {
        scaleZ_ = z;
        inDepth = true;
    }
    void setScale(float x, float y, float z) {
        scale_ = {x, y};
        scaleZ_ = z;
        // A flat node scaled alike on every axis stays flat, as after `setScale(float)`.
        inDepth = inDepth || z != x || z != y;
    }
    /// The cameras that draw it: a camera draws the nodes whose mask has its flag. The default 2D camera's flag is 1.
    unsigned cameraMask() const { return cameraMask_; }
    void setCameraMask(unsigned mask, bool alsoChildren = true);
    /// Under a camera of its own, the scene's nodes are drawn by this order, lowest first, then in the tree's order.
    float globalOrder() const { return globalOrder_; }
    void setGlobalOrder(float order) { globalOrder_ = order; }

    /// From its own space to its parent's.
    virtual Matrix localTransform() const;
    /// From its own space to the window's.
    Matrix worldTransform() const;
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    /// In the parent's space; follows scale and rotation and leaves the children out.
    Rect boundingBox() const;
    Rect worldBox() const;
    /// Whether a finger at this window point is on it: it is shown, covers the point and is not clipped away there.
    bool hitTest(Vec2 world) const;

    // Look

    bool isVisible() const { return visible; }
    void setVisible(bool value) { visible = value; }
    /// Whether it and all its ancestors are visible.
    bool isShown() const;
    /// From 0 to 255.
    int opacity() const { return tint.a; }
    void setOpacity(int opacity);
    /// The tint; its alpha is ignored when set and 255 when read.
    Color color() const { return tint.withAlpha(255); }
    void setColor(Color color) { tint = color.withAlpha(tint.a); }
    /// Whether the children's opacity or tint is multiplied by this node's. Both start off.
    void setCascadeOpacity(bool value) { cascadeOpacity = value; }
    void setCascadeColor(bool value) { cascadeColor = value; }
    /// The tint and opacity to draw with, after what the ancestors pass down.
    Color shownColor() const;

    // Actions and timers. They wait while the node is outside the running scene, and run on while it is hidden.

    void run(Action action, int tag = noTag);
    /// Stops the first action with that tag where it is.
    void stopAction(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    int actionCount() const { return static_cast<int>(actions.size()); }

    /// Calls a member function, which takes the seconds passed or nothing, at an interval; 0 is once a frame.
    template <class Self, class... Seconds>
    void schedule(void (Self::*step)(Seconds...), float interval = 0, TimerPace pace = TimerPace::EveryInterval) {
        timers.schedule(step, interval, {static_cast<Self*>(this), step}, pace);
    }
    template <class Self, class... Seconds>
    void scheduleOnce(void (Self::*step)(Seconds...), float delay) {
        timers.scheduleOnce(step, delay, {static_cast<Self*>(this), step});
    }
    void schedule(TimerKey key, float interval, TimerCallback callback, TimerPace pace = TimerPace::EveryInterval);
    void scheduleOnce(TimerKey key, float delay, TimerCallback callback);
    void unschedule(const TimerKey& key) { timers.unschedule(key); }
    bool isScheduled(const TimerKey& key) const { return timers.isScheduled(key); }
    /// Calls `update` once a frame, after the actions and before the other timers.
    void scheduleUpdate();
    void unscheduleUpdate();
    /// Ends every timer of this node, `update` included.
    void unscheduleAll() { timers.unscheduleAll(); }

    /// Holds this node's own actions and timers, not its children's.
    void setPaused(bool value);
    bool isActive() const { return running && !paused; }

    // Input

    /// The answer identifies the listener to `stopListening`.
    const Listener* listen(Listener listener);
    /// The listener hears nothing more, not even the rest of the present event. Null is harmless.
    void stopListening(const Listener* listener);

    // Drawing and inspection

    /// Draws it and all below it. A node that clips or redirects its children overrides `drawContents`.
    void drawTree(DrawList& list, const Matrix& parentToWorld);
    /// What it shows, for tools and tests; empty where it has none.
    virtual std::string shownText() const;
    virtual std::string shownPicture() const;
    /// Whether it listens for touches.
    virtual bool isTouchable() const;
    /// How many nodes exist.
    static int liveCount();

protected:
    /// It has become part of a running scene; its children follow.
    virtual void onEnter() {}
    /// It has left the running scene; its children went first.
    virtual void onExit() {}
    virtual void onChildRemoved(Node&) {}
    virtual void update(float /*seconds*/) {}

    /// Draws this node alone.
    virtual void draw(DrawList&, const Matrix& /*toWorld*/) {}
    /// Draws the children behind it, the node, and the children in front.
    virtual void drawContents(DrawList& list, const Matrix& toWorld);
    /// Under a camera of its own that shows it, one that answers true draws all below it through `drawContents`, in
    /// the tree's order, so that it may clip or move them; the others are drawn one by one in their global order.
    virtual bool drawsItsChildren() const { return false; }
    /// From now on its z scale counts even when only a flat setter has set it, as a model's does.
    void setInDepth() { inDepth = true; }
    /// Whether it hides what its descendants have at this window point.
    virtual bool clipsAway(Vec2 /*world*/) const { return false; }

private:
    friend class Director;
    friend class RunningAction;
    friend class Scene;
    friend struct Hearer;
    friend struct Travel;

    Matrix localTransform3D() const;
    void attach(std::unique_ptr<Node> child, const Place& place);
    void apply(const Place& place);
    void insert(std::unique_ptr<Node> child);
    std::unique_ptr<Node> extract(const Node& child);
    Node* findChild(int tag) const;
    Node* findChild(std::string_view name) const;
    void setRunning(bool value);
    void stopTree();

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::string name_;
    int tag_ = noTag;
    int z_ = 0;
    /// Its number in the parent's order of adding, and the number for its own next child.
    unsigned arrival = 0;
    unsigned nextArrival = 0;

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    float positionZ_ = 0;
    float rotationX_ = 0;
    float rotationY_ = 0;
    float scaleZ_ = 1;
    unsigned cameraMask_ = 1;
    float globalOrder_ = 0;
    /// Whether anything of the third dimension has been set. Until then the transform is exactly the flat one.
    bool inDepth = false;
    Color tint;
    bool placedByCorner = false;
    bool visible = true;
    bool cascadeOpacity = false;
    bool cascadeColor = false;
    bool running = false;
    bool paused = false;

    Timers timers;
    std::vector<std::shared_ptr<RunningAction>> actions;
    std::vector<std::shared_ptr<Listener>> listeners;
    std::weak_ptr<Travel> travel;
};

} // namespace nivaro
