#pragma once

#include "engine/core/Handle.h"
#include "engine/input/Listener.h"

#include <map>
#include <string_view>

namespace nivaro {

class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// What takes the keyboard while a text field has the focus.
struct TextReceiver {
    /// UTF-8, typed or from an input method.
    std::function<void(std::string_view)> insert;
    std::function<void()> deleteBackward;
    /// The return key.
    std::function<void()> submit;
};

/// Collects what the player does between frames and hands it to the listeners of the running scene.
class Input {
public:
    /// `point` is in window space. Fingers that do the same between two frames arrive as one event.
    void queueTouch(TouchPhase phase, int id, Vec2 point);
    /// Cancels every finger that is down, as when the window loses the pointer.
    void cancelTouches();
    /// From a `touchBegan`: gives another listener the rest of that touch as well, ahead of the one that is claiming
    /// it.
    void shareTouch(int id, Node& node, const Listener* listener);
    void queueBackKey();
    /// The finger with this id while it is down, kept up to date from event to event; null when none is. Once the
    /// finger is lifted, the touch keeps its last points.
    std::shared_ptr<const Touch> heldTouch(int id) const;
    /// Held until it is set again.
    void setAcceleration(Acceleration value) { acceleration = value; }

    /// The focus ends when `owner` leaves the running scene.
    void focusText(Node& owner, TextReceiver receiver);
    void unfocusText(const Node& owner);
    /// The node that has the keyboard, or null.
    Node* textFocus() const;
    void queueText(std::string text);
    void queueDeleteBackward();
    void queueSubmit();

    /// The input pass of a frame. Without a scene, as during a transition, the input is dropped.
    void dispatch(Node* scene);

private:
    struct Contact {
        int id;
        Vec2 point;
    };
    struct Event {
        TouchPhase phase;
        std::vector<Contact> contacts;

        Contact* find(int id);
    };
    struct Finger;

    void dispatch(const Event& event, Node* scene);
    void begin(const Contact& contact, Node* scene);
    void follow(Finger& finger, TouchPhase phase);

    std::vector<Event> events;
    std::map<int, std::shared_ptr<Finger>> fingers;
    std::vector<std::function<void(const TextReceiver&)>> keys;
    int backPresses = 0;
    Acceleration acceleration{0, 0, -1};
    Handle<Node> textOwner;
    TextReceiver textReceiver;
};

Input& input();

/// Tells the running scene's listeners for `name` at once.
void postEvent(std::string_view name, const std::string& text = {});

} // namespace nivaro
