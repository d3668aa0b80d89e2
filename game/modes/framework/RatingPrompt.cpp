/*
 * Decides after a game whether to ask for a rating, with a count that is kept in the settings
 * between sessions. `ratingPromptIfDue` builds the dialog but leaves it to the caller to show it.
 * Its first button runs `rateNow`, which ends the asking for good.
 */
#include "game/modes/framework/RatingPrompt.h"

#include "engine/io/Language.h"
#include "engine/io/Settings.h"
#include "game/bridge/BridgeAd.h"
#include "game/data/ModeBaseData.h"
#include "game/shell/DialogButton.h"

namespace nivaro {
namespace {

constexpr const char* gamesSincePromptKey = "NV_PLAY_COUNT_TOTAL";
constexpr int gamesPerPrompt = 15;

/// The dialog closes itself.
void rateCancel() {}

} // namespace

std::unique_ptr<Node> ratingPromptIfDue() {
    // Once the player has rated, the count is no longer touched either.
    if (ModeBaseData::GetInstance().hasRated())
        return nullptr;
    const int games = settings().getInt(gamesSincePromptKey) + 1;
    const bool isDue = games >= gamesPerPrompt;
    // A stored 14 becomes 15, which is due, so 0 is stored and the next round begins. A stored 3
    // becomes 4 and answers null.
    settings().setInt(gamesSincePromptKey, isDue ? 0 : games);
    if (!isDue)
        return nullptr;
    return std::make_unique<DialogButton>(localized("Enjoy Nivaro 4?", "玩得很开心？"),
                                          localized("Rate this game so we can keep more fun updates coming!",
                                                    "如果喜欢我们的游戏，请给我们一个好评，谢谢！"),
                                          DialogButton::Choice{localized("Rate Now!", "欣然前往"), rateNow},
                                          DialogButton::Choice{localized("Later", "残忍拒绝"), rateCancel});
}

void rateNow() {
    BridgeAd::gotoLink("market://details?id=com.quillmere.nivaro4And");
    ModeBaseData::GetInstance().setRated(true);
}

} // namespace nivaro
