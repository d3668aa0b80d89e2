/*
 * Shows the stored balance and how it last changed. The constructor makes the children, lays them
 * out in one of two forms and writes the balance. `showChange` then either writes the new balance
 * at once or starts a count that `updateCoinLabel` moves on step by step, and a gain ends in the
 * fading amount of `coinAddNum`. The balance is read from `ModeBaseData` each time, so a change
 * must be stored before it is reported here.
 */
#include "game/shell/DiamondCounter.h"

#include "engine/action/Actions.h"
#include "engine/core/FrameTime.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/data/ModeBaseData.h"
#include "game/shell/Fonts.h"

#include <fmt/core.h>

namespace nivaro {

namespace {

/// About how many frames a count takes, unless it goes by ones.
constexpr int countingFrames = 40;
constexpr float amountDelay = 0.02f;
constexpr float amountFadeSeconds = 2;
constexpr Color amountColor{0, 255, 0};

int storedBalance() {
    return ModeBaseData::GetInstance().getCurCoinNum();
}

} // namespace

DiamondCounter::DiamondCounter(bool compact) : coinCompact(compact) {
    plus = &add<Sprite>({.anchor = anchor::right, .tag = plusTag}, "coinAdd.png");
    coinLabel = &add<Label>({.anchor = anchor::right, .name = "Label_coin"}, "", fonts::body, 48);
    icon_ = &add<Sprite>({.tag = iconTag, .name = "Image_coin"}, "Icon_Diamond.fw.png");
    coinAddLabel = &add<Label>({.anchor = anchor::top, .color = amountColor, .opacity = 0}, "", fonts::body, 22);
    setSize({300, icon_->height() + 20});
    setAnchor(anchor::topRight);
    if (compact)
        makeCompact();
    showBalance(storedBalance());
}

void DiamondCounter::makeCompact() {
    setSize(add<Sprite>({.anchor = anchor::bottomLeft}, "diamondsBg.png").size());
    setAnchor(anchor::topLeft);
    plus->setVisible(false);
    icon_->setVisible(false);
    icon_->setPosition({width() / 2, -40});
    coinLabel->setAnchor(anchor::left);
    coinLabel->setColor(colors::black);
    coinLabel->setZ(3);
    coinLabel->setFontSize(30);
    coinLabel->setPosition({40, height() / 2});
    coinAddLabel->setPosition({width() / 2, 0});
}

void DiamondCounter::showChange(int amount, bool animate) {
    coinAddValue = amount;
    if (animate) {
        // The store already holds the new balance, so taking the amount off gives the one to count
        // from.
        coinShowNum = storedBalance() - amount;
        // Whole division: 85 gives steps of 2, while 30 gives 0 and so falls back to ones. An
        // amount of 0 gets -1 and ends on the first step.
        coinStep = amount / countingFrames;
        if (coinStep == 0)
            coinStep = amount > 0 ? 1 : -1;
        schedule(&DiamondCounter::updateCoinLabel, frameTime);
        return;
    }
    // A count still under way would write its own number over the balance on its next step.
    unschedule(&DiamondCounter::updateCoinLabel);
    showBalance(storedBalance());
    if (amount > 0)
        scheduleOnce(&DiamondCounter::coinAddNum, amountDelay);
}

void DiamondCounter::showBalance(int diamonds) {
    coinLabel->setNumber(diamonds);
    UpdateCoinPosition();
}

void DiamondCounter::UpdateCoinPosition() {
    // `makeCompact` has given this form fixed places, which must not follow the width of the
    // number.
    if (coinCompact)
        return;
    // Laid out from right to left, each piece from the width of the one before it, so this has to
    // run again whenever the number changes.
    const float middle = height() / 2;
    plus->setPosition({width() - 10, middle});
    coinLabel->setPosition({plus->x() - plus->width() - 10, middle});
    coinAddLabel->setPosition({coinLabel->x() - coinLabel->width() / 2, middle - coinLabel->height() / 2 + 8});
    icon_->setPosition({coinLabel->x() - coinLabel->width() - 40, middle});
}

void DiamondCounter::updateCoinLabel() {
    const int stored = storedBalance();
    const bool countsUp = coinStep > 0;
    coinShowNum += coinStep;
    // The last step may reach or pass the balance, which is then shown itself: for 85 in steps of
    // 2, the 43rd step would make 86. As the balance is read anew on each step, a change during
    // the count moves its end.
    if (countsUp ? coinShowNum < stored : coinShowNum > stored) {
        showBalance(coinShowNum);
        return;
    }
    showBalance(stored);
    unschedule(&DiamondCounter::updateCoinLabel);
    scheduleOnce(&DiamondCounter::coinAddNum, amountDelay);
    if (countsUp) {
        // Diamonds that fly to the icon leave it pulsing.
        icon_->stopAllActions();
        icon_->setScale(1);
    }
}

void DiamondCounter::coinAddNum() {
    const bool isGain = coinAddValue > 0;
    coinAddLabel->setVisible(isGain);
    coinAddLabel->setText(fmt::format("({}{})", isGain ? "+" : "", coinAddValue));
    // A fade left from an earlier gain would go on pulling the opacity down.
    coinAddLabel->stopAllActions();
    coinAddLabel->setOpacity(255);
    coinAddLabel->run(act::fadeTo(amountFadeSeconds, 0));
}

} // namespace nivaro
