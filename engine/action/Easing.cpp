/*
 * Bends the time of another action. `Ease` wraps the action and passes `start` and `stop` straight
 * on, but sends each seek through a curve first; the functions below differ in the curve they
 * choose. An ease-out is mostly the mirror of its ease-in, so one formula serves both.
 */
#include "engine/action/Actions.h"

#include "engine/action/Curves.h"

#include <cmath>

namespace nivaro {
namespace {

using Curve = std::function<float(float)>;

/// The curve played backwards: an ease-in becomes the matching ease-out.
Curve mirrored(Curve curve) {
    // With a square as the curve, 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return [curve = std::move(curve)](float t) { return 1 - curve(1 - t); };
}

/// The curve for the first half and its mirror for the second.
Curve symmetric(Curve curve) {
    // Each half is played at double speed and half height, and they meet at 0.5. With a square,
    // 0.25 gives 0.125 and 0.75 gives 0.875.
    return [curve = std::move(curve)](float t) { return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2; };
}

class Ease final : public Motion {
public:
    Ease(Action action, Curve curve) : Motion(action.duration()), inner(std::move(action)), curve(std::move(curve)) {}

    void start(Node& node) override { inner->start(node); }
    void stop(Node& node) override { inner->stop(node); }
    // The mirror makes the way back pass the same places at the mirrored times. An action without
    // a reverse stays without one, as `ease` returns empty for it.
    Action reversed() const override { return act::ease(inner.reversed(), mirrored(curve)); }

    void seek(Node& node, double elapsed) override {
        // The ends are not bent, so that they stay exact.
        const bool inside = elapsed > 0 && elapsed < duration() && std::isfinite(duration());
        // Over 2 s with a square, a seek to 1 becomes a seek to 0.5. Actions of no length or
        // without end get their time unbent, which also avoids dividing by zero or infinity.
        inner->seek(node, inside ? duration() * curve(static_cast<float>(elapsed / duration())) : elapsed);
    }

private:
    Action inner;
    Curve curve;
};

Curve power(float exponent) {
    return [exponent](float t) { return std::pow(t, exponent); };
}

} // namespace

Action act::ease(Action action, Curve curve) {
    if (!action)
        return {};
    return std::make_unique<Ease>(std::move(action), std::move(curve));
}

Action act::easeIn(Action action, float rate) {
    return ease(std::move(action), power(rate));
}

// A root, not the mirror that `easeIn` gets when reversed: at rate 2, 0.25 gives 0.5 here and
// 0.4375 there.
Action act::easeOut(Action action, float rate) {
    return ease(std::move(action), power(1 / rate));
}

Action act::easeInOut(Action action, float rate) {
    return ease(std::move(action), symmetric(power(rate)));
}

Action act::sineIn(Action action) {
    return ease(std::move(action), curves::sineIn);
}

Action act::sineOut(Action action) {
    return ease(std::move(action), mirrored(curves::sineIn));
}

Action act::sineInOut(Action action) {
    return ease(std::move(action), curves::sineInOut);
}

// The curve itself starts slightly above 0, at 2 to the power of -10; the unbent ends in `Ease`
// make the start exact.
Action act::exponentialIn(Action action) {
    return ease(std::move(action), curves::exponentialIn);
}

Action act::exponentialOut(Action action) {
    return ease(std::move(action), mirrored(curves::exponentialIn));
}

Action act::backIn(Action action) {
    return ease(std::move(action), curves::backIn);
}

Action act::backOut(Action action) {
    return ease(std::move(action), mirrored(curves::backIn));
}

Action act::bounceIn(Action action) {
    return ease(std::move(action), mirrored(curves::bounceOut));
}

Action act::bounceOut(Action action) {
    return ease(std::move(action), curves::bounceOut);
}

Action act::elasticOut(Action action, float period) {
    return ease(std::move(action), [period](float t) { return curves::elasticOut(t, period); });
}

} // namespace nivaro
