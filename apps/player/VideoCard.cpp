/*
 * Builds a card on a dimmed backdrop and animates it from a single frame counter. The constructor
 * makes the nodes once and keeps pointers to those that change; showAge then works out scales,
 * rotations, bar width and text afresh from the age, so nothing accumulates between frames. The
 * caller must call advance once per frame for the seconds to be right.
 */
#include "apps/player/VideoCard.h"

#include "engine/draw/ColorLayer.h"
#include "engine/draw/NineSlice.h"
#include "engine/io/Language.h"
#include "engine/text/Label.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

constexpr Color ink{35, 27, 51};
constexpr Color slate{73, 79, 95};
constexpr Color mint{47, 214, 165};
constexpr Color groove{228, 229, 236};
constexpr const char* font = "ArialRounded.ttf";

constexpr Size barSize{440, 44};
constexpr float popInSeconds = 0.15f;

Node& addBar(Node& card, Color color) {
    return card.add<NineSlice>({.at = {50, 70}, .anchor = anchor::left, .color = color}, "player/pill.png", barSize,
                               Rect{22, 22, 4, 4});
}

} // namespace

VideoCard::VideoCard() {
    add<ColorLayer>({}, ink.withAlpha(225));
    card = &add<Sprite>({.at = windowSize().centre()}, "player/video_card.png");
    rays = &card->add<Sprite>({.at = {270, 480}}, "player/video_rays.png");
    gift = &card->add<Sprite>({.at = {270, 470}}, "player/video_gift.png");
    card->add<Label>({.at = {270, 184}, .color = ink}, localized("A short breather", "休息一下"), font, 44);
    countdown = &card->add<Label>({.at = {270, 130}, .color = slate}, "", font, 28);
    // Two bars share one place: this one stays at full width, while the mint one is resized with
    // age.
    addBar(*card, groove);
    bar = &addBar(*card, mint);
    closeButton = &card->add<Sprite>({.at = {464, 644}, .name = "close"}, "player/video_close.png");
    showAge();
}

void VideoCard::advance() {
    ++age;
    showAge();
}

bool VideoCard::isCloseButtonAt(Vec2 point) const {
    return closeButton->worldBox().expanded(12).contains(point);
}

void VideoCard::showAge() {
    const float seconds = static_cast<float>(age) * frameTime;
    card->setScale(0.9f + 0.1f * std::min(1.0f, seconds / popInSeconds));
    rays->setRotation(20 * seconds);
    gift->setRotation(7 * std::sin(seconds * 3 * pi));
    gift->setScale(1 + 0.04f * seconds);
    // Starts as wide as it is high, so the pill's round ends fit: 44 at first, 242 halfway, 440 at
    // the end.
    bar->setSize({std::lerp(barSize.height, barSize.width, static_cast<float>(age) / lengthInFrames), barSize.height});

    // Rounds up, so a second counts until it is wholly over: 3 at age 0, 1 on the last frame
    // before the end, then 0.
    const int secondsLeft = (lengthInFrames - age + framesPerSecond - 1) / framesPerSecond;
    countdown->setText(isChinese() ? fmt::format("{} 秒后获得奖励", secondsLeft)
                                   : fmt::format("Your reward comes in {}", secondsLeft));
}

} // namespace nivaro
