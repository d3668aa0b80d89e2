#include "engine/scene/Node.h"
#include "engine/scene/NodeStops.h"

#include "engine/action/RunningAction.h"
#include "engine/draw/DrawList.h"
#include "engine/input/Hearing.h"
#include "engine/input/Listener.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <tuple>

namespace nivaro {
namespace {

constexpr const char* updateKey = "Node::update";

int nodesAlive = 0;
std::uint64_t nodesStopped = 0;
std::vector<Node*> hearAcceleration;

bool hearsAcceleration(const std::vector<std::shared_ptr<Listener>>& listeners) {
    return std::any_of(listeners.begin(), listeners.end(), [](const auto& each) { return bool(each->acceleration); });
}

} // namespace

Size windowSize() {
    return director().designSize();
}

Node::Node() {
    timers.setPaused(true);
    ++nodesAlive;
}

Node::~Node() {
    stopAllActions();
    if (hearsAcceleration(listeners))
        std::erase(hearAcceleration, this);
    for (const auto& child : children_)
        child->parent_ = nullptr;
    --nodesAlive;
    ++nodesStopped;
}

int Node::liveCount() {
    return nodesAlive;
}

std::uint64_t nodeStopCount() {
    return nodesStopped;
}

void Node::attach(std::unique_ptr<Node> child, const Place& place) {
    Node& added = *child;
    added.apply(place);
    added.parent_ = this;
    added.arrival = nextArrival++;
    insert(std::move(child));
    added.setRunning(running);
}

void Node::apply(const Place& place) {
    position_ = place.at.value_or(position_);
    anchor_ = place.anchor.value_or(anchor_);
    z_ = place.z.value_or(z_);
    tag_ = place.tag.value_or(tag_);
    rotation_ = place.rotation.value_or(rotation_);
    visible = place.visible.value_or(visible);
    setColor(place.color.value_or(tint));
    setOpacity(place.opacity.value_or(tint.a));
    if (place.scale)
        setScale(*place.scale);
    if (!place.name.empty())
        name_ = place.name;
}

void Node::insert(std::unique_ptr<Node> child) {
    const auto drawnBefore = [](const auto& one, const auto& other) {
        return std::tie(one->z_, one->arrival) < std::tie(other->z_, other->arrival);
    };
    const auto where = std::upper_bound(children_.begin(), children_.end(), child, drawnBefore);
    children_.insert(where, std::move(child));
}

std::unique_ptr<Node> Node::extract(const Node& child) {
    // The children stand in drawing order, by z and then by arrival, so a child is found by halves. A scene that adds
    // and removes many short-lived sprites a frame has hundreds of children.
    const auto drawnBefore = [](const auto& each, const Node* node) {
        return std::tie(each->z_, each->arrival) < std::tie(node->z_, node->arrival);
    };
    auto found = std::lower_bound(children_.begin(), children_.end(), &child, drawnBefore);
    if (found == children_.end() || found->get() != &child)
        found =
            std::find_if(children_.begin(), children_.end(), [&](const auto& each) { return each.get() == &child; });
    std::unique_ptr<Node> extracted = std::move(*found);
    // The slot is empty now: the later children close up as the pointers that they are, rather than one move at a time.
    static_assert(sizeof(std::unique_ptr<Node>) == sizeof(Node*));
    std::unique_ptr<Node>* slot = children_.data() + (found - children_.begin());
    const auto later = static_cast<std::size_t>(children_.data() + children_.size() - slot - 1);
    std::memmove(static_cast<void*>(slot), static_cast<const void*>(slot + 1), later * sizeof(Node*));
    new (static_cast<void*>(&children_.back())) std::unique_ptr<Node>();
    children_.pop_back();
    return extracted;
}

void Node::adopt(Node& node, const Place& place) {
    Node* former = node.parent_;
    auto owned = former ? former->extract(node) : director().reclaim(node);
    if (!owned)
        return;
    if (former)
        former->onChildRemoved(node);
    attach(std::move(owned), place);
}

void Node::remove() {
    if (!parent_)
        return;
    Node& former = *parent_;
    director().releaseAtFrameEnd(former.extract(*this));
    parent_ = nullptr;
    setRunning(false);
    stopTree();
    former.onChildRemoved(*this);
}

void Node::removeChild(int tag) {
    if (Node* found = findChild(tag))
        found->remove();
}

void Node::removeChild(std::string_view name) {
    if (Node* found = findChild(name))
        found->remove();
}

void Node::removeAllChildren() {
    for (Node* child : children())
        child->remove();
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> copy(children_.size());
    std::transform(children_.begin(), children_.end(), copy.begin(), [](const auto& child) { return child.get(); });
    return copy;
}

Node* Node::findChild(int tag) const {
    for (const auto& child : children_)
        if (child->tag_ == tag)
            return child.get();
    return nullptr;
}

Node* Node::findChild(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name_ == name)
            return child.get();
    return nullptr;
}

void Node::setZ(int z) {
    if (!parent_) {
        z_ = z;
        return;
    }
    std::unique_ptr<Node> owned = parent_->extract(*this);
    z_ = z;
    parent_->insert(std::move(owned));
}

void Node::setRunning(bool value) {
    if (running == value)
        return;
    running = value;
    if (!value)
        ++nodesStopped;
    timers.setPaused(!isActive());
    if (value)
        onEnter();
    // A hook may have removed a child, or this node.
    for (Node* child : children())
        if (child->parent_ == this)
            child->setRunning(running);
    if (!value)
        onExit();
}

void Node::stopTree() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : children_)
        child->stopTree();
}

Matrix Node::localTransform() const {
    if (inDepth && (positionZ_ != 0 || rotationX_ != 0 || rotationY_ != 0 || scaleZ_ != 1))
        return localTransform3D();
    Matrix transform = rotation_ == 0 ? Matrix::scaling(scale_) : Matrix::rotation(rotation_) * Matrix::scaling(scale_);
    const Vec2 pivot = size().at(anchor_);
    const Vec2 origin = position_ + ((placedByCorner ? pivot : Vec2{}) - transform.apply(pivot));
    transform.m[12] = origin.x;
    transform.m[13] = origin.y;
    return transform;
}

/// The same as the flat transform, with the third dimension: the pivot still lies in the node's plane.
Matrix Node::localTransform3D() const {
    Matrix transform = Matrix::rotation(rotation3D()) * Matrix::scaling(Vec3{scale_.x, scale_.y, scaleZ_});
    const Vec2 pivot = size().at(anchor_);
    const Vec3 origin = position3D() + (Vec3{placedByCorner ? pivot : Vec2{}} - transform.apply(Vec3{pivot}));
    transform.m[12] = origin.x;
    transform.m[13] = origin.y;
    transform.m[14] = origin.z;
    return transform;
}

Matrix Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

Vec2 Node::toWorld(Vec2 local) const {
    return worldTransform().apply(local);
}

Vec2 Node::toLocal(Vec2 world) const {
    return worldTransform().inverse().apply(world);
}

Rect Node::boundingBox() const {
    return localTransform().apply(Rect{{}, size()});
}

Rect Node::worldBox() const {
    return worldTransform().apply(Rect{{}, size()});
}

bool Node::hitTest(Vec2 world) const {
    if (!isShown() || !Rect{{}, size()}.contains(toLocal(world)))
        return false;
    for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_)
        if (ancestor->clipsAway(world))
            return false;
    return true;
}

bool Node::isShown() const {
    return visible && (!parent_ || parent_->isShown());
}

void Node::setCameraMask(unsigned mask, bool alsoChildren) {
    cameraMask_ = mask;
    if (alsoChildren) {
        for (const auto& child : children_) {
            child->setCameraMask(mask, true);
        }
    }
}

void Node::setOpacity(int opacity) {
    tint = tint.withAlpha(std::clamp(opacity, 0, 255));
}

Color Node::shownColor() const {
    if (!parent_ || !(parent_->cascadeColor || parent_->cascadeOpacity))
        return tint;
    const Color above = parent_->shownColor();
    return tint * (parent_->cascadeColor ? above : colors::white).withAlpha(parent_->cascadeOpacity ? above.a : 255);
}

void Node::run(Action action, int tag) {
    if (action)
        actions.push_back(RunningAction::start(*this, std::move(action), tag));
}

void Node::stopAction(int tag) {
    const auto found =
        std::find_if(actions.begin(), actions.end(), [=](const auto& each) { return each->tag() == tag; });
    if (found != actions.end()) {
        (*found)->cancel();
        actions.erase(found);
    }
}

void Node::stopAllActions() {
    for (const auto& action : actions)
        action->cancel();
    actions.clear();
}

bool Node::hasAction(int tag) const {
    return std::any_of(actions.begin(), actions.end(), [=](const auto& each) { return each->tag() == tag; });
}

void Node::schedule(TimerKey key, float interval, TimerCallback callback, TimerPace pace) {
    timers.schedule(std::move(key), interval, std::move(callback), pace);
}

void Node::scheduleOnce(TimerKey key, float delay, TimerCallback callback) {
    timers.scheduleOnce(std::move(key), delay, std::move(callback));
}

void Node::scheduleUpdate() {
    timers.scheduleUpdate(updateKey, {this, &Node::update});
}

void Node::unscheduleUpdate() {
    timers.unschedule(updateKey);
}

void Node::setPaused(bool value) {
    paused = value;
    timers.setPaused(!isActive());
}

const Listener* Node::listen(Listener listener) {
    if (listener.acceleration && !hearsAcceleration(listeners))
        hearAcceleration.push_back(this);
    return listeners.emplace_back(std::make_shared<Listener>(std::move(listener))).get();
}

void Node::stopListening(const Listener* listener) {
    const bool heard = hearsAcceleration(listeners);
    std::erase_if(listeners, [=](const auto& each) { return each.get() == listener; });
    if (heard && !hearsAcceleration(listeners))
        std::erase(hearAcceleration, this);
}

const std::vector<Node*>& accelerationHearers() {
    return hearAcceleration;
}

void Node::drawTree(DrawList& list, const Matrix& parentToWorld) {
    if (!visible)
        return;
    const Matrix toWorld = parentToWorld * localTransform();
    if (toWorld.isFinite())
        drawContents(list, toWorld);
}

void Node::drawContents(DrawList& list, const Matrix& toWorld) {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        (*child)->drawTree(list, toWorld);
    if (cameraMask_ & list.cameraFlag())
        draw(list, toWorld);
    for (; child != children_.end(); ++child)
        (*child)->drawTree(list, toWorld);
}

std::string Node::shownText() const {
    return {};
}

std::string Node::shownPicture() const {
    return {};
}

bool Node::isTouchable() const {
    return std::any_of(listeners.begin(), listeners.end(),
                       [](const auto& listener) { return listener->touchBegan || listener->touchesBegan; });
}

} // namespace nivaro
