/*
 * Builds a bar in its closed state, with the strip flattened and the text and icon parked one
 * width to the left. `open` then either animates the parts into place or sets their final state
 * directly, and both ways end in the icon's pulse. `showOffer` and `showStatus` switch the bar
 * between usable and merely informing, at any time after construction.
 */
#include "game/result/TipBar.h"

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/data/FestivalManager.h"
#include "game/shell/Fonts.h"

namespace nivaro {
namespace {

float textSize() {
    return isChinese() ? 46 : 38;
}

} // namespace

TipBar::TipBar(const TipData& data)
    : TipBar(data, {95, "ui/gameOverScene/pushBg_002.png", "HolidayRes/Christmas/ui/XMS_GoTextureSnow_2.png",
                    "music/System_mp3/btn_pop1.mp3"}) {}

TipBar::TipBar(const TipData& data, const Shape& shape)
    : Layout({windowSize().width, shape.height}),
      // The strip is as wide as the wider window and keeps to the right edge.
      strip(add<Sprite>({.at = size().at(anchor::right), .anchor = anchor::right, .color = data.color}, shape.strip)),
      slider(add<Node>({.at = {-width(), 0}})), icon(slider.add<Sprite>({.scale = 0}, data.iconFrame)),
      label(slider.add<Label>({}, "", localized(fonts::bold, fonts::body), textSize())), sound(shape.sound) {
    setAnchor(anchor::topLeft);
    strip.setScaleY(0);
    if (FestivalManager::getInstance().isRunning(Festival::christmas))
        strip.add<Sprite>({.at = {strip.width() / 2, 0}, .anchor = anchor::bottom}, shape.snow);
    // Place the icon before `showOffer`, which works out the room for the text from the icon's
    // position.
    icon.setPosition({width() * 0.95f - icon.width() / 2 - 30, height() / 2});
    label.setY(height() / 2);
    showOffer(localized(data.textEnglish, data.textChinese));
}

void TipBar::open(bool flourish) {
    if (flourish) {
        strip.run(act::sequence(act::scaleTo(0.2f, 1), [this] { TextMove(); }));
        return;
    }
    strip.setScale(1);
    slider.setX(0);
    icon.setScale(1);
    IconChangeBigAni();
}

void TipBar::TextMove() {
    slider.run(act::sineOut(act::moveBy(0.15f, {width(), 0})));
    // The first delay lasts as long as the slide, so the icon pops up only when the text has
    // arrived.
    icon.run(act::sequence(act::delay(0.15f), act::scaleTo(0.15f, 1.3f), act::scaleTo(0.2f, 0.9f),
                           act::scaleTo(0.2f, 1), [this] { IconChangeBigAni(); }));
    // A bar that only shows a status has its icon hidden and opens silently.
    if (icon.isVisible())
        MusicManager::getInstance().playEffect(sound);
}

void TipBar::IconChangeBigAni() {
    icon.run(act::forever(act::sequence(act::scaleTo(0.5f, 1.2f), act::scaleTo(0.5f, 1))));
}

void TipBar::showOffer(std::string text) {
    setTouchEnabled(true);
    icon.setVisible(true);
    label.setX((width() - icon.width()) / 2 - (isChinese() ? 0 : 20));
    // The text is centred on `label.x()`, so its room is twice the way to the icon, less a small
    // gap. With a width of 640, an icon of 100 and English text, the label is at 250 and the icon
    // at 528, which leaves 2 * (528 - 60 - 250) = 436.
    setText(std::move(text), 2 * (icon.x() - icon.width() * 0.6f - label.x()));
}

void TipBar::showStatus(std::string text) {
    setTouchEnabled(false);
    icon.setVisible(false);
    label.setX(width() / 2);
    setText(std::move(text), width() - 20);
}

void TipBar::setText(std::string text, float room) {
    label.setText(std::move(text));
    // Back to full size first, or a short text would keep the size to which a longer one had been
    // shrunk.
    label.setFontSize(textSize());
    label.shrinkToWidth(room);
}

} // namespace nivaro
