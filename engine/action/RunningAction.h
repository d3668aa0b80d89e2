#pragma once

#include "engine/action/Action.h"

namespace nivaro {

/// An action under way on a node, which owns it.
class RunningAction {
public:
    static std::shared_ptr<RunningAction> start(Node& node, Action action, int tag);

    /// The action pass of a frame, over the actions of all nodes in the order started.
    static void advanceAll(double seconds);
    /// Whether a callback has stopped the very action that is being advanced; the rest of it must then not run.
    static bool interrupted();

    RunningAction(Node& node, Action action, int tag) : node(node), action(std::move(action)), tag_(tag) {}

    int tag() const { return tag_; }
    void cancel() { cancelled = true; }

private:
    void advance(double seconds);

    Node& node;
    Action action;
    int tag_;
    double elapsed = 0;
    bool begun = false;
    bool cancelled = false;
};

} // namespace nivaro
