/*
 * Puts a yes-or-no question over the running scene. The constructor replaces empty texts by
 * defaults, fits the question to the panel and lays a touch area with a caption on each side. Both
 * taps end in `answer`, which lets only the first through and runs the callback kept in
 * `question`.
 */
#include "game/shell/DialogueTip.h"

#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "game/audio/MusicManager.h"
#include "game/shell/Fonts.h"
#include "game/shell/PopupCard.h"

#include <utility>

namespace nivaro {

namespace {

constexpr int dialogZ = 99999;
constexpr Color captionColor{19, 93, 215};
constexpr int mostLines = 4;

std::string orDefault(const std::string& text, const char* english, const char* chinese) {
    return text.empty() ? localized(english, chinese) : text;
}

} // namespace

// Call it only while a scene is running. That scene owns the dialog, and the reference holds until
// an answer removes it.
DialogueTip& DialogueTip::create(Question question) {
    return director().runningScene()->add<DialogueTip>({.z = dialogZ}, std::move(question));
}

DialogueTip::DialogueTip(Question asked) : question(std::move(asked)) {
    auto& panel = add<Backdrop>({}, 150).add<Sprite>({.at = winSize.centre()}, "image/universal/dialogBg.png");

    auto& tip = panel.add<Label>({.at = panel.size().at({0.5, 0.68}), .color = colors::black},
                                 orDefault(question.tip, "Cost Diamond!", "确定使用钻石购买"), fonts::body, 38);
    // On a panel 600 wide the room is 540: a line of 580 is below 594 and shrinks to fit, while
    // one of 700 wraps.
    const float room = panel.width() * 0.9f;
    // A line that only just overflows would leave one character on the next.
    if (tip.width() < 1.1f * room)
        tip.shrinkToWidth(room);
    tip.setWrapWidth(room);
    tip.setAlignment(TextAlign::Centre);
    if (tip.lineCount() > mostLines)
        tip.setFontSize(28);

    addSide(panel, 0.75f, orDefault(question.okText, "YES", "确定"), [this] { event_OK(); });
    addSide(panel, 0.25f, orDefault(question.cancelText, "NO", "取消"), [this] { event_Cancel(); });
}

void DialogueTip::addSide(Node& panel, float share, const std::string& caption, std::function<void()> onTap) {
    // The panel's picture shows the buttons; this only catches the touch.
    auto& area = panel.add<ImageView>({.opacity = 0}, "image/universal/dialogButtonBg.png");
    // Half its own height puts the area's lower edge on the panel's.
    area.setPosition({panel.width() * share, area.height() / 2});
    area.onTap(std::move(onTap));
    panel.add<Label>({.at = panel.size().at({share, 0.2}), .color = captionColor}, caption, fonts::body, 35)
        .shrinkToWidth(area.width() * 0.8f);
}

void DialogueTip::event_OK() {
    // Out of sight before `onOk` runs; a cancel leaves the dialog in view until its removal.
    setVisible(false);
    musicManager.playMusicRandom();
    answer(question.onOk);
}

void DialogueTip::event_Cancel() {
    answer(question.onCancel);
}

void DialogueTip::answer(const std::function<void()>& callback) {
    // Two fingers can lift from both sides before the dialog has gone.
    if (std::exchange(answered, true))
        return;
    // Removal waits a moment because the tap comes from a child of this dialog and the callback is
    // stored in it; both must outlast this call.
    scheduleOnce(&DialogueTip::removedialogue, 0.02f);
    if (callback)
        callback();
}

} // namespace nivaro
