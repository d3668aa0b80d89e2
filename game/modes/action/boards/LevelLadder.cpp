/*
 * Stores and shows the level a player has reached, slides a board out and the next one in, and
 * asks before a reset. `addLabel` has to run before `showLevel` or `announce`, which use the label
 * unchecked. In the reset button the `asking` flag joins the parts: `ask` sets it, and whichever
 * comes first of an answer and the button's exit clears it, so a pause is followed by one resume.
 */
#include "game/modes/action/boards/LevelLadder.h"

#include "engine/action/Actions.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/ScorePop.h"
#include "game/shell/DialogueTip.h"
#include "game/shell/Fonts.h"

#include <fmt/core.h>

#include <utility>

namespace nivaro {
namespace {

constexpr float labelSize = 52;

std::string levelText(int level) {
    return fmt::format("LEVEL:{}", level);
}

} // namespace

int LevelLadder::storedLevel() const {
    return settings().getIntWithin(key, 1, highestLevel, 1);
}

void LevelLadder::storeLevel(int level) const {
    settings().setInt(key, level);
}

Label& LevelLadder::addLabel(Node& parent, Vec2 at, int level) {
    label = &parent.add<Label>({.at = at}, levelText(level), fonts::rounded, labelSize);
    label->setTextColor(colors::red);
    return *label;
}

void LevelLadder::showLevel(int level) const {
    label->setText(levelText(level));
}

void LevelLadder::announce(int level) const {
    showLevel(level);
    label->run(pop::score());
    MusicManager::getInstance().perfectScoreSound();
}

void LevelLadder::slide(Node& board, const BoardSlide& slide, std::function<void()> swap,
                        std::function<void()> arrived) {
    // The second half runs after this function has returned, so it owns both callbacks and a copy
    // of the slide; only the board is held by reference.
    const auto slideIn = [&board, slide, swap = std::move(swap), arrived = std::move(arrived)] {
        swap();
        board.setX(slide.inX);
        // The height is read after `swap`, so a board that the swap moved up or down slides in at
        // its new height.
        board.run(act::sequence(act::sineOut(act::moveTo(slide.seconds, {slide.homeX, board.y()})), arrived));
    };
    board.run(act::sequence(act::sineIn(act::moveTo(slide.seconds, {slide.outX, board.y()})), act::delay(slide.pause),
                            slideIn));
}

ResetQuestion ResetQuestion::startAgain() {
    return {.tip = localized("Do you want to RESET?", "是否重新开始?"),
            .okText = localized("YES", "确认"),
            .cancelText = localized("NO", "取消")};
}

ResetButton::ResetButton(ResetQuestion question) : Button(picture), question(std::move(question)) {
    setAnchor(anchor::right);
    // The parameter of the same name has been moved from by now, so the member has to be read.
    if (this->question.onPress)
        onPress([this] { ask(); });
    else
        onTap([this] { ask(); });
}

ResetButton& ResetButton::placeBeside(const Label& score) {
    // The button is anchored at its right edge: one 80 wide is placed at x = 100, which leaves 20
    // points to its left.
    setPosition({width() + 20, score.y() - 5});
    return *this;
}

void ResetButton::addCornerArea(Node& parent, float side) {
    const Size window = windowSize();
    addArea(parent, {window.width, window.height}, anchor::topRight, side);
}

void ResetButton::addAreaAround(Node& parent, float side) {
    // The area may hang under another parent than the button does, so the button's centre goes
    // through world coordinates.
    addArea(parent, parent.toLocal(worldBox().centre()), anchor::centre, side);
}

void ResetButton::addArea(Node& parent, Vec2 at, Vec2 pivot, float side) {
    auto& area = parent.add<Widget>({.at = at, .anchor = pivot});
    area.setSize({side, side});
    // The area belongs to `parent` and can outlive the button; the handle then turns its touches
    // into nothing.
    const auto asks = [self = Handle<ResetButton>(this)] {
        if (self)
            self->ask();
    };
    question.onPress ? area.onPress(asks) : area.onTap(asks);
}

void ResetButton::ask() {
    // While a question is open `mayAsk` is not called again, and a refusal here comes before the
    // click, `onAsk` and the pause.
    if (asking || (question.mayAsk && !question.mayAsk()))
        return;
    if (question.clicks)
        MusicManager::getInstance().buttonSound();
    if (question.onAsk)
        question.onAsk();
    asking = true;
    if (question.pausesGame)
        director().pause();
    Handle<ResetButton> self(this);
    // Takes a pointer to the member, so the callback is looked up in the question when the answer
    // comes, and only if the button still exists.
    const auto answering = [self](std::function<void()> ResetQuestion::*callback) {
        return [self, callback] {
            if (self)
                self->answer(self->question.*callback);
        };
    };
    DialogueTip::create({.tip = question.tip,
                         .okText = question.okText,
                         .onOk = answering(&ResetQuestion::onYes),
                         .cancelText = question.cancelText,
                         .onCancel = answering(&ResetQuestion::onNo)});
}

void ResetButton::answer(const std::function<void()>& callback) {
    // The first answer clears the flag; a second one, or one that comes after `onExit`, stops here
    // and neither resumes nor calls back.
    if (!std::exchange(asking, false))
        return;
    // The game runs again before the callback, so whatever the callback starts is not begun under
    // the pause.
    if (question.pausesGame)
        director().resume();
    if (callback)
        callback();
}

void ResetButton::onExit() {
    // A game left while it asks must not leave the next screen paused.
    if (std::exchange(asking, false) && question.pausesGame)
        director().resume();
    Button::onExit();
}

} // namespace nivaro
