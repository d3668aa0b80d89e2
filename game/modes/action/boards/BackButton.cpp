/*
 * Asks before a game is left or restarted. A press or a tap runs `ask`, which passes its guards,
 * then clicks, calls `onAsk` and opens a `DialogueTip`; a refused question therefore makes no
 * sound and pauses nothing. The static helpers build the usual buttons from the same `Ask` and
 * lead to the next screen.
 */
#include "game/modes/action/boards/BackButton.h"

#include "engine/draw/FrameCache.h"
#include "game/audio/MusicManager.h"
#include "game/data/ModeBaseData.h"
#include "game/shell/DialogueTip.h"

namespace nivaro {

// The parameter `ask` hides the method and has been moved from, hence `question` and
// `this->ask()`.
BackButton::BackButton(Ask ask, std::string_view picture) : Button(picture), question(std::move(ask)) {
    setAnchor(anchor::left);
    if (question.onPress)
        onPress([this] { this->ask(); });
    else
        onTap([this] { this->ask(); });
}

void BackButton::ask() {
    if (question.onceAtATime && (asking || !isVisible()))
        return;
    if (question.mayAsk && !question.mayAsk())
        return;
    if (question.clicks)
        MusicManager::getInstance().buttonSound();
    if (question.onAsk)
        question.onAsk();
    asking = true;
    // An answer may arrive after the button has gone, so the wrapper holds a handle and tests it,
    // and owns its copy of the callback. `asking` is cleared before the callback runs, so that
    // callback may open a question again.
    Handle<BackButton> self(this);
    const auto answering = [self](std::function<void()> callback) {
        return [self, callback = std::move(callback)] {
            if (self)
                self->asking = false;
            if (callback)
                callback();
        };
    };
    DialogueTip::create({.tip = question.tip,
                         .okText = question.okText,
                         .onOk = answering(question.onYes ? question.onYes : [] { leaveTo(Screen::modeBrowser); }),
                         .cancelText = question.cancelText,
                         .onCancel = answering(question.onNo)});
}

void BackButton::leaveTo(Screen screen) {
    goTo(
        {.type = screen, .transition = Slide::none, .pageIndex = ModeBaseData::GetInstance().getModeSelectPageIndex()});
}

BackButton& BackButton::addReset(Node& parent, Vec2 at, Ask ask) {
    frameCache().addSheet("StartLayerResNew.plist");
    ask.tip = localized("Do you want to RESET?", "是否重新开始?");
    return parent.add<BackButton>({.at = at, .anchor = anchor::right}, std::move(ask), "Icon_reset.png");
}

// Both buttons share the guards, `onAsk` and `onNo` of `game.ask`; an `onYes` set there is
// replaced by `leave` and `reset`.
BackButton::KeptGameButtons BackButton::addKeptGame(Node& parent, KeptGame game) {
    Ask leave = game.ask;
    leave.onYes = std::move(game.leave);
    auto& back =
        parent.add<BackButton>({.at = game.backAt, .color = game.tint, .opacity = 153}, std::move(leave), roundPicture);
    Ask restart = std::move(game.ask);
    restart.onYes = std::move(game.reset);
    return {back, addReset(parent, game.resetAt, std::move(restart))};
}

void BackButton::leaveKeptGame() {
    ModeBaseData::GetInstance().removeRes();
    MusicManager::getInstance().playMusicRandom();
    leaveTo(Screen::vipModes);
}

} // namespace nivaro
