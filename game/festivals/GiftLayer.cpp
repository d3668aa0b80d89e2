/*
 * Runs a gift from arrival to payout as a chain of callbacks. The constructor builds the screen
 * and plays the arrival, a tap on the button calls open(), the end of the bursting animation calls
 * onEndCall(), and a timer then calls playRemove(), which ends with the layer removing itself. The
 * flag `opened` keeps the first steps from running twice, and the two subclasses supply nothing
 * but a skin.
 */
#include "game/festivals/GiftLayer.h"

#include "engine/action/Actions.h"
#include "engine/animation/AnimatedLayout.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "game/audio/MusicManager.h"
#include "game/economy/RewardEffects.h"
#include "game/result/OfferBars.h"

namespace nivaro {

namespace {

constexpr int leastPrize = 20;
constexpr int mostPrize = 200;
constexpr int flashZ = 100;
constexpr float bob = 25;

/// The capsule offers below the gift, which the prize may have made affordable.
void refreshCapsuleOffers(Node& node) {
    // Bars may sit at any depth, so the walk goes through the whole tree below the node.
    for (Node* child : node.children()) {
        if (auto* bar = dynamic_cast<CapsuleBar*>(child))
            bar->updateGashapon();
        refreshCapsuleOffers(*child);
    }
}

// Each round goes 25 up, 50 down in two steps and 25 up again. The moves add up to zero, so
// endless repeats don't carry the node away from its place.
Action bobbing() {
    return act::forever(act::sequence(act::moveBy(1, {0, bob}), act::moveBy(1, {0, -bob}), act::moveBy(1, {0, -bob}),
                                      act::moveBy(1, {0, bob})));
}

} // namespace

GiftLayer::GiftLayer(const GiftSkin& skin)
    : box(add<AnimatedLayout>({.at = {winSize.width / 2, winSize.height - 400}, .z = 2}, skin.layout)),
      caption(add<Label>({.at = {winSize.width / 2, winSize.height - 135}, .z = 3, .color = skin.captionColor},
                         isChinese ? skin.chineseCaption : skin.englishCaption, "Arial-BoldMT", 60)),
      openButton(add<Button>({.at = {winSize.width / 2, winSize.height - 928}, .z = 3}, skin.openPicture)) {
    auto& shade = add<Layout>({}, winSize, Color{0, 0, 0, 220});
    // An empty handler is enough to make the shade take taps instead of leaving them to what lies
    // below.
    shade.onTap([] {});
    backdrop = &shade;
    auto& holder = add<Layout>({.z = 1}, winSize, Color{40, 82, 139, 0});
    holder.onTap([] {});
    prizeHolder = &holder;

    caption.setAlignment(TextAlign::Centre);
    box.play("1", Looping::Once);
    box.setOnComplete([this] {
        // Only the end of the arrival may start the waiting loop; once the gift is opened, this
        // must not replace the burst.
        if (!opened && box.animationName() == "1")
            box.play("2", Looping::Forever);
    });
    openButton.onTap([this] { open(); });
}

void GiftLayer::open() {
    if (opened)
        return;
    opened = true;
    caption.run(act::fadeOut(0.1f));
    openButton.setVisible(false);
    box.play("3", Looping::Once);
    // Replaces the arrival's handler, so the end of "3" leads to the payout.
    box.setOnComplete([this] { onEndCall(); });
}

void GiftLayer::onEndCall() {
    // Cleared so that a further completion can't pay a second prize.
    box.setOnComplete({});
    auto& flash = add<Layout>({.at = winSize.centre(), .anchor = {0.5f, 0.5f}, .z = flashZ},
                              Size{winSize.width * 2, winSize.height * 2}, Color{255, 255, 255});
    flash.run(act::fadeTo(0.5f, 0));
    musicManager.playEffect("music/musicOther/Gashapon_GetNormal.mp3");

    const Vec2 centre = winSize.centre();
    addTurningLight(*prizeHolder);
    // Drawn once and kept, so that the label, the payment and prize() agree on the amount.
    won = randomInt(leastPrize, mostPrize);
    auto& count =
        prizeHolder->add<Label>({.at = {centre.x, winSize.height * 0.75f}, .z = 1, .color = Color{0, 191, 255}},
                                std::to_string(won), "Arial-BoldMT", 120);
    auto& gem = prizeHolder->add<Sprite>({.at = centre, .z = 1}, "bigGem.png");
    count.run(bobbing());
    gem.run(bobbing());
    // Runs beside the bobbing: one action changes the gem's position, the other its scale.
    gem.run(act::forever(
        act::sequence(act::scaleTo(1, 1.02f), act::scaleTo(1, 1), act::scaleTo(1, 0.98f), act::scaleTo(1, 1))));

    // Without a BaseLayer as parent the prize still shows, but this step is skipped.
    if (auto* screen = dynamic_cast<BaseLayer*>(parent())) {
        screen->showAddCoinAnimation(won, true);
        refreshCapsuleOffers(*screen);
    }
    scheduleOnce(&GiftLayer::playRemove, 1.5f);
}

void GiftLayer::playRemove() {
    for (Node* part : prizeHolder->children())
        part->run(act::fadeOut(1));
    backdrop->run(act::fadeOut(1));
    // The delay matches the 1 s fades, so the layer goes as they finish, about 2.5 s after the
    // burst.
    run(act::sequence(act::delay(1), act::removeSelf()));
}

ChristmasGameOver::ChristmasGameOver()
    : GiftLayer({.layout = "action/16christmas/16christmas_dalibao.csb",
                 .englishCaption = "Here's a Gift from \nSanta Claus",
                 .chineseCaption = "一大波圣诞礼物来袭~",
                 .captionColor = {213, 6, 234},
                 .openPicture = "HolidayRes/Christmas/ui/open.png"}) {}

NewYearGameOver::NewYearGameOver()
    : GiftLayer({.layout = "action/16chunjie_dalibao/16chunjie_dalibao.csb",
                 .englishCaption = "Here's a Gift from \nChinese New Year",
                 .chineseCaption = "一大波新年礼物来袭~",
                 .captionColor = {233, 29, 37},
                 .openPicture = "action/16chunjie_dalibao/open.png"}) {}

} // namespace nivaro
