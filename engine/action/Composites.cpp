// The actions that are made of other actions.

#include "engine/action/Actions.h"
#include "engine/action/RunningAction.h"
#include "engine/core/FrameTime.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

namespace nivaro {
namespace {

// Infinity carries through sums and maxima, so a sequence or spawn that holds an endless action is
// endless too.
constexpr double endless = std::numeric_limits<double>::infinity();

double totalOf(const std::vector<Action>& actions) {
    return std::accumulate(actions.begin(), actions.end(), 0.0,
                           [](double sum, const Action& action) { return sum + action.duration(); });
}

double longestOf(const std::vector<Action>& actions) {
    return std::accumulate(actions.begin(), actions.end(), 0.0,
                           [](double most, const Action& action) { return std::max(most, action.duration()); });
}

/// Each action reversed, last first; nothing if one of them has no reverse.
std::vector<Action> reverseOf(const std::vector<Action>& actions) {
    std::vector<Action> reversed;
    // One missing reverse empties the whole list, and a group made from an empty list is an empty
    // action. A partial way back would not lead to the start.
    for (auto action = actions.rbegin(); action != actions.rend(); ++action)
        if (!reversed.emplace_back(action->reversed()))
            return {};
    return reversed;
}

/// Runs one action after another; time left over from one goes to the next.
class Succession : public Motion {
public:
    using Motion::Motion;

    // There has to be a first action; `grouped`, `repeat` and `forever` see to that before they
    // build one of these.
    void start(Node& node) override {
        index = 0;
        begunAt = 0;
        at(0)->start(node);
    }

    // With steps of 0.5 s and 1 s, a seek to 0.7 finishes the first, starts the second and seeks
    // it to 0.2. A seek to exactly the duration walks through to the last step whatever the
    // rounding of the sums.
    void seek(Node& node, double elapsed) override {
        const bool atEnd = elapsed == duration();
        while (!isLast(index) && (atEnd || hasElapsed(elapsed, begunAt + at(index).duration()))) {
            at(index)->finish(node);
            // Finishing a step may cut the run short, as removing the node does, and then the next
            // step must not start.
            if (RunningAction::interrupted())
                return;
            begunAt += at(index).duration();
            at(++index)->start(node);
            // Such a round never uses up any time, so without this the loop would not end.
            if (duration() == endless && isTimeless())
                return;
        }
        // The first step may be sought before its beginning, as an easing that draws back does.
        // Later ones stop at 0, since the step before them is already finished. At the end the
        // step gets its own exact duration, not a difference that rounding may have shifted.
        const double within = index == 0 ? elapsed : std::max(elapsed - begunAt, 0.0);
        at(index)->seek(node, atEnd ? at(index).duration() : within);
    }

    // The steps before `index` had their `stop` from `finish`, so one remains.
    void stop(Node& node) override { at(index)->stop(node); }

private:
    virtual const Action& at(std::size_t position) const = 0;
    virtual bool isLast(std::size_t position) const = 0;
    /// Whether its actions take no time at all, so that an endless run must make do with one round a frame.
    virtual bool isTimeless() const { return false; }

    std::size_t index = 0;
    double begunAt = 0;
};

class Sequence final : public Succession {
public:
    // The base is set up before `steps`, so the total is read before the list is moved away.
    explicit Sequence(std::vector<Action> actions) : Succession(totalOf(actions)), steps(std::move(actions)) {}

    Action reversed() const override { return act::sequence(reverseOf(steps)); }

private:
    const Action& at(std::size_t position) const override { return steps[position]; }
    bool isLast(std::size_t position) const override { return position + 1 == steps.size(); }

    std::vector<Action> steps;
};

class Repeat final : public Succession {
public:
    static constexpr int withoutEnd = -1;

    Repeat(Action action, int times)
        : Succession(times == withoutEnd ? endless : action.duration() * times), round(std::move(action)),
          times(times) {}

    // If the round has no reverse, `repeat` and `forever` receive an empty action and answer with
    // an empty one.
    Action reversed() const override {
        return times == withoutEnd ? act::forever(round.reversed()) : act::repeat(round.reversed(), times);
    }

private:
    const Action& at(std::size_t) const override { return round; }
    // For `withoutEnd` this compares 1 or more with -1, so no round is the last.
    bool isLast(std::size_t position) const override { return static_cast<long>(position) + 1 == times; }
    bool isTimeless() const override { return hasElapsed(0, round.duration()); }

    Action round;
    int times;
};

class Spawn final : public Motion {
public:
    explicit Spawn(std::vector<Action> actions) : Motion(longestOf(actions)), parts(std::move(actions)) {}

    void start(Node& node) override {
        // The pointers lead into `parts`, which must not change in size while a run is on. A null
        // marks a part that is finished.
        unfinished.clear();
        for (const Action& part : parts) {
            part->start(node);
            unfinished.push_back(&part);
        }
    }

    void seek(Node& node, double elapsed) override {
        for (const Action*& part : unfinished) {
            // With parts of 0.2 s and 0.5 s, a seek to 0.3 finishes the first at its own 0.2 and
            // takes the second to 0.3. The pointer is cleared before `finish` runs, so that part
            // is neither sought nor stopped again.
            if (!part || RunningAction::interrupted())
                continue;
            // The longest parts run on until `stop`, so that an easing may take them beyond their end and back.
            if (part->duration() < duration() && hasElapsed(elapsed, part->duration()))
                (*std::exchange(part, nullptr))->finish(node);
            else
                (*part)->seek(node, elapsed);
        }
    }

    void stop(Node& node) override {
        // Stops the parts that ran to the very end. Any of them may cut the run short, so this is
        // asked before each one.
        for (const Action* part : unfinished)
            if (part && !RunningAction::interrupted())
                (*part)->stop(node);
    }

    Action reversed() const override {
        std::vector<Action> reversed = reverseOf(parts);
        for (Action& part : reversed) {
            // The shorter parts wait, so that the way back mirrors the way there: beside a part of
            // 0.5 s, one of 0.2 s took the first 0.2 s and now takes the last.
            const auto wait = static_cast<float>(duration() - part.duration());
            part = act::after(wait, std::move(part));
        }
        return act::spawn(std::move(reversed));
    }

private:
    std::vector<Action> parts;
    std::vector<const Action*> unfinished;
};

// Drops empty actions, so the groups can use each one without a check and have at least one.
template <class Group>
Action grouped(std::vector<Action> actions) {
    std::erase_if(actions, [](const Action& action) { return !action; });
    if (actions.empty())
        return {};
    return std::make_unique<Group>(std::move(actions));
}

} // namespace

Action act::sequence(std::vector<Action> steps) {
    return grouped<Sequence>(std::move(steps));
}

Action act::spawn(std::vector<Action> parts) {
    return grouped<Spawn>(std::move(parts));
}

Action act::repeat(Action action, int times) {
    // Turning away negative counts also keeps -1, which `Repeat` reads as endless, from coming in
    // this way.
    if (!action || times <= 0)
        return {};
    return std::make_unique<Repeat>(std::move(action), times);
}

Action act::forever(Action action) {
    if (!action)
        return {};
    return std::make_unique<Repeat>(std::move(action), Repeat::withoutEnd);
}

Action act::thereAndBack(Action action) {
    // Has to be made before `action` is moved from. If it is empty, the sequence drops it and just
    // the way there remains.
    Action back = action.reversed();
    return sequence(std::move(action), std::move(back));
}

Action act::after(float seconds, Action action) {
    return sequence(delay(seconds), std::move(action));
}

} // namespace nivaro
