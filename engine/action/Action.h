#pragma once

#include <concepts>
#include <functional>
#include <memory>

namespace nivaro {

class Action;
class Node;

/// What an action does. One run is `start`, any number of `seek`s of which the last is to exactly the duration, and
/// `stop`; a run that is cut short just ends. A repeat runs the same motion again.
class Motion {
public:
    /// Seconds; a negative duration counts as none.
    explicit Motion(double duration) : duration_(duration > 0 ? duration : 0) {}
    virtual ~Motion() = default;

    double duration() const { return duration_; }

    /// Notes where the node starts from, and changes nothing yet.
    virtual void start(Node&) {}
    /// An easing may seek a little beyond either end.
    virtual void seek(Node& node, double elapsed) = 0;
    virtual void stop(Node&) {}
    /// Empty for a motion that has no reverse.
    virtual Action reversed() const;

    void finish(Node& node);

private:
    double duration_;
};

/// A motion that thinks in progress from 0 to 1: the base of custom actions.
class Tween : public Motion {
public:
    using Motion::Motion;

    void seek(Node& node, double elapsed) final;

private:
    virtual void step(Node& node, float progress) = 0;
};

/// Something for a node to run, made by the functions of Actions.h. It can be moved but not copied: to run the same on
/// several nodes, make it again. Any function of no arguments is an action that calls it.
class Action {
public:
    /// An empty action does nothing and takes no time.
    Action();
    template <std::derived_from<Motion> Kind>
    Action(std::unique_ptr<Kind> motion) : Action(motion.release()) {}
    template <std::invocable Function>
    Action(Function function) : Action(calling(std::move(function))) {}
    Action(Action&&) noexcept;
    Action& operator=(Action&&) noexcept;
    ~Action();

    explicit operator bool() const { return motion != nullptr; }
    Motion* operator->() const { return motion.get(); }

    double duration() const { return motion ? motion->duration() : 0; }
    /// The way back, for actions that are relative and for fading in and out; otherwise empty.
    Action reversed() const;

private:
    explicit Action(Motion* owned);
    static Action calling(std::function<void()> function);

    std::unique_ptr<Motion> motion;
};

} // namespace nivaro
