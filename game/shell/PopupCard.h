#pragma once

#include "engine/ui/Layout.h"

namespace nivaro {

class Button;
class Label;

/// Darkens the window under a dialog and takes every touch that reaches it.
class Backdrop final : public Layout {
public:
    static constexpr int backdropTag = 110;

    explicit Backdrop(int darkness = 180);
};

/// The rounded card of a popup, with a coloured head and a white body. It rests in the middle of the window.
///
///     add<Backdrop>();
///     auto& card = add<PopupCard>({}, PopupCard::Style{.height = 552, .hat = true});
///     card.addTitle("MY DIAMONDS", "我的钻石", 75);
///     card.addCloseButton([this, &card] { card.flyOff([this] { remove(); }); });
///     card.dropIn();
class PopupCard final : public Layout {
public:
    static constexpr const char* wideCap = "ui/WatchADV_RES/basicBg_001.png";
    static constexpr const char* narrowCap = "ui/WatchADV_RES/title.png";
    static constexpr const char* widePlate = "ui/WatchADV_RES/basicButton_001.png";
    static constexpr Color amber{255, 184, 0};
    static constexpr Color blue{39, 168, 215};
    static constexpr Color orchid{213, 89, 217};
    static constexpr Color buttonColor{255, 153, 0};
    static constexpr Color textColor{96, 112, 128};

    struct Style {
        float height = 0;
        Color color = amber;
        /// How far the colour reaches below the rounded top.
        float bandHeight = 156;
        /// Whether it wears a hat at Christmas.
        bool hat = false;
        Color bodyColor = colors::white;
        /// The picture of the rounded top and bottom, which sets the width.
        const char* cap = wideCap;
    };

    explicit PopupCard(const Style& style);

    /// Centred `depth` points below the top edge.
    Label& addTitle(const char* english, const char* chinese, float depth, float englishSize = 50);
    /// In the top right corner.
    Button& addCloseButton(std::function<void()> onTap);
    /// A wide button with a film camera on it.
    Button& addVideoButton(float y, std::function<void()> onTap);
    /// A diamond on a dark band; the answer is its label, which shows `diamonds`.
    Label& addBalanceRow(float y, int bandOpacity, int diamonds);

    /// Falls in from above the window and settles, in 0.45 s after `delay`.
    void dropIn(Action then = {}, float delay = 0);
    void flyOff(Action then) { flyOff(*this, std::move(then)); }
    /// The same entry for any panel that is anchored at its middle, with a fall of its own length.
    static void dropIn(Node& panel, float fallSeconds, Action then, float delay = 0);
    /// Any panel that is anchored at its middle dips and leaves by the top of the window, in 0.25 s.
    static void flyOff(Node& panel, Action then);
};

} // namespace nivaro
