/*
 * Puts up a card over a backdrop with a heading, three lines of advice in the player's language
 * and one button. The constructor builds it all, and `panel` must be set before `addMessage` adds
 * to it. The button is the way out: `event_play` flies the card off and has the layer removed from
 * the callback.
 */
#include "game/shell/UnNetWorkLayer.h"

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/audio/MusicManager.h"
#include "game/shell/Fonts.h"
#include "game/shell/PopupCard.h"

namespace nivaro {

namespace {

struct Line {
    const char* english;
    const char* chinese;
    float y;
};

// Each `y` is a height on the 370-point card: the rows stand 45 points apart, between the heading
// at 320 and the button at 55.
constexpr Line message[] = {
    {"Please connect to internet and", "你错过了领取免费钻石的机会，请检查网络", 227},
    {"turn on WLAN for “Nivaro 4”", "并在iPhone的设置里为“雪键(官方版)”", 182},
    {"in Settings to get free diamonds!", "打开WLAN，更多钻石等着你~~", 137},
};

} // namespace

UnNetWorkLayer::UnNetWorkLayer() {
    add<Backdrop>();
    panel = &add<PopupCard>(
        {}, PopupCard::Style{.height = 370, .color = {238, 71, 97}, .bandHeight = 50, .cap = PopupCard::narrowCap});
    addMessage();
    panel->add<Button>({.at = {panel->width() / 2, 55}, .color = Color{18, 161, 227}}, "ui/WatchADV_RES/button1.png")
        .setTitle(localized("Got it", "我知道了"), titleFontName, isChinese ? 32 : 36)
        .onTap([this] { event_play(); });
}

void UnNetWorkLayer::addMessage() {
    panel->add<Label>({.at = {panel->width() / 2, 320}}, "OH NO~~", fonts::bold, 45);
    for (const Line& line : message) {
        panel->add<Label>({.at = {73, line.y}, .anchor = anchor::left, .color = Color{98, 116, 126}},
                          localized(line.english, line.chinese), textFontName, isChinese ? 22 : 28);
    }
}

void UnNetWorkLayer::event_play() {
    // Two notes at once.
    musicManager.buttonSound();
    musicManager.buttonSound();
    // Removing the layer directly would take the card with it before its flight could be seen.
    panel->flyOff([this] { remove(); });
}

} // namespace nivaro
