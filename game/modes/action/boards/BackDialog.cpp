/*
 * Builds the dialog by hand from a picture, two answers and a title. `open` puts the shade and the
 * dialog into the game as siblings, so `close` has to take away both. A tap goes through `answer`,
 * which closes first and then runs the caller's function; an empty one just closes.
 */
#include "game/modes/action/boards/BackDialog.h"

#include "engine/draw/ColorLayer.h"
#include "engine/io/Language.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"

namespace nivaro {
namespace {

constexpr Color shade{0, 0, 0, 150};
constexpr Color answerInk{19, 93, 215};
constexpr float answerSize = 35;

} // namespace

BackDialog& BackDialog::open(Node& mode, Ask ask) {
    mode.add<ColorLayer>({.z = shadeZ, .tag = ask.shadeTag}, shade);
    return mode.add<BackDialog>({.at = windowSize().centre(), .z = dialogZ}, std::move(ask));
}

BackDialog::BackDialog(Ask question) : Sprite("image/universal/dialogBg.png"), ask(std::move(question)) {
    const Size area = size();
    // The picture at opacity 0 only takes the tap, and the label is what the player sees. `then`
    // points into the member `ask`, so it stays valid as long as the dialog does.
    const auto addAnswer = [&](float share, const char* english, const char* chinese, const char* font,
                               std::function<void()>* then) {
        add<ImageView>({.at = area.at({share, 0.5f}), .z = 2, .opacity = 0}, "image/universal/dialogButtonBg.png")
            .onTap([this, then] { answer(*then); });
        add<Label>({.at = area.at({share, 0.2f}), .z = 3, .color = answerInk}, localized(english, chinese), font,
                   answerSize);
    };
    addAnswer(0.75f, "YES", "确定", ask.answerFont, &ask.onYes);
    addAnswer(0.25f, "NO", "取消", ask.noFont, &ask.onNo);
    add<Label>({.at = area.at({0.5f, 0.68f}), .z = 3, .color = colors::black},
               localized("Back to Main Page?", "返回主界面？"), ask.titleFont, isChinese() ? 38 : 36);
}

// The shade is found by its tag, so no other child of the game may carry `ask.shadeTag`.
void BackDialog::close() {
    if (Node* holder = parent())
        holder->removeChild(ask.shadeTag);
    remove();
}

void BackDialog::answer(const std::function<void()>& then) {
    // Closing removes this dialog at the end of the frame, so the answer is taken out first.
    const std::function<void()> answerNow = then;
    close();
    if (answerNow)
        answerNow();
}

} // namespace nivaro
