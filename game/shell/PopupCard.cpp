/*
 * Builds a popup card over a dark backdrop and moves panels in and out of the window. The card is
 * made of one cap picture, used again upside down as its foot, with two coloured strips between
 * them. The methods that add a title, buttons or a balance place them against the finished card.
 * The entry and the exit are static and work on other panels too; the member versions pass the
 * card itself.
 */
#include "game/shell/PopupCard.h"

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/data/FestivalManager.h"
#include "game/shell/Fonts.h"

namespace nivaro {

namespace {

Vec2 aboveWindow(const Node& panel) {
    // Half the height of a centred panel lies below its position, so its lower edge ends up 10
    // points above the window.
    return {panel.x(), windowSize().height + panel.height() / 2 + 10};
}

} // namespace

Backdrop::Backdrop(int darkness) : Layout(windowSize(), colors::black.withAlpha(darkness)) {
    setTag(backdropTag);
    setTouchEnabled(true);
}

PopupCard::PopupCard(const Style& style) {
    // The foot comes first because the size of its picture gives the card its width and the strips
    // their limits.
    auto& foot = add<Sprite>({.anchor = anchor::bottomLeft}, style.cap);
    foot.setFlippedY(true);
    const Size cap = foot.size();
    setSize({cap.width, style.height});
    setAnchor(anchor::centre);
    setPosition(windowSize().centre());

    // With a height of 552, a band of 156 and a cap 40 high, the band starts at 356 and the body
    // fills 40 to 356.
    const float bandBottom = height() - cap.height - style.bandHeight;
    add<Sprite>({.at = {0, height()}, .anchor = anchor::topLeft, .color = style.color}, style.cap);
    add<Layout>({.at = {0, bandBottom}}, Size{width(), style.bandHeight}, style.color);
    add<Layout>({.at = {0, cap.height}}, Size{width(), bandBottom - cap.height}, style.bodyColor);
    if (style.hat && FestivalManager::getInstance().isRunning(Festival::christmas))
        add<Sprite>({.at = {width() / 2 - 15, height() - 12}, .z = 5}, "HolidayRes/Christmas/ui/XMS_xmasHat.png");
}

Label& PopupCard::addTitle(const char* english, const char* chinese, float depth, float englishSize) {
    // A Chinese title has a size of 60 whatever `englishSize` says.
    return add<Label>({.at = {width() / 2, height() - depth}}, localized(english, chinese), fonts::title(),
                      isChinese() ? 60 : englishSize);
}

Button& PopupCard::addCloseButton(std::function<void()> onTap) {
    auto& button = add<Button>({.at = {width() - 15, height() - 15}, .anchor = anchor::topRight},
                               "ui/WatchADV_RES/stack_videoShut.png");
    button.onTap(std::move(onTap));
    return button;
}

Button& PopupCard::addVideoButton(float y, std::function<void()> onTap) {
    auto& button = add<Button>({.at = {width() / 2, y}, .color = buttonColor}, widePlate);
    button.add<Sprite>({.at = button.size().centre()}, "ui/WatchADV_RES/FreeButton_001.png");
    button.onTap(std::move(onTap));
    return button;
}

Label& PopupCard::addBalanceRow(float y, int bandOpacity, int diamonds) {
    add<Sprite>({.at = {width() / 2, y}, .opacity = bandOpacity}, "ui/WatchADV_RES/diamondBg_001.png");
    // The diamond and the number stand at a fixed x, while the band behind them is centred on the
    // card.
    add<Sprite>({.at = {380, y}, .scale = 0.87f}, "Icon_Diamond.fw.png");
    return add<Label>({.at = {270, y}}, std::to_string(diamonds), fonts::bold, 42);
}

void PopupCard::dropIn(Action then, float delay) {
    // An entry or exit that was still running would compete for the position, and its own `then`
    // could still follow.
    stopAllActions();
    setScale(1);
    dropIn(*this, 0.05f, std::move(then), delay);
}

void PopupCard::dropIn(Node& panel, float fallSeconds, Action then, float delay) {
    // The panel moves up before the delay starts, so it waits out of sight.
    panel.setPosition(aboveWindow(panel));
    // Each rise is measured from the centre of the window, not from the last stop, so the final 0
    // leaves the panel exactly in the middle.
    const auto swing = [](float seconds, float rise) {
        return act::moveTo(seconds, windowSize().centre() + Vec2{0, rise});
    };
    panel.run(act::sequence(act::delay(delay), swing(fallSeconds, -40), swing(0.1f, 20), swing(0.1f, -10),
                            swing(0.1f, 5), swing(0.1f, 0), std::move(then)));
}

void PopupCard::flyOff(Node& panel, Action then) {
    // The dip is relative, but the way out ends at a fixed place above the window. The panel is
    // not removed here; that is left to `then`.
    panel.run(act::sequence(act::moveBy(0.1f, {0, -50}), act::moveTo(0.15f, aboveWindow(panel)), std::move(then)));
}

} // namespace nivaro
