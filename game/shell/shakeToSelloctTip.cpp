/*
 * Proposes one game in one mode on a card that pops up, with the game's tile as a picture and a
 * play button below it. The two ids are fixed at construction and serve both the tile and the
 * start. Playing starts the game and removes the dialogue shortly after, while the close button
 * and the backdrop fly the card off first.
 */
#include "game/shell/shakeToSelloctTip.h"

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/audio/MusicManager.h"
#include "game/bridge/BridgeAd.h"
#include "game/menus/ButtonCreate.h"
#include "game/menus/GameStart.h"
#include "game/shell/Fonts.h"
#include "game/shell/PopupCard.h"

namespace nivaro {

shakeToSelloctTip::shakeToSelloctTip(int gameID, int modeID) : gameID(gameID), modeID(modeID) {
    BridgeAd::onTalkingDataEvent(BridgeAd::E_ButtonName::randomMode);
    add<Backdrop>().onTap([this] { event_close(); });
    // Starts at scale 0 for the pop at the end of the constructor: 0.1 s of waiting, 0.15 s up to
    // 1.2 and 0.1 s back to 1, so the music plays after 0.35 s.
    panel = &add<PopupCard>({.scale = 0}, PopupCard::Style{.height = 630, .hat = true, .bodyColor = {250, 250, 250}});
    // The card takes touches itself, so that a tap on its face does not count as one on the
    // backdrop, which closes the dialogue.
    panel->setTouchEnabled(true);
    panel->addTitle("RANDOM MODE", "随机模式", 105);
    panel->addCloseButton([this] { event_close(); });
    addProposal();
    panel->run(
        act::sequence(act::delay(0.1f), act::scaleTo(0.15f, 1.2f), act::scaleTo(0.1f, 1), [this] { PlayMusic(); }));
}

void shakeToSelloctTip::addProposal() {
    const float middle = panel->width() / 2;
    const Vec2 tile{middle, 275};
    panel->add<Label>({.at = tile + Vec2{0, 120}, .color = Color{143, 111, 101}},
                      localized("Try this mode?", "挑战这个模式?"), titleFontName, 48);
    // A faint black board, 1% larger than its picture and added before the tile, so that it lies
    // beneath as a shadow.
    panel->add<Sprite>({.at = tile, .scale = 1.01f, .color = colors::black, .opacity = 40},
                       winSize.height == 1136 ? "Table_iPhone5.png" : "Table_iPad2.png");
    // There may be no button for these ids, and then only the shadow shows. The tile is deaf
    // because the play button does the starting.
    if (auto game = ButtonCreate::createButtonByID(gameID, modeID))
        panel->add({.at = tile}, std::move(game)).button.setTouchEnabled(false);
    panel->add<Label>({.at = tile - Vec2{0, 120}, .color = Color{164, 134, 125}},
                      localized("Don't like this mode? Shake Again!", "不喜欢? 再摇一次!"), textFontName, 27);

    auto& play = panel->add<Button>({.at = tile - Vec2{0, 190}, .color = PopupCard::buttonColor}, PopupCard::widePlate);
    play.add<Sprite>({.at = play.size().centre() + Vec2{0, 3}, .scale = 0.85f}, "Icon_Replay.fw.png");
    play.onTap([this] { event_OK(); });
}

void shakeToSelloctTip::event_OK() {
    PlayMusic();
    tryToStart(gameID, modeID, Slide::fromRight);
    event_Cancel();
}

void shakeToSelloctTip::event_Cancel() {
    // Removal comes 0.02 s later and without the flight that `event_close` gives the card.
    scheduleOnce(&shakeToSelloctTip::removedialogue, 0.02f);
}

void shakeToSelloctTip::event_close() {
    musicManager.buttonSound();
    panel->flyOff([this] { removedialogue(); });
}

void shakeToSelloctTip::PlayMusic() {
    musicManager.playMusicRandom();
}

} // namespace nivaro
