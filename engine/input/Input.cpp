/*
 * Gathers touches, typed text and back presses in queues, and hands them to the scene's listeners
 * when `dispatch` runs. A finger that comes down is offered to the listeners from the topmost on;
 * those that accept claim it and are told of its moves and its end, and unless one swallows it, it
 * also goes to the listeners that take touches together. The listeners are collected before any
 * handler runs, and each is checked again just before its turn, so handlers may change the scene.
 */
#include "engine/input/Input.h"

#include "engine/core/Services.h"
#include "engine/input/Hearing.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace nivaro {

/// A listener as it was found in the scene. Any handler may end it or take its node away before its turn comes.
struct Hearer {
    Handle<Node> node;
    std::weak_ptr<Listener> listener;

    // Being alive is not enough: others may hold a listener that its node has dropped, so it must
    // still be in the list of a running node. The returned pointer keeps it alive while its
    // handler runs, even if that handler removes it.
    std::shared_ptr<Listener> lock() const {
        auto locked = listener.lock();
        const bool listening =
            node && node->isRunning() &&
            std::find(node->listeners.begin(), node->listeners.end(), locked) != node->listeners.end();
        return listening ? locked : nullptr;
    }

    // Gives an empty hearer, whose `lock` answers null, when the node does not have that listener.
    static Hearer of(Node& node, const Listener* listener) {
        for (const auto& each : node.listeners)
            if (each.get() == listener)
                return {node, each};
        return {};
    }

    /// The listeners in the tree that want to hear, topmost first: those that have the given handler, or of which a
    /// function says so.
    template <class Wants>
    static std::vector<Hearer> allIn(Node* root, const Wants& wants) {
        std::vector<Hearer> found;
        if (root)
            collect(*root, wants, found);
        return found;
    }

    /// The same among the given nodes alone, which may be anywhere: those in `root`'s tree, in the order in which the
    /// whole tree would be searched.
    template <class Wants>
    static std::vector<Hearer> amongIn(Node* root, const std::vector<Node*>& nodes, const Wants& wants) {
        std::vector<Node*> inTree;
        for (Node* node : nodes)
            if (root && isIn(*node, *root))
                inTree.push_back(node);
        // Sorting costs by the number of hearers and their depth, not by the size of the scene.
        // The order must agree with that of `collect`; change the two together.
        std::sort(inTree.begin(), inTree.end(), heardFirst);
        std::vector<Hearer> found;
        for (Node* node : inTree)
            for (const auto& listener : node->listeners)
                if (std::invoke(wants, *listener))
                    found.push_back({*node, listener});
        return found;
    }

private:
    static bool isIn(const Node& node, const Node& root) {
        for (const Node* each = &node; each; each = each->parent_)
            if (each == &root)
                return true;
        return false;
    }

    /// Whether the search reaches `one` before `other`: a node's children in front of it come first, the frontmost
    /// first, then the node, then those behind it.
    static bool heardFirst(const Node* one, const Node* other) {
        // `std::sort` needs an order in which nothing comes before itself.
        if (one == other)
            return false;
        std::vector<const Node*> onePath;
        std::vector<const Node*> otherPath;
        for (const Node* each = one; each; each = each->parent_)
            onePath.push_back(each);
        for (const Node* each = other; each; each = each->parent_)
            otherPath.push_back(each);
        // From the root down, to where they part.
        auto a = onePath.rbegin();
        auto b = otherPath.rbegin();
        while (a != onePath.rend() && b != otherPath.rend() && *a == *b)
            ++a, ++b;
        // With P the parent of A, P's path ends first and `*b` is A: at z -1 A lies behind, so P
        // is heard first; at z 0 A is.
        if (a == onePath.rend() || b == otherPath.rend()) {
            // One holds the other: the child on the way down says which side of its parent it is on.
            return a == onePath.rend() ? (*b)->z_ < 0 : (*a)->z_ >= 0;
        }
        // Children are kept in drawing order, and are searched from the last.
        const auto& siblings = (*a)->parent_->children_;
        // Both nodes must be in one tree, which `amongIn` sees to; otherwise the paths part at the
        // top, where there is no parent to ask. Of siblings at places 0 and 2, the one at 2 is
        // heard first.
        const auto place = [&](const Node* child) {
            return std::find_if(siblings.begin(), siblings.end(),
                                [&](const auto& each) { return each.get() == child; });
        };
        return place(*a) > place(*b);
    }

    template <class Wants>
    static void collect(Node& node, const Wants& wants, std::vector<Hearer>& found) {
        // Relies on the children being sorted by z. For z of -1, 0 and 2 it visits 2 and 0, then
        // the node's own listeners, and the same iterator goes on to -1.
        auto child = node.children_.rbegin();
        for (; child != node.children_.rend() && (*child)->z() >= 0; ++child)
            collect(**child, wants, found);
        for (const auto& listener : node.listeners)
            if (std::invoke(wants, *listener))
                found.push_back({node, listener});
        for (; child != node.children_.rend(); ++child)
            collect(**child, wants, found);
    }
};

namespace {

template <class Handler, class... Arguments>
void tellAll(Node* scene, Handler Listener::*handler, const Arguments&... arguments) {
    for (const Hearer& hearer : Hearer::allIn(scene, handler))
        if (const auto listener = hearer.lock())
            ((*listener).*handler)(arguments...);
}

/// A lost touch reaches a listener that has no cancel handler as ended.
void tellAllAtOnce(Node* scene, TouchPhase phase, const Touches& touches) {
    if (phase == TouchPhase::Began)
        return tellAll(scene, &Listener::touchesBegan, touches);
    if (phase == TouchPhase::Moved)
        return tellAll(scene, &Listener::touchesMoved, touches);
    const auto cancelled = phase == TouchPhase::Cancelled ? &Listener::touchesCancelled : &Listener::touchesEnded;
    // Used both to search and to call, so a listener is found by the very handler that it will
    // get. With neither handler the answer is an empty one, and the listener is left out.
    const auto handlerOf = [cancelled](const Listener& listener) -> const auto& {
        return listener.*cancelled ? listener.*cancelled : listener.touchesEnded;
    };
    for (const Hearer& hearer : Hearer::allIn(scene, handlerOf))
        if (const auto listener = hearer.lock()) {
            const auto& handler = handlerOf(*listener);
            handler(touches);
        }
}

bool isEnd(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

} // namespace

// What is known of one finger from its coming down to its end: where it is, who claimed it, and
// whether a claimer keeps it from the listeners that take touches together.
struct Input::Finger {
    Touch touch;
    std::vector<Hearer> claims;
    bool swallowed = false;

    // A listener that is given the same finger twice still hears each move once.
    void claim(const Hearer& hearer) {
        const auto same = [&](const Hearer& each) { return each.listener.lock() == hearer.listener.lock(); };
        if (std::none_of(claims.begin(), claims.end(), same))
            claims.push_back(hearer);
    }
};

Input::Contact* Input::Event::find(int id) {
    const auto found = std::find_if(contacts.begin(), contacts.end(), [id](Contact each) { return each.id == id; });
    return found == contacts.end() ? nullptr : &*found;
}

// Began 1, Moved 1, Began 2 become two events, Began {1, 2} and Moved {1}. A second Moved 1 only
// replaces the waiting point, so a frame gives a finger's whole movement in one step.
void Input::queueTouch(TouchPhase phase, int id, Vec2 point) {
    // It joins the latest event of its kind, unless that would put it before something that this finger did earlier.
    for (auto event = events.rbegin(); event != events.rend(); ++event) {
        Contact* earlier = event->find(id);
        if (earlier && event->phase == phase && phase == TouchPhase::Moved) {
            earlier->point = point;
            return;
        }
        if (earlier)
            break;
        if (event->phase == phase) {
            event->contacts.push_back({id, point});
            return;
        }
    }
    events.push_back({phase, {{id, point}}});
}

// Collects the points first, as queueing changes the events being read; a queued point is newer
// than the finger's own. A finger whose end is already queued gets a cancel too, which `dispatch`
// ignores because the finger is gone by then.
void Input::cancelTouches() {
    std::map<int, Vec2> latest;
    for (const auto& [id, finger] : fingers)
        latest[id] = finger->touch.location;
    for (const Event& event : events)
        for (const Contact& contact : event.contacts)
            latest[contact.id] = contact.point;
    for (const auto& [id, point] : latest)
        queueTouch(TouchPhase::Cancelled, id, point);
}

void Input::shareTouch(int id, Node& node, const Listener* listener) {
    if (const auto found = fingers.find(id); found != fingers.end())
        found->second->claim(Hearer::of(node, listener));
}

// The pointer shares ownership of the whole `Finger`, so the touch follows the finger while it is
// down and stays readable after it has been lifted.
std::shared_ptr<const Touch> Input::heldTouch(int id) const {
    const auto found = fingers.find(id);
    return found == fingers.end() ? nullptr : std::shared_ptr<const Touch>(found->second, &found->second->touch);
}

void Input::queueBackKey() {
    ++backPresses;
}

void Input::focusText(Node& owner, TextReceiver receiver) {
    textOwner = owner;
    textReceiver = std::move(receiver);
}

// Only the present owner can give up the focus, so a late call from an earlier one does not take
// it from its successor.
void Input::unfocusText(const Node& owner) {
    if (textOwner == &owner)
        textOwner = nullptr;
}

Node* Input::textFocus() const {
    return textOwner && textOwner->isRunning() ? textOwner.get() : nullptr;
}

// Text, deletions and submits share one queue of calls to keep the order in which they were typed.
// Who receives them is settled only at delivery.
void Input::queueText(std::string text) {
    keys.emplace_back([text = std::move(text)](const TextReceiver& receiver) { receiver.insert(text); });
}

void Input::queueDeleteBackward() {
    keys.emplace_back([](const TextReceiver& receiver) { receiver.deleteBackward(); });
}

void Input::queueSubmit() {
    keys.emplace_back([](const TextReceiver& receiver) { receiver.submit(); });
}

// Each queue is emptied before its handlers run, so what they add to it waits for the next call.
// Keys that find no text focus are dropped. The acceleration is told at every call, changed or
// not.
void Input::dispatch(Node* scene) {
    for (const Event& event : std::exchange(events, {}))
        dispatch(event, scene);
    for (const auto& press : std::exchange(keys, {}))
        if (textFocus())
            press(TextReceiver(textReceiver)); // a copy, as the handler may move the focus
    for (int presses = std::exchange(backPresses, 0); presses > 0; --presses)
        tellAll(scene, &Listener::backKey);
    for (const Hearer& hearer : Hearer::amongIn(scene, accelerationHearers(), &Listener::acceleration))
        if (const auto listener = hearer.lock())
            listener->acceleration(acceleration);
}

void Input::dispatch(const Event& event, Node* scene) {
    Touches unswallowed;
    for (const Contact& contact : event.contacts) {
        // Once a finger has chosen the next screen, the other fingers of that frame must not buy or choose anything.
        if (director().pendingScene())
            scene = nullptr;
        if (event.phase == TouchPhase::Began)
            begin(contact, scene);
        // No finger is found when it came down without a scene or has already ended; the rest of
        // its events then reach nobody.
        const auto found = fingers.find(contact.id);
        if (found == fingers.end())
            continue;
        Finger& finger = *found->second;
        if (event.phase != TouchPhase::Began) {
            // Updated before the handlers run, and also when there is no scene, so that `previous`
            // is where the finger was at its last event.
            finger.touch.previous = std::exchange(finger.touch.location, contact.point);
            if (scene)
                follow(finger, event.phase);
        }
        if (!finger.swallowed)
            unswallowed.push_back(finger.touch);
        if (isEnd(event.phase))
            fingers.erase(found);
    }
    // Once the loop has cleared `scene`, this tells nobody, not even of the fingers handled before
    // that.
    if (!unswallowed.empty())
        tellAllAtOnce(scene, event.phase, unswallowed);
}

void Input::begin(const Contact& contact, Node* scene) {
    // A finger that comes down again without having ended is first cancelled for its old claimers,
    // so that none waits for an end that will not come.
    if (const auto stale = fingers.extract(contact.id); stale && scene)
        follow(*stale.mapped(), TouchPhase::Cancelled);
    if (!scene)
        return;
    const Touch touch{contact.id, contact.point, contact.point, contact.point};
    // Stored before any handler is asked, so that `heldTouch` and `shareTouch` already find the
    // finger from within `touchBegan`.
    Finger& finger = *(fingers[contact.id] = std::make_shared<Finger>(Finger{touch}));
    // If A accepts without swallowing, B refuses, and C accepts and swallows, then A and C hold
    // the finger and D behind them is never asked.
    for (const Hearer& hearer : Hearer::allIn(scene, &Listener::touchBegan)) {
        const auto listener = hearer.lock();
        if (!listener || !listener->touchBegan(touch))
            continue;
        finger.claim(hearer);
        finger.swallowed = listener->swallows;
        if (finger.swallowed)
            return;
    }
}

// Tells only the claimers, wherever the finger now is. Each is locked at its turn, as the handler
// before may have ended it; a cancel goes to `touchEnded` where there is no `touchCancelled`.
void Input::follow(Finger& finger, TouchPhase phase) {
    for (const Hearer& claim : finger.claims) {
        const auto listener = claim.lock();
        if (!listener)
            continue;
        const auto& handler = phase == TouchPhase::Moved                                   ? listener->touchMoved
                              : phase == TouchPhase::Cancelled && listener->touchCancelled ? listener->touchCancelled
                                                                                           : listener->touchEnded;
        if (handler)
            handler(finger.touch);
    }
}

Input& input() {
    return service<Input>();
}

// Delivered at once to the running scene, not queued. The name is compared at each listener's
// turn, so one that an earlier handler has renamed goes by its new name.
void postEvent(std::string_view name, const std::string& text) {
    for (const Hearer& hearer : Hearer::allIn(director().runningScene(), &Listener::event))
        if (const auto listener = hearer.lock(); listener && listener->eventName == name)
            listener->event(text);
}

} // namespace nivaro
