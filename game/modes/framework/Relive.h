#pragma once

#include "game/shell/BaseLayer.h"

namespace nivaro {

/// The offer to go on after a loss, for diamonds or a video, which runs out after five seconds.
class Relive final : public BaseLayer {
public:
    struct DataReLive {
        /// Diamonds.
        int cost = 1;
        /// What is missing to the best, or to the mode's own goal.
        int gap = 1;
        /// A cheering line in place of the gap.
        bool showMotto = true;
        /// Empty for "CONTINUE".
        std::string buttonText;
        std::function<void()> onContinue;
        std::function<void()> onCancel;
    };

    /// Puts the screen on top of the running scene. It runs exactly one of the two callbacks and removes itself.
    static Relive& create(DataReLive data);

    explicit Relive(DataReLive data);
};

} // namespace nivaro
