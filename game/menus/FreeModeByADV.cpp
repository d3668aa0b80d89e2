/*
 * Offers to unlock a game in exchange for a video. The popup drops in with a close button and a
 * video button, and the unlock runs as the video player's callback, after which the popup removes
 * itself.
 */
#include "game/menus/FreeModeByADV.h"

#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/bridge/BridgeAd.h"
#include "game/data/ModeBaseData.h"
#include "game/shell/Fonts.h"
#include "game/shell/PopupCard.h"
#include "game/shell/RewardedVideo.h"

namespace nivaro {

std::unique_ptr<FreeModeByADV> FreeModeByADV::createFreeModeUI(int gameID) {
    return std::make_unique<FreeModeByADV>(gameID);
}

FreeModeByADV::FreeModeByADV(int gameID) : gameID(gameID) {
    add<Backdrop>();
    panel = &add<PopupCard>({}, PopupCard::Style{.height = 552});
    panel->addTitle("UNLOCK NEW MODE", "解锁新模式", 100, 40);
    panel->addCloseButton([this] { event_close(); });
    panel->addVideoButton(75, [this] { event_play(); });
    addQuestion();
    panel->dropIn();
}

void FreeModeByADV::addQuestion() {
    // The Chinese text is centred on its point, while the English one hangs from its top edge, so
    // wrapped lines grow downwards from 285.
    auto& question = panel->add<Label>({.at = {panel->width() / 2, isChinese ? 225 : 285},
                                        .anchor = isChinese ? anchor::centre : anchor::top,
                                        .color = PopupCard::textColor},
                                       localized("Watch a short video to unlock this mode ?", "观看视频解锁该模式?"),
                                       textFontName, isChinese ? 40 : 32);
    question.setWrapWidth(isChinese ? 540 : 500);
    question.setAlignment(isChinese ? TextAlign::Centre : TextAlign::Left);
}

void FreeModeByADV::event_play() {
    musicManager.buttonSound();
    // If the video cannot be started the popup is shown again, since it may have been hidden just
    // before.
    const auto play = [this] {
        if (!RewardedVideo::play(*this, [this] { unlock(); }))
            setVisible(true);
    };
    // With no video ready the attempt is made at once, and the popup stays in view.
    if (!BridgeAd::isVideoReady())
        return play();
    // The popup is off the screen before the video covers it.
    setVisible(false);
    run(act::after(0.04f, play));
}

void FreeModeByADV::event_close() {
    musicManager.buttonSound();
    panel->flyOff([this] { remove(); });
}

void FreeModeByADV::unlock() {
    ModeBaseData::GetInstance().setNoamalModeIsLocked(gameID, false);
    // The short delay keeps this object alive until the callback that called it has returned.
    run(act::after(0.02f, act::removeSelf()));
}

} // namespace nivaro
