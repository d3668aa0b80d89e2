/*
 * Shows a popup card with the balance and a button that pays out diamonds through a rewarded
 * video. The tap hands the grant to the video as its callback; the grant raises the stored balance
 * at once, while the label pops up with a lower number and catches up when the pop ends. The
 * opener hears of the change at that moment, or on closing if the label is still moving.
 */
#include "game/economy/BuyDiamond.h"

#include "engine/action/Actions.h"
#include "engine/core/Services.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/audio/MusicManager.h"
#include "game/data/ModeBaseData.h"
#include "game/economy/RewardEffects.h"
#include "game/shell/Fonts.h"
#include "game/shell/PopupCard.h"
#include "game/shell/RewardedVideo.h"

namespace nivaro {
namespace {

constexpr int bannerTag = 99;
constexpr Color amountColor{192, 102, 29};

// The slot through which `getIntance` finds the shop: the constructor fills it and `onCloseEvt`
// empties it.
struct OpenShop {
    Handle<BuyDiamond> shop;
};

int balance() {
    return ModeBaseData::GetInstance().getCurCoinNum();
}

} // namespace

BuyDiamond* BuyDiamond::getIntance() {
    return service<OpenShop>().shop.get();
}

BuyDiamond::BuyDiamond(bool shortfall, ShopCallbacks callbacks) : callbacks(std::move(callbacks)) {
    service<OpenShop>().shop = this;
    Wbody();
    // Must follow `Wbody`, which creates the panel that the banner is added to.
    if (shortfall)
        addDiamondInsufficient();
}

void BuyDiamond::Wbody() {
    add<Backdrop>();
    panel =
        &add<PopupCard>({}, PopupCard::Style{.height = 672, .color = PopupCard::blue, .bandHeight = 176, .hat = true});
    const Label& title = panel->addTitle("DIAMONDS SHOP", "钻石商店", 85);
    coinLabel = &panel->addBalanceRow(title.y() - 68, 36, balance());
    panel->addCloseButton([this] { onCloseEvt(); });
    createItemByID();
    panel->add<Sprite>({.at = {panel->width() / 2, 170}}, "ui/WatchADV_RES/diamondHoard.png");
    panel->dropIn();
}

void BuyDiamond::createItemByID() {
    auto& row = panel->add<Sprite>({.at = {panel->width() / 2, 374}, .color = PopupCard::buttonColor, .opacity = 26},
                                   PopupCard::widePlate);
    const float middle = row.height() / 2;
    row.add<Sprite>({.at = {65, middle}, .scale = 0.87f}, "Icon_Diamond.fw.png");
    row.add<Label>({.at = {80, middle}, .anchor = anchor::left, .color = amountColor},
                   timesText(ModeBaseData::GetInstance().getWatchVideoReward()), fonts::bold, 40);
    auto& videoButton =
        row.add<Button>({.at = {row.width(), middle}, .anchor = anchor::right, .color = PopupCard::buttonColor},
                        "ui/WatchADV_RES/basicBg_002.png");
    videoButton.add<Sprite>({.at = videoButton.size().centre()}, "ui/WatchADV_RES/FreeButton_001.png");
    videoButton.onTap([this] { event_play(); });
}

void BuyDiamond::addDiamondInsufficient() {
    // Over the picture, so that the offer can be read meanwhile.
    auto& banner = panel->add<Layout>({.at = {panel->width() / 2, 170}, .anchor = anchor::centre, .tag = bannerTag},
                                      Size{windowSize().width, 120}, colors::red.withAlpha(220));
    const char* noEnoughText = localized("No Enough Diamonds!", "钻石不足");
    banner.add<Label>({.at = banner.size().centre()}, noEnoughText, fonts::body, 54);
    // The fade runs on the banner alone; without the cascade its text would stay opaque until the
    // banner is removed, 1.5 seconds after it appeared.
    banner.setCascadeOpacity(true);
    banner.run(act::sequence(act::delay(1), act::fadeOut(0.5f), act::removeSelf()));
}

void BuyDiamond::event_play() {
    MusicManager::getInstance().buttonSound();
    RewardedVideo::play(*this, [this] { grantReward(); });
}

void BuyDiamond::grantReward() {
    auto& player = ModeBaseData::GetInstance();
    player.addCoin(player.getWatchVideoReward());
    updateCoinNum(50);
}

// Only the display lags, for the reward is already in the balance. With 120 diamonds after the
// grant and `shownLess` 50, the label pops up at 70 and `resetCoinNUm` sets it to 120.
void BuyDiamond::updateCoinNum(int shownLess) {
    MusicManager::getInstance().watchVedioReward();
    coinLabel->setNumber(balance() - shownLess);
    popUp(*coinLabel, [this] { resetCoinNUm(); });
}

void BuyDiamond::resetCoinNUm() {
    if (callbacks.coinChangedCallback)
        callbacks.coinChangedCallback();
    coinLabel->setNumber(balance());
}

void BuyDiamond::onCloseEvt() {
    MusicManager::getInstance().buttonSound();
    // The opener hears of a reward even if its pop is cut short.
    if (coinLabel->actionCount() > 0)
        resetCoinNUm();
    // Emptied before the callback, so that an opener asking `getIntance` from there no longer
    // finds this shop.
    service<OpenShop>().shop = nullptr;
    if (callbacks.closeCallback)
        callbacks.closeCallback();
    // Comes last, since the lines above still use members of this layer.
    remove();
}

} // namespace nivaro
