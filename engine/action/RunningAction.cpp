#include "engine/action/RunningAction.h"

#include "engine/core/FrameTime.h"
#include "engine/core/Services.h"
#include "engine/scene/Node.h"

namespace nivaro {
namespace {

struct ActionQueue {
    std::vector<std::weak_ptr<RunningAction>> actions;
    std::shared_ptr<RunningAction> current;
};

} // namespace

std::shared_ptr<RunningAction> RunningAction::start(Node& node, Action action, int tag) {
    action->start(node);
    auto running = std::make_shared<RunningAction>(node, std::move(action), tag);
    service<ActionQueue>().actions.push_back(running);
    return running;
}

void RunningAction::advanceAll(double seconds) {
    auto& [actions, current] = service<ActionQueue>();
    // An action that a callback starts while the pass runs takes its first step in the same pass, as the next action of
    // a sequence does: a chain of actions started from each other's ends then keeps the time of their durations. Those
    // are taken in rounds, and actions of no duration that start each other without end must not hold the frame: what
    // the last round starts waits for the next pass.
    constexpr int rounds = 8;
    for (std::size_t index = 0, round = 0; round <= rounds && index < actions.size(); ++round)
        for (const std::size_t count = actions.size(); index < count; ++index) {
            current = actions[index].lock();
            if (current)
                current->advance(seconds);
        }
    current = nullptr;
    std::erase_if(actions, [](const auto& action) { return action.expired(); });
}

bool RunningAction::interrupted() {
    const auto& current = service<ActionQueue>().current;
    return current && current->cancelled;
}

void RunningAction::advance(double seconds) {
    if (!node.isActive())
        return;
    elapsed += begun ? seconds : 0;
    begun = true;
    if (!hasElapsed(elapsed, action.duration())) {
        action->seek(node, elapsed);
        return;
    }
    action->finish(node);
    if (!cancelled)
        std::erase_if(node.actions, [this](const auto& each) { return each.get() == this; });
}

} // namespace nivaro
