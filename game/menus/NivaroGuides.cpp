/*
 * Shows a tip card whose icon acts out a gesture. The constructor drops the card in over a veil
 * that is still clear; GuideOutAni then darkens the veil and starts the icon moving. Closing runs
 * through visibleSelf, which flies the card off, to hideSelf, which hides the layer without
 * deleting it.
 */
#include "game/menus/NivaroGuides.h"

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/shell/Fonts.h"
#include "game/shell/PopupCard.h"

namespace nivaro {

namespace {

constexpr int guideZ = 12;
constexpr float titleDepth = 115;

} // namespace

NivaroGuides& NivaroGuides::showShakeTip(Node& screen) {
    auto& guide = screen.add<NivaroGuides>({.z = guideZ}, Type::shake);
    guide.scheduleOnce(&NivaroGuides::GuideOutAni, 0.01f);
    return guide;
}

std::unique_ptr<NivaroGuides> NivaroGuides::createGuideLayerByType(int type) {
    return std::make_unique<NivaroGuides>(type == 0 ? Type::shake : Type::search);
}

// The card is created inside the veil, so `veil` has to stay declared before `panel`.
NivaroGuides::NivaroGuides(Type type)
    : type(type), veil(add<Backdrop>({.opacity = 0}, 255)),
      panel(veil.add<PopupCard>({}, PopupCard::Style{.height = 630})) {
    panel.addTitle("TIPS", "友情提示", titleDepth);
    panel.addCloseButton([this] { visibleSelf(); });
    if (type == Type::shake)
        veil.onTap([this] { visibleSelf(); });
    addHint();
    panel.dropIn({}, 0.15f);
}

void NivaroGuides::addHint() {
    const bool shakes = type == Type::shake;
    icon = &panel.add<Sprite>({.at = {panel.width() / 2, panel.height() - titleDepth - 250}, .scale = 0.7f},
                              shakes ? "ui/SearchLayer/shake001.png" : "icon_drag.png");
    const char* text = shakes ? localized("Shake to get a Random Mode", "摇一摇会有惊喜哦")
                              : localized("Swap Down to SEARCH", "向下滑动进行搜索");
    hint = &panel.add<Label>({.at = icon->position() + Vec2{8, -160}, .color = Color{143, 111, 101}, .opacity = 150},
                             text, localized(fonts::rounded, fonts::chineseTitle), isChinese ? 42 : 40);
    hint->shrinkToWidth(panel.width() - 80);
}

void NivaroGuides::GuideOutAni() {
    veil.run(act::sequence(act::fadeTo(0.3f, 200), [this] { type == Type::shake ? shakeAni() : searchAni(); }));
    hint->setOpacity(0);
    hint->run(act::fadeIn(0.3f));
}

void NivaroGuides::shakeAni() {
    icon->setRotation(-30);
    std::vector<Action> swings;
    // Four swings of 0.04 seconds and seven of 0.06 end at -30, where the icon began, so the loop
    // has no jump.
    for (const float degrees : {-60, 0, -55, 5})
        swings.push_back(act::rotateTo(0.04f, degrees));
    for (const float degrees : {-50, 10, -50, 10, -45, 15, -30})
        swings.push_back(act::rotateTo(0.06f, degrees));
    swings.push_back(act::delay(0.6f));
    icon->run(act::forever(act::sequence(std::move(swings))));
}

void NivaroGuides::searchAni() {
    // A round leaves the icon faded out and 300 lower, so both are put back before the next.
    icon->setOpacity(255);
    icon->setPosition(winSize.at({0.5f, 0.75f}));
    icon->run(act::sequence(act::spawn(act::moveBy(1.5f, {0, -300}), act::fadeOut(1.5f)), [this] { searchAni(); }));
}

void NivaroGuides::visibleSelf() {
    // Keeps a second tap on the veil from starting another flight before hideSelf turns touch on
    // again.
    veil.setTouchEnabled(false);
    panel.flyOff([this] { hideSelf(); });
}

void NivaroGuides::hideSelf() {
    setVisible(false);
    // This also ends the search tip's chain, since its next round is started by the action stopped
    // here.
    icon->stopAllActions();
    veil.setTouchEnabled(true);
}

} // namespace nivaro
