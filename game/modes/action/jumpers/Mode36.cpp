/*
 * Looks up the current sub-mode in a table of four rows and copies that row's score board id and
 * platform rules into inherited fields, next to settings keys numbered by the sub-mode.
 */
#include "game/modes/action/jumpers/Mode36.h"

#include "engine/io/Settings.h"

namespace nivaro {
namespace {

struct Features {
    const char* scoreBoardId;
    PlatformRules rules;
};

// A rule that a row leaves out keeps its default from PlatformRules: the third row, written {},
// takes them all, and of the four only the last sets a gap.
const std::array<Features, 4> subModes{{
    {"com.quillmere.NV4_doodle_1", {.movingKinds = 0, .boosts = {}}},
    {"com.quillmere.NV4_doodle_2", {.movingKinds = 2, .boosts = {Boost::spring, Boost::wings}}},
    {"com.quillmere.NV4_doodle_3", {}},
    {"com.quillmere.NV4_doodle_4", {.movingKinds = 3, .boosts = {Boost::bigSpring, Boost::rocket}, .gap = 340}},
}};

} // namespace

void Mode36::initBaseModeStruct() {
    playsOnAfterContinue = 0.0f;
    // Any other sub-mode plays as the first, without a score board.
    const Features& features = forSubMode(subModes, {"", subModes.front().rules});
    scoreBoardId = features.scoreBoardId;
    rules = features.rules;
    restartsUnderLedge = true;
    olderBestKey = numbered("bestNumMode36_", modeID);
    thanks = {.key = numbered("isThanksMode36_", modeID),
              .picture = "image/thanks/thanks_doodle.png",
              .englishSize = 33,
              .chineseSize = 36};
}

void Mode36::onAgainGame() {
    // Nothing reads it; earlier versions kept it.
    settings().setBool("isAgain", true);
    restart();
}

} // namespace nivaro
