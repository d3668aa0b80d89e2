#pragma once

#include "game/shell/BaseLayer.h"

namespace nivaro {

class AnimatedLayout;
class Button;
class Label;
class RadialProgress;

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

    /// Puts the screen on top of the game's scene. It runs exactly one of the two callbacks and removes itself.
    static Relive& create(Node& game, DataReLive data);

    explicit Relive(DataReLive data);

    /// What the game offered.
    const DataReLive& offered() const { return offer; }

private:
    enum class State { offering, waitingForVideo, leaving };

    static constexpr int countdownSeconds = 5;

    Button& addContinueButton(float y, Color color, float captionSize);
    void addPayButton();
    void addVideoButton();
    void addEncouragement();
    void addCountdown();
    void csbAct(AnimatedLayout& icon);
    void actOutOver();
    void update(float seconds) override;

    void event_OK(bool pay);
    void event_Video();
    void event_Cancel();
    void gameContinue();
    void removeNodeSelf() { remove(); }

    DataReLive offer;
    State state = State::offering;
    int secondsLeft = countdownSeconds;
    double secondFraction = 0;
    Node* overlay = nullptr;
    Node* panel = nullptr;
    Label* countdownLabel = nullptr;
    RadialProgress* progressRing = nullptr;
};

} // namespace nivaro
