/*
 * Sets up four variants of the pillar flight, mostly by changing the settings of the base mode.
 * The plain one fills in the common values, and the others call it first and then replace what
 * differs. One variant hides and shows the ball on a timer while the run is under way. Another
 * changes the pillars' speed a little in each frame, back and forth between two limits, and
 * announces each turn with a label.
 */
#include "game/modes/action/flight/Mode17.h"

#include "engine/action/Actions.h"
#include "engine/io/Language.h"
#include "game/modes/framework/ScorePop.h"
#include "game/modes/framework/WarningLabel.h"
#include "game/shell/Fonts.h"

namespace nivaro {
namespace {

constexpr int hideTag = 1002;
/// Seconds from one toggle of the hiding ball to the next.
constexpr float hideInterval = 4;
/// Frames of play before the speed starts to change.
constexpr int calmFrames = 300;

} // namespace

void Mode17::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_flappy";
    olderBestKey = "bestNumMode17";
    pillars.flapsOnAfterContinue = true;
}

void Mode17b::initBaseModeStruct() {
    // Has to come first, because it writes the same board id and key that are replaced below.
    Mode17::initBaseModeStruct();
    scoreBoardId = "com.quillmere.NV4_flappy_2";
    olderBestKey = "bestNumMode17b";
    pillars.gap = 260;
    pillars.glide = 300;
}

// The hiding ball

void Mode17c::initBaseModeStruct() {
    Mode17::initBaseModeStruct();
    scoreBoardId = "com.quillmere.NV4_flappy_3";
    olderBestKey = "bestNumMode17c";
    pillars.gap = 260;
    thanks = {.key = "isThanksMode17c", .englishSize = 33, .chineseSize = 36};
    whileUnderWay(&Mode17c::ballHideOrShow, hideInterval);
}

void Mode17c::onStart() {
    // The delay brings the warning up just before the first toggle at 4 seconds.
    showWarning(*this, {"Warning: The ball is hidding!", 46}, {"警告：贱鸟即将潜行！", 50}, {.delay = 3.8f});
}

void Mode17c::ballHideOrShow() {
    hidden = !hidden;
    ball_->stopAction(hideTag);
    if (!hidden)
        return ball_->run(act::fadeIn(1), hideTag);
    // The blink and the delayed fade overlap, and the ball is gone after 1.6 seconds. It stays so
    // until the next toggle at 4, about 2.4 seconds later.
    ball_->run(act::spawn(act::blink(1, 5), act::after(0.6f, act::fadeOut(1))), hideTag);
}

void Mode17c::onHalt() {
    // Seen again as it falls; whether it was hiding is kept.
    ball_->stopAction(hideTag);
    // A blink or fade cut short can leave the ball unseen or half clear, so both values are put
    // back.
    ball_->setVisible(true);
    ball_->setOpacity(255);
}

// The speed phases

void Mode17d::initBaseModeStruct() {
    Mode17::initBaseModeStruct();
    scoreBoardId = "com.quillmere.NV4_flappy_4";
    olderBestKey = "bestNumMode17d";
    pillars.gap = 280;
    pillars.openingShare = 0.63f;
    pillars.liftSteps = 30;
    pillars.liftParts = 1;
    thanks = {
        .key = "isThanksMode17d", .picture = "image/thanks/thanks_flutter.png", .englishSize = 35, .chineseSize = 35};
}

void Mode17d::buildBoard() {
    Mode17::buildBoard();
    const auto addAnnouncement = [this](const char* english, const char* chinese, Color color) {
        // The qualifier is needed: a bare isChinese here would name the variable being declared.
        const bool isChinese = nivaro::isChinese();
        auto& label =
            add<Label>({.at = winSize.at({0.5f, 0.8f}), .z = 9, .color = color, .opacity = 0},
                       localized(english, chinese), isChinese ? fonts::chineseTitle : fonts::bold, isChinese ? 60 : 65);
        return &label;
    };
    speedUpLabel = addAnnouncement("Speed Up!", "即将加速!", colors::red);
    slowDownLabel = addAnnouncement("Slow Down!", "即将减速!", Color{0, 0, 255});
    scheduleOnce("ads", 1, [this] { showAds(); });
}

void Mode17d::AutoMoved() {
    Mode17::AutoMoved();
    if (++phaseFrames < calmFrames)
        return;
    if (!phasesStarted) {
        phasesStarted = true;
        ChangeTTF(*speedUpLabel);
    }
    // Turning before the step is added brings the speed back inside the limit in the same frame,
    // 15 becoming 14.99, so the next frame does not turn it again. A full sweep of 10.5 takes
    // about 1050 frames.
    if (pillars.scrollSpeed >= speedMax) {
        speedStep = -speedStep;
        ChangeTTF(*slowDownLabel);
    }
    if (pillars.scrollSpeed <= speedMin) {
        speedStep = -speedStep;
        ChangeTTF(*speedUpLabel);
    }
    pillars.scrollSpeed += speedStep;
}

void Mode17d::ChangeTTF(Label& label) {
    label.stopAllActions();
    label.setPosition({winSize.width / 2, winSize.height - 200});
    label.setScale(0.1f);
    // The labels are built with opacity 0 and stay unseen until they are first announced here.
    label.setOpacity(255);
    label.run(act::sequence(pop::score(), act::delay(0.3f), pop::holdAndShrink()));
}

} // namespace nivaro
