/*
 * Lays a dimmed backdrop with a card over a game's scene and turns the player's choice into one
 * callback. The card drops in first, and then `update` counts down and cancels when the time is
 * up. Payment and a watched video both end in `event_OK`, while the close button and the countdown
 * end in `event_Cancel`. `state` keeps these ways apart: whichever sets `leaving` first wins, and
 * the handlers return at once from then on.
 */
#include "game/modes/framework/Relive.h"

#include "engine/action/Actions.h"
#include "engine/animation/AnimatedLayout.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Random.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/Progress.h"
#include "engine/host/Host.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/audio/MusicManager.h"
#include "game/shell/Diamonds.h"
#include "game/shell/Fonts.h"
#include "game/shell/PopupCard.h"
#include "game/shell/RewardedVideo.h"

#include <array>

namespace nivaro {
namespace {

constexpr int aboveEverything = 99999;
constexpr int overlayOpacity = 180;
constexpr float captionMargin = 30;
constexpr Color ringBlue{104, 202, 238};

struct Motto {
    const char* chinese;
    float chineseSize;
    const char* english;
    float englishSize;
};

// Each text has its own size, chosen by its length. `addEncouragement` still shrinks a line that
// is wider than the card less its margins, 620 - 60 = 560.
constexpr std::array<Motto, 11> mottoes{{
    {"再努力一点点，你就能成仙！", 42, "Go go go! You can do it better!", 38},
    {"你即将成为雪键达人了！", 50, "Never give up hope.", 50},
    {"坚持到底，永不放弃！", 50, "One more tap.", 50},
    {"成功不容易，还要加倍努力！", 42, "To do the most, to show the best!", 37},
    {"一鼓作气，挑战佳绩！", 50, "If i can, you must can!", 40},
    {"每次超越一点点！", 50, "Don't be shy, just have a try.", 37},
    {"超越自己，创造奇迹！", 50, "Superman never die!", 50},
    {"伟人改变世界，你将改变未来！", 41, "Go for another new best.", 40},
    {"相信你自己！", 50, "Believe in yourself.", 50},
    {"锲而不舍，金石可镂！", 50, "Constant dripping wears away the stone.", 31},
    {"我坚信我一定能成功！", 46, "I feel strongly that I can make it.", 37},
}};

/// A white card with a dome at its top for the countdown, as plain shapes: software GL fills them several times faster
/// than it samples a picture of them.
constexpr Size cardSize{620, 680};
constexpr float cornerRadius = 36, domeRadius = 100;

void addCard(Node& panel) {
    auto& card = panel.add<DrawNode>({.z = -1});
    // The dome's centre lies on the top edge of the body, at 680 - 100 = 580, so that its upper
    // half stands out and reaches the full height of the card.
    const float bodyHeight = cardSize.height - domeRadius;
    // Half a point inside the edges, where the smoothed rim is half covered, as the picture's edge pixels were.
    constexpr float inset = 0.5f;
    card.drawRoundedRect(Rect{0, 0, cardSize.width, bodyHeight}.expanded(-inset), cornerRadius - inset, colors::white);
    card.drawDot({cardSize.width / 2, bodyHeight}, domeRadius - inset, colors::white);
}

} // namespace

Relive& Relive::create(Node& game, DataReLive data) {
    // Not the running scene: a game plays on while the next screen slides over it, and its offer must end with it.
    Node* scene = &game;
    while (scene->parent())
        scene = scene->parent();
    return scene->add<Relive>({.z = aboveEverything}, std::move(data));
}

Relive::Relive(DataReLive data) : offer(std::move(data)) {
    // This must come before the buttons are built, because `addContinueButton` copies the caption
    // into their labels.
    if (offer.buttonText.empty())
        offer.buttonText = localized("CONTINUE", "继续游戏");

    overlay = &add<Backdrop>({.opacity = 0});
    panel = &overlay->add<ImageView>();
    panel->setSize(cardSize);
    addCard(*panel);

    addPayButton();
    panel
        ->add<Button>({.at = {panel->width() - 40, panel->height() - 142}, .color = Color{174, 188, 201}},
                      "ui/WatchADV_RES/stack_videoShut.png")
        .onTap([this] { event_Cancel(); });
    addEncouragement();
    addVideoButton();
    addCountdown();

    overlay->run(act::fadeTo(0.3f, overlayOpacity));
    // The countdown waits for the end of the drop, so the player gets the full five seconds with
    // the card in place. The buttons already work during the drop.
    PopupCard::dropIn(*panel, 0.15f, [this] { actOutOver(); });
}

// Both ways to continue share this button and its caption on the left. The caller adds what it
// costs on the right, and its own tap handler.
Button& Relive::addContinueButton(float y, Color color, float captionSize) {
    auto& button =
        panel->add<Button>({.at = {panel->width() / 2, y}, .color = color}, "ui/relive/relive_continueButton.png");
    button.add<Label>({.at = {captionMargin, button.height() / 2}, .anchor = anchor::left}, offer.buttonText,
                      titleFontName, captionSize);
    return button;
}

void Relive::addPayButton() {
    auto& button = addContinueButton(70, {11, 166, 223}, 42);
    button.setName("pay");
    button.onTap([this] { event_OK(true); });
    const auto& price =
        button.add<Label>({.at = {button.width() - captionMargin, button.height() / 2}, .anchor = anchor::right},
                          "x" + std::to_string(offer.cost), fonts::body, 36);
    // The price is anchored at its right end, so its left end is at `x - width`. The diamond ends
    // 15 before that and moves left by itself when the cost has more digits.
    const auto& diamond = button.add<Sprite>(
        {.at = {price.x() - price.width() - 15, price.y()}, .anchor = anchor::right, .z = 1, .scale = 0.6f},
        "Icon_Diamond.fw.png");
    // The diamond is as blue as the button.
    button.add<Sprite>({.at = diamond.boundingBox().centre() + Vec2{0, 2}}, "ui/relive/relive_diamondDisc.png");
}

void Relive::addVideoButton() {
    auto& button = addContinueButton(180, {255, 150, 0}, 46);
    button.setName("video");
    button.onTap([this] { event_Video(); });
    csbAct(button.add<AnimatedLayout>({.at = {captionMargin + 410, button.height() / 2}}, "action/shipin/shipin.csb"));
}

void Relive::addEncouragement() {
    const Vec2 centre = panel->size().centre();
    if (offer.showMotto) {
        const Motto& motto = randomItem(mottoes);
        panel
            ->add<Label>({.at = centre + Vec2{0, 10}, .color = PopupCard::textColor},
                         localized(motto.english, motto.chinese), titleFontName,
                         isChinese ? motto.chineseSize : motto.englishSize)
            .shrinkToWidth(panel->width() - 2 * captionMargin);
        return;
    }
    const auto& picture =
        panel->add<Sprite>({.at = centre + Vec2{0, 20}},
                           localized("ui/relive/relive_newRecord_en.png", "ui/relive/relive_newRecord_cn.png"));
    panel->add<Label>({.at = picture.position() + Vec2{0, 46}, .color = colors::red}, std::to_string(offer.gap),
                      titleFontName, 76);
}

void Relive::addCountdown() {
    constexpr const char* ring = "ui/relive/relive_progress.png";
    const Vec2 centre{panel->width() / 2, panel->height() - 100};
    // The same ring is drawn twice: a faint one that stays whole, and over it the one that shows
    // the progress.
    panel->add<Sprite>({.at = centre, .color = ringBlue, .opacity = 30}, ring);
    progressRing = &panel->add<RadialProgress>({.at = centre, .color = ringBlue}, ring);
    progressRing->setReversed(true);
    countdownLabel = &panel->add<Label>({.at = centre, .color = PopupCard::textColor}, std::to_string(secondsLeft),
                                        textFontName, 110);
}

// Plays the icon once and calls itself again after a random pause. The pause is an action of the
// icon, so the chain lives no longer than the icon does.
void Relive::csbAct(AnimatedLayout& icon) {
    icon.play(0, Looping::Once);
    icon.run(act::after(static_cast<float>(randomInt(1, 2)), [this, &icon] { csbAct(icon); }));
}

void Relive::actOutOver() {
    // A press during the entry has already settled the matter, or started a video that must not be cut short.
    if (state == State::offering)
        scheduleUpdate();
}

void Relive::update(float seconds) {
    // The check comes before the counting, so the 0 stays on the screen for a frame before the
    // offer is cancelled.
    if (secondsLeft < 1) {
        event_Cancel();
        return;
    }
    secondFraction += seconds;
    if (hasElapsed(secondFraction, 1)) {
        // Taking off one second, rather than setting the fraction to 0, carries the rest of a
        // frame over, so the countdown does not drift.
        secondFraction -= 1;
        countdownLabel->setNumber(--secondsLeft);
    }
    // With 3 seconds left and a fraction of 0.5, 5 - 3 + 0.5 = 2.5 seconds have passed, and the
    // ring stands at 50 percent.
    const double passed = countdownSeconds - secondsLeft + secondFraction;
    progressRing->setPercentage(static_cast<float>(100 * passed / countdownSeconds));
}

// Accepts the offer, with `pay` false after a video, which then costs no diamonds. When the
// payment fails, `state` stays as it was, so the screen remains and the player can still choose
// the video or close it.
void Relive::event_OK(bool pay) {
    if (state == State::leaving)
        return;
    musicManager.playMusicRandom();
    if (pay && !spendDiamonds(offer.cost)) {
        showMessageBox("", localized("No Enough Diamonds!", "钻石不足"));
        return;
    }
    // Set before anything is started, so that a second tap, or a video that ends late, cannot
    // continue the game twice.
    state = State::leaving;
    unscheduleAll();
    // The game goes on while the card is still flying off. This wait is an action of the screen
    // itself, so the screen must not be removed before the 0.22 seconds are over.
    run(act::after(0.22f, [this] { gameContinue(); }));
    // A press can come while the card is still dropping in. That motion has to stop, or it would
    // pull against the flight out; the same holds for the backdrop's fade below.
    panel->stopAllActions();
    PopupCard::flyOff(*panel, [this] { removeNodeSelf(); });
    overlay->stopAllActions();
    overlay->run(act::fadeOut(0.25f));
}

void Relive::event_Video() {
    if (state == State::leaving)
        return;
    musicManager.buttonSound();
    // The countdown stops only when a video really starts, or it could cancel the offer behind it.
    // If none starts, the offer runs on as before.
    if (RewardedVideo::play(
            *this, [this] { event_OK(false); }, RewardedVideo::Apology::asText)) {
        state = State::waitingForVideo;
        unscheduleUpdate();
    }
}

void Relive::event_Cancel() {
    if (state == State::leaving)
        return;
    state = State::leaving;
    musicManager.buttonSound();
    unscheduleAll();
    overlay->setVisible(false);
    // The screen vanishes at once but is removed a moment later, so it still exists while the
    // button's handler and `onCancel` finish.
    run(act::after(0.02f, [this] { removeNodeSelf(); }));
    if (offer.onCancel)
        offer.onCancel();
}

void Relive::gameContinue() {
    // Either callback may be left empty, and calling an empty `std::function` would throw.
    if (offer.onContinue)
        offer.onContinue();
}

} // namespace nivaro
