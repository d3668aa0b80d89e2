#include "game/modes/action/match/MBSortingLayer.h"

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/BackButton.h"
#include "game/modes/action/boards/CountdownBoard.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

/// Below the top of the window, where the front chip stands.
constexpr float frontDepth = 742;
constexpr float frontScale = 1.1f;
constexpr float gap = 15;
/// Between the front chip and the rest of the queue.
constexpr float queueLead = 49;
constexpr float buttonRise = 85;
constexpr float buttonInset = 15;
constexpr float moveSeconds = 0.1f;
/// The queue is topped up by this many whenever it has fallen to as many.
constexpr int refill = 10;
/// The chips drawn from two colours, then from three; after them from all four.
constexpr int twoColourItems = 6;
constexpr int threeColourItems = 10;
/// Matches that bring in the third and the fourth button.
constexpr int thirdButtonAt = 6;
constexpr int fourthButtonAt = 10;
/// From the window's right edge to the middle of the clock, at the least.
constexpr float clockInset = 80;

std::string colourPicture(int number) {
    return fmt::format("image/ModeTrueColor30/color0{}.png", number);
}

} // namespace

void MBSortingLayer::Wbody() {
    for (int k = 0; k < refill; ++k)
        addItem(k <= 5 ? std::optional(queuePlace(k)) : std::nullopt);
    addChoosePic(1);
    addChoosePic(2);
    clock = &add<CountdownBoard>({}, Countdown::Rules{.start = seconds, .drain = 1});
    clock->onShow = [this](const Countdown&) { showClock(); };
    clock->onOut = [this] { gameOver(); };
    showClock();
    add<BackButton>({.at = {20, scoreBg->y()}}, BackButton::Ask{.onPress = true,
                                                                .clicks = false,
                                                                .tip = localized("Back To Main Page?", "返回主界面?"),
                                                                .onYes = [this] { backToModeSelect(); },
                                                                .onNo = [this] { cancleBack(); }});
}

Vec2 MBSortingLayer::queuePlace(int k) const {
    const float front = winSize.height - frontDepth;
    if (k == 0)
        return {winSize.width / 2, front};
    const float height = Sprite(colourPicture(1)).height();
    const float n = static_cast<float>(k);
    return {winSize.width / 2, front + n * height + gap * n + queueLead};
}

Vec2 MBSortingLayer::buttonEdge(int number, float width) const {
    const float y = std::trunc(winSize.height - frontDepth + (number <= 2 ? -buttonRise : buttonRise));
    return {std::trunc(number % 2 == 1 ? width / 2 : winSize.width - width / 2), y};
}

void MBSortingLayer::addItem(std::optional<Vec2> at) {
    const int colours = itemsMade < twoColourItems ? 2 : itemsMade < threeColourItems ? 3 : 4;
    const int colour = getRandomNumber(0, colours) + 1;
    ++itemsMade;
    auto& item = add<Sprite>({.tag = colour, .scale = items.empty() ? frontScale : 1}, colourPicture(colour));
    item.setPosition(at ? *at : Vec2{winSize.width / 2, items.back()->y() + gap + item.height()});
    items.push_back(&item);
}

void MBSortingLayer::addChoosePic(int number) {
    auto& button = add<ImageView>({.tag = number}, colourPicture(number));
    buttons.push_back(&button);
    button.onTap([this, &button] { press(button); });
    button.setTouchEnabled(true);
    const bool isLeft = number % 2 == 1;
    const Vec2 edge = buttonEdge(number, button.width());
    button.setPosition(edge + Vec2{isLeft ? -button.width() : button.width(), 0});
    button.run(act::moveTo(moveSeconds, edge + Vec2{isLeft ? buttonInset : -buttonInset, 0}));
}

int MBSortingLayer::frontColour() const {
    return items.empty() ? 0 : items.front()->tag();
}

void MBSortingLayer::press(const ImageView& button) {
    start();
    if (button.tag() != frontColour()) {
        musicManager->overSound();
        return;
    }
    ++hitCount;
    // Before the new button, whose picture may not have been read yet.
    musicManager->autoPlayMusic();
    if (hitCount == thirdButtonAt)
        addChoosePic(3);
    if (hitCount == fourthButtonAt)
        addChoosePic(4);
    Sprite* front = items.front();
    items.erase(items.begin());
    front->run(act::sequence(act::spawn(act::scaleTo(moveSeconds, 0), act::moveTo(moveSeconds, button.position())),
                             act::call([this](Node& flown) {
                                 flown.remove();
                                 if (items.size() <= refill)
                                     for (int k = 0; k < refill; ++k)
                                         addItem();
                             })));
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k == 0)
            items[k]->setScale(frontScale);
        items[k]->stopAllActions();
        items[k]->run(act::moveTo(moveSeconds, queuePlace(static_cast<int>(k))));
    }
}

void MBSortingLayer::start() {
    if (started)
        return;
    started = true;
    // The clock goes by whole seconds.
    clock->run(1);
}

void MBSortingLayer::showClock() {
    const int left = static_cast<int>(clock->remaining());
    scoreLabel->setText(fmt::format("{:02d}:{:02d}", left / 60, left % 60));
    // The clock is wider than a score, and gives way to the edge of the window.
    scoreLabel->setX(winSize.width - std::max(clockInset, scoreLabel->width() / 2));
}

void MBSortingLayer::gameOver() {
    showClock();
    stopped = true;
    for (ImageView* button : buttons)
        button->setTouchEnabled(false);
}

void MBSortingLayer::backToModeSelect() {
    BackButton::leaveTo(Screen::modeBrowser);
}

Move MBSortingLayer::chooseMove() const {
    if (stopped)
        return {};
    const auto button = std::ranges::find(buttons, frontColour(), &Node::tag);
    // A button that is still sliding in is left until it stands.
    if (button == buttons.end() || (*button)->actionCount() > 0)
        return {};
    return {{(*button)->worldBox().centre()}};
}

} // namespace nivaro
