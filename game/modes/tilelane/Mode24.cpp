/*
 * Rotates the whole mode by half a circle at a fixed interval, which reverses the way the lanes
 * run on the screen. The three games differ in the TurningRules they hand to the constructor, and
 * initBaseModeStruct spreads these over the settings of the base. Turn places the score for the
 * coming side as the rotation starts, and prepareResume settles whether a missed tile is let off.
 */
#include "game/modes/tilelane/Mode24.h"

#include "engine/action/Actions.h"
#include "game/modes/framework/WarningLabel.h"

namespace nivaro {

/// What tells the turning boards apart. Times are seconds.
struct TurningRules {
    const char* scoreBoard;
    const char* olderBestKey;
    const char* thanksKey;
    int lanes = 4;
    ScrollRules scroll;
    float turnInterval = 5;
    float turnTime;
    WarningTimes notice;
    BestMarker bestMarker = BestMarker::none;
    /// While the board is upright, a continue lets the player off the tile that was missed.
    bool forgivesMiss = false;
};

namespace {

// The rules need to outlive the modes, which keep a reference and no copy. Constants at this level
// do.
constexpr TurningRules normal{.scoreBoard = "com.quillmere.NV4_turning_1",
                              .olderBestKey = "bestNumMode18",
                              .thanksKey = "isThanksMode24",
                              .scroll = {.speed = 15, .speedStep = 0.003f, .maxSpeed = 30},
                              .turnTime = 0.5f,
                              .bestMarker = BestMarker::upright};
constexpr TurningRules fast{.scoreBoard = "com.quillmere.NV4_turning_2",
                            .olderBestKey = "bestNumMode24b",
                            .thanksKey = "isThanksMode24b",
                            .scroll = {.speed = 20, .speedStep = 0.005f, .maxSpeed = 40},
                            .turnInterval = 2.5f,
                            .turnTime = 0.3f,
                            .notice = {.delay = 0.8f, .hold = 1.2f, .fade = 0.2f}};
constexpr TurningRules wide{.scoreBoard = "com.quillmere.NV4_turning_3",
                            .olderBestKey = "bestNumMode24c",
                            .thanksKey = "isThanksMode24c",
                            .lanes = 6,
                            .scroll = {.speed = 15, .speedStep = 0.005f, .maxSpeed = 30, .touchMargin = 70},
                            .turnTime = 0.4f,
                            .forgivesMiss = true};

} // namespace

Mode24::Mode24() : Mode24(normal) {}
Mode24b::Mode24b() : Mode24(fast) {}
Mode24c::Mode24c() : Mode24(wide) {}

void Mode24::initBaseModeStruct() {
    scoreBoardId = rules.scoreBoard;
    olderBestKey = rules.olderBestKey;
    board = {.lanes = rules.lanes, .bestMarker = rules.bestMarker};
    scroll = rules.scroll;
    // Depends on the window, so it cannot stand in the constant tables, and it must follow the
    // copy, which would overwrite it.
    scroll.leaveDepth = winSize.height / 4;
    thanks = {.key = rules.thanksKey,
              .picture = "image/thanks/thanks01.png",
              .praise = "great",
              .englishSize = 35,
              .chineseSize = 35};
    setHelpTextSize(50, isChinese ? 32 : 28, 34);
    // The turn time has to stay below this interval for one turn to end before the next. The fast
    // game turns for 0.3 of its 2.5 seconds.
    whileUnderWay(&Mode24::Turn, rules.turnInterval);
}

void Mode24::onStart() {
    showWarning(*this, {"Notice: Turning around!", 46}, {"提醒：华丽转体即将上演！", 46}, rules.notice);
}

void Mode24::Turn() {
    // The side is read before the rotation begins, so its opposite is the side the board is
    // turning to.
    placeScore(!isTurned());
    run(act::sineOut(act::rotateBy(rules.turnTime, 180)));
}

Tile* Mode24::prepareResume() {
    // Set afresh at each continue, and ahead of the base's work, so that a 1 left from an upright
    // continue does not carry over to a turned board.
    scroll.forgiveBelow = rules.forgivesMiss && !isTurned() ? 1 : 0;
    return ScrollingTileMode::prepareResume();
}

} // namespace nivaro
